# journey.sh DRIVER FILE: plays a journey with the options that it names.
exec "$1" --stop-at-error $(sed -n 's/^# options://p' "$2") "$2" >/dev/null
