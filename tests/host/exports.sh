# exports.sh LIBRARY: it must export the functions of the two headers, the JNI entries, and nothing else.
set -e
declared=$(sed -n 's/^VELMORA_API .*\(velmora_[a-z_]*\)(.*/\1/p' "$(dirname "$0")"/../../game/include/*.h | sort)
exported=$(nm -D --defined-only --format=just-symbols "$1" | grep -v -e '^JNI_OnLoad$' -e '^Java_com_velmora_jni_' | sort)
[ "$declared" = "$exported" ] || { printf 'declared:\n%s\nexported:\n%s\n' "$declared" "$exported"; exit 1; }
