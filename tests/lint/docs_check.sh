#!/usr/bin/env bash
# The contributors' guide and the README describe the tree as it is: every
# label of the build BUILD has a row in CONTRIBUTING's table of labels, and
# every directory git tracks at the top of SOURCE a row in the README's
# layout table.
#   docs_check.sh SOURCE BUILD [README [CONTRIBUTING]]
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
source=$1 build=$2 readme=${3:-$1/README.md} contributing=${4:-$1/CONTRIBUTING.md}
failed=0
# The first cells of a markdown table's rows, each word in backticks.
cells() {
    # shellcheck disable=SC2016 # backticks, not an expansion
    sed -n 's/^| *\([^|]*\)|.*/\1/p' "$1" | grep -o '`[^`]*`' | tr -d '`'
}
# The build's labels, from CTest's own record of its tests.
record=$(mktemp)
trap 'rm -f "$record"' EXIT
ctest --test-dir "$build" --show-only=json-v1 >"$record"
labels=$(cmake -DRECORD="$record" -DPRINT=tests -P "$(dirname "$0")/../../cmake/test_records.cmake" |
    cut -f2 | tr ',' '\n' | sed '/^$/d' | LC_ALL=C sort -u)
described=$(cells "$contributing")
for label in $labels; do
    grep -q -x -F -e "$label" <<<"$described" ||
        { echo "CONTRIBUTING.md describes no label $label" >&2; failed=1; }
done
directories=$(git -C "$source" ls-files | sed -n 's|^\([^/]*\)/.*|\1|p' | LC_ALL=C sort -u)
laid_out=$(cells "$readme" | sed 's|/$||')
for directory in $directories; do
    grep -q -x -F -e "$directory" <<<"$laid_out" ||
        { echo "the README's layout names no $directory/" >&2; failed=1; }
done
[ "$failed" -eq 0 ] && echo "CONTRIBUTING.md names every label, and the README every top directory"
exit "$failed"
