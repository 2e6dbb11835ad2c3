#!/usr/bin/env bash
# Checks an installed tree, from cmake --install or an unpacked package:
# it holds exactly the files named, no fewer and no more; its programs (in
# a bin directory) are executable and print what the built ones in BUILD
# do; with PAGES 1, its manual pages render without a warning.
#   installed_tree_check.sh ROOT BUILD PAGES FILE... [-- EMULATOR...]
# FILEs are paths relative to ROOT. Programs run under EMULATOR, if given.
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$1 build=$2 pages=$3
shift 3
expected=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    expected+=("$1")
    shift
done
[ $# -eq 0 ] || shift
emulator=("$@")
status=0

problem() {
    echo "$root: $1" >&2
    status=1
}

# The report of the program $1, or a failure if it did not run cleanly.
report_of() {
    local out
    out=$("${emulator[@]}" "$1") || { problem "$1 failed with status $?"; return 1; }
    [ -n "$out" ] || { problem "$1 printed nothing"; return 1; }
    printf '%s\n' "$out"
}

[ -d "$root" ] || { problem "no such directory"; exit 1; }
present=$(cd "$root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
while read -r file; do
    [ -n "$file" ] && problem "missing $file"
done < <(LC_ALL=C comm -13 <(echo "$present") <(echo "$wanted"))
while read -r file; do
    [ -n "$file" ] && problem "holds $file, which is not one of its files"
done < <(LC_ALL=C comm -23 <(echo "$present") <(echo "$wanted"))
# A tree with the wrong files is wrong whatever its programs do.
[ "$status" -eq 0 ] || exit 1

for file in "${expected[@]}"; do
    [ -f "$root/$file" ] || continue
    case $file in
    bin/* | */bin/*)
        [ -x "$root/$file" ] || { problem "$file is not executable"; continue; }
        installed=$(report_of "$root/$file") || continue
        built=$(report_of "$build/$(basename "$file")") || continue
        [ "$installed" = "$built" ] || problem "$file prints other than the built $(basename "$file")"
        ;;
    *.1.gz)
        if [ "$pages" = 1 ]; then
            bash "$here/man_check.sh" "$root/$file" || problem "$file does not render cleanly"
        fi
        ;;
    esac
done
[ "$status" -ne 0 ] || echo "$root holds its ${#expected[@]} files, and they work"
exit "$status"
