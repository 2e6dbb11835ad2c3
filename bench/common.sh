# shellcheck shell=bash
# Shared by bench/perf and bench/run, which source it after their header
# comment: the usage text that comment holds, and callgrind's count.

# Prints the script's header comment, from its second line to the first
# line that is not a comment.
usage() {
    bash "$(dirname "$0")/../.ci/header" "$0"
}

# Answers --help, and refuses any other argument.
take_no_arguments() {
    case "${1:-}" in
    -h | --help) usage; exit 0 ;;
    "") ;;
    *) usage >&2; exit 2 ;;
    esac
}

# The instructions that the program $1 executes from start to exit: the
# summary of the profile callgrind writes, in its own file format.
count_instructions() {
    local profile count
    profile=$(mktemp)
    valgrind --tool=callgrind --callgrind-out-file="$profile" "$1" >/dev/null 2>&1
    count=$(LC_ALL=C awk '$1 == "summary:" { print $2 }' "$profile")
    rm -f "$profile"
    [ -n "$count" ] || { echo "callgrind counted nothing for $1" >&2; return 1; }
    echo "$count"
}
