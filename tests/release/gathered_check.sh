#!/usr/bin/env bash
# Checks what gather_release_files.sh gathered into DEST: every release file
# each BUILD made (those of its release-files.txt that are there; a build
# with no such list made none) is in
# DEST, and DEST's SHA256SUMS names it; DEST holds nothing else, and so no
# signature, which only a key named to the sign target makes.
#   gathered_check.sh DEST BUILD...
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
dest=$1
shift
[ -f "$dest/SHA256SUMS" ] || { echo "$dest has no SHA256SUMS" >&2; exit 1; }
listed=$(sed 's/^[0-9a-f]* [ *]//' "$dest/SHA256SUMS")
count=0
for build in "$@"; do
    [ -f "$build/release-files.txt" ] || continue
    while read -r file; do
        [ -f "$file" ] || continue
        name=$(basename "$file")
        [ -f "$dest/$name" ] || { echo "$dest lacks $name, which $build made" >&2; exit 1; }
        grep -q -x -F "$name" <<<"$listed" || { echo "$dest/SHA256SUMS leaves out $name, which $build made" >&2; exit 1; }
        count=$((count + 1))
    done <"$build/release-files.txt"
done
others=$(cd "$dest" && find . -type f ! -name SHA256SUMS | sed 's|^\./||' | LC_ALL=C sort |
    LC_ALL=C comm -23 - <(LC_ALL=C sort <<<"$listed"))
[ -z "$others" ] || { echo "$dest holds $(tr '\n' ' ' <<<"$others")beside the release files and their list" >&2; exit 1; }
echo "$dest holds, and its SHA256SUMS names, the $count release files the builds made, and nothing else"
