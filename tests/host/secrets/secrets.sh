# secrets.sh DRIVER: after a mail login and a purchase, neither the password nor any form of it that can be read back
# stands in a file of the client or the server, or in what either logged.
set -eu
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$1" --stop-at-error --player novice --data "$folder/data" "$(dirname "$0")/play.steps" >"$folder/out.log" 2>"$folder/err.log"
password=Qx7hidden
# In the clear, or as its bytes in hexadecimal or Base64, which a reader could turn back.
hex=$(printf %s "$password" | od -An -tx1 | tr -d ' \n')
base64=$(printf %s "$password" | base64)
found=$(grep -rlaF -e "$password" -e "$hex" -e "$base64" "$folder" || true)
if [ -n "$found" ]; then
    echo "the password stands in: $found"
    exit 1
fi
echo "no secret in $(find "$folder" -type f | wc -l) files"
