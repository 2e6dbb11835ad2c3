#!/usr/bin/env bash
# Passes when two files, each made and not empty, are the same bytes; on a
# difference it shows what differs, with diffoscope where it is installed.
#   same_bytes.sh FILE_A FILE_B
set -u
export LC_ALL=C # text is read byte for byte, whatever the user's locale
for file in "$1" "$2"; do
    [ -s "$file" ] || { echo "$file: missing or empty" >&2; exit 1; }
done
if cmp -s "$1" "$2"; then
    echo "identical: $1 and $2"
    exit 0
fi
echo "$1 and $2 differ" >&2
if command -v diffoscope >/dev/null; then
    diffoscope --text - "$1" "$2" | head -n 60 >&2
else
    cmp -l "$1" "$2" | head -n 20 >&2
fi
exit 1
