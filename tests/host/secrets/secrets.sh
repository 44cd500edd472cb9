# secrets.sh DRIVER: after a mail login and a purchase, neither the password nor the login key, nor any form of them
# that can be read back, stands in a file of the client or the server, or in what either logged.
set -eu
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/searched"
# The driver's answers are the test's own: the last one names the login key that the game sent.
"$1" --stop-at-error --player novice --data "$folder/searched/data" "$(dirname "$0")/play.steps" \
    >"$folder/answers.log" 2>"$folder/searched/err.log"
key=$(tail -n 1 "$folder/answers.log" | sed -n 's/.*"value":"\([^"]*\)".*/\1/p')
if [ ${#key} -lt 8 ]; then
    echo "the login key was not found in the driver's last answer: $(tail -n 1 "$folder/answers.log")"
    exit 1
fi
for secret in Qx7hidden "$key"; do
    # In the clear, or as its bytes in hexadecimal or Base64, which a reader could turn back.
    hex=$(printf %s "$secret" | od -An -tx1 | tr -d ' \n')
    base64=$(printf %s "$secret" | base64 -w0)
    found=$(grep -rlaF -e "$secret" -e "$hex" -e "$base64" "$folder/searched" || true)
    if [ -n "$found" ]; then
        echo "a secret of ${#secret} characters stands in: $found"
        exit 1
    fi
done
grep -qaF Qx7hidden "$folder/answers.log" && { echo "the driver showed the password"; exit 1; }
echo "no secret in $(find "$folder/searched" -type f | wc -l) files"
