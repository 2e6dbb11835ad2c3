#!/bin/sh
# Writes DIR/SHA256SUMS over the release files NAME... in DIR, by their bare
# names, so that `sha256sum -c SHA256SUMS` checks them where they are
# downloaded. A NAME that was not made is left out; none made is an error.
#   make_checksums.sh DIR NAME...
set -eu
export LC_ALL=C # text is read byte for byte, whatever the user's locale
dir=$1
shift
umask 022
made=""
for name in "$@"; do
    [ ! -f "$dir/$name" ] || made="$made$name
"
done
if [ -z "$made" ]; then
    echo "checksums: $dir holds none of the release files ($*): make them first" >&2
    exit 1
fi
partial="$dir/SHA256SUMS.partial"
trap 'rm -f "$partial"' EXIT
printf '%s' "$made" | LC_ALL=C sort -u | (cd "$dir" && xargs sha256sum --) >"$partial"
mv "$partial" "$dir/SHA256SUMS"
trap - EXIT
echo "wrote $dir/SHA256SUMS"
