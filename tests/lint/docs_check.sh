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
# Read from a copy of the build's test files: ctest rewrites the log of
# the last run in the directory it lists, which CI keeps.
listing=$(mktemp -d)
trap 'rm -rf "$listing"' EXIT
# The files ctest reads, from the top one down by their subdirs() lines;
# not a search of the build, where other tests make and remove scratch.
copy_listing() {
    local sub
    # A directory with no tests has no file, which ctest passes over too.
    [ -f "$build/$1/CTestTestfile.cmake" ] || return 0
    mkdir -p "$listing/$1"
    cp "$build/$1/CTestTestfile.cmake" "$listing/$1/"
    while read -r sub; do
        copy_listing "$1/$sub"
    done < <(sed -n 's/^subdirs("\(.*\)")$/\1/p' "$build/$1/CTestTestfile.cmake")
}
copy_listing .
labels=$(ctest --test-dir "$listing" --print-labels | sed -n 's/^  //p')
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
