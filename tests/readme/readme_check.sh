#!/usr/bin/env bash
# The README's blocks as they stand, and the output it shows.
#   readme_check.sh block N [README]          prints its Nth fenced block
#   readme_check.sh run N OUTPUT              runs block N of ./README.md as it stands,
#                                             showing and saving in OUTPUT what it prints
#   readme_check.sh shown README OUTPUT       the first text block is how OUTPUT ends
set -euo pipefail
# The README's commands run in its reader's locale; this script reads text
# byte for byte, in the C locale.
readers_locale=(env -u LC_ALL)
[ -z "${LC_ALL+set}" ] || readers_locale=(env "LC_ALL=$LC_ALL")
export LC_ALL=C

# The Nth fenced block of the README $2; indented blocks, as in lists, do not count.
block() {
    awk -v want="$1" '/^```/ { fence++; next } fence == 2 * want - 1 { print }' "$2"
}

# The first text block: the output the README shows.
shown_output() {
    awk '/^```text$/ && !seen { inside = 1; seen = 1; next } /^```/ { inside = 0 } inside { print }' "$1"
}

# The README $1 shows how the output in the file $2 ends.
check_shown() {
    local shown printed
    shown=$(shown_output "$1")
    [ -n "$shown" ] || { echo "$1 shows no output (no text block)" >&2; return 1; }
    printed=$(tail -n "$(wc -l <<<"$shown")" "$2")
    if [ "$printed" != "$shown" ]; then
        echo "$1 shows output that its first block does not print:" >&2
        diff <(echo "$shown") <(echo "$printed") | sed 's/^/    /' >&2
        return 1
    fi
    echo "the README shows what block 1 printed"
}

# Runs block $1 of ./README.md as it stands, showing what it prints and
# saving that in the file $2.
run_block() {
    local command status=0
    command=$(block "$1" README.md)
    [ -n "$command" ] || { echo "README.md has no block $1" >&2; return 1; }
    echo "+ $command"
    mkdir -p "$(dirname "$2")"
    "${readers_locale[@]}" bash -euo pipefail -c "$command" 2>&1 | tee "$2" || status=$?
    [ "$status" -eq 0 ] || echo "block $1 failed with status $status" >&2
    return "$status"
}

mode=$1
shift
case $mode in
block) block "$1" "${2:-README.md}" ;;
run) run_block "$1" "$2" ;;
shown) check_shown "$1" "$2" ;;
*) echo "readme_check.sh: no mode $mode" >&2; exit 2 ;;
esac
