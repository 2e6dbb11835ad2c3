#!/usr/bin/env bash
# Every link of the Markdown file TEXT that is not a full address leads to
# a file or directory inside DIR, as in an archive that holds TEXT.
#   links_check.sh DIR TEXT
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
dir=$1 text=$2
failed=0 count=0
while read -r target; do
    count=$((count + 1))
    [ -e "$dir/${target%%#*}" ] || { echo "$text links to $target, which $dir does not hold"; failed=1; }
done < <(grep -o -E '\]\([^)]+\)' "$text" | sed 's/^](//; s/)$//' | grep -v -E '^([a-z]+:|#)' || true)
[ "$failed" -eq 0 ] && echo "the $count links of $text lead inside $dir"
exit "$failed"
