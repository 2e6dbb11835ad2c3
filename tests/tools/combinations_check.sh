#!/usr/bin/env bash
# The combinations the options script builds are every one of the build's
# options, ON and OFF, each combination once.
#   combinations_check.sh SOURCE [LIST]   LIST as option_combinations.sh --list prints
#                                         it; without one, what it prints for SOURCE
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
source=$1 list=${2:-}
if [ -z "$list" ]; then
    list=$(mktemp)
    trap 'rm -f "$list"' EXIT
    bash "$(dirname "$0")/option_combinations.sh" --list "$source" >"$list"
fi
options=$(bash "$(dirname "$0")/build_options.sh" "$source" | cut -d' ' -f1)
[ -n "$options" ] || { echo "the build of $source offers no option" >&2; exit 1; }
failed=0
for option in $options; do
    for value in ON OFF; do
        grep -q -E -e "(^| )-D$option=$value( |$)" "$list" || {
            echo "no combination has -D$option=$value" >&2
            failed=1
        }
    done
done
expected=$((1 << $(wc -w <<<"$options")))
distinct=$(while read -r line; do tr " " "\n" <<<"$line" | LC_ALL=C sort | paste -sd" "; done <"$list" | LC_ALL=C sort -u | wc -l)
if [ "$distinct" -ne "$expected" ]; then
    echo "$distinct distinct combinations, not $expected" >&2
    failed=1
fi
[ "$failed" -eq 0 ] && echo "the $expected combinations of $(wc -w <<<"$options") options are all there"
exit "$failed"
