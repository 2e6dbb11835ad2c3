#!/usr/bin/env bash
# The C++ linters, with the project's own settings, over the files given,
# or with none given over every C++ source git tracks in SOURCE:
#   lint_sources.sh tidy SOURCE BUILD FILE...   clang-tidy with SOURCE/.clang-tidy
#                                               and BUILD's compile commands;
#                                               findings only
#   lint_sources.sh cppcheck SOURCE [FILE...]
#   lint_sources.sh format SOURCE [FILE...]     clang-format with SOURCE/.clang-format
# The known-bad inputs under each tests/*/fixtures are the checks' own, not linted.
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
tool=$1 source=$2
shift 2

tracked_sources() {
    git -C "$source" ls-files -z -- '*.cpp' '*.hpp' ':!:tests/*/fixtures/*' | (cd "$source" && xargs -0 realpath)
}

# CMake writes a '$' in a path as make writes it, '$$', in the compile
# commands; clang-tidy reads them as the compiler's, so it gets a copy
# with the path as it is.
run_tidy() {
    local build=$1 out status=0 commands
    shift
    commands=$(mktemp -d)
    sed 's/\$\$/$/g' "$build/compile_commands.json" >"$commands/compile_commands.json"
    out=$(clang-tidy -p "$commands" --config-file="$source/.clang-tidy" --quiet "$@" 2>&1) || status=$?
    rm -rf "$commands"
    # Its counts of warnings it suppressed in headers are not findings.
    grep -v -E '^[0-9]+ warnings? generated\.$' <<<"$out" || true
    return "$status"
}

run_cppcheck() {
    cppcheck --enable=warning,performance,portability --error-exitcode=1 --std=c++17 --quiet \
        --inline-suppr --library=googletest --library=posix -I "$source" "$@"
}

run_format() {
    clang-format --style="file:$source/.clang-format" --dry-run --Werror "$@"
}

build=
if [ "$tool" = tidy ]; then
    build=$1
    shift
fi
files=("$@")
if [ ${#files[@]} -eq 0 ]; then
    mapfile -t files < <(tracked_sources)
fi
[ ${#files[@]} -gt 0 ] || { echo "lint_sources.sh: no files to check" >&2; exit 1; }
case $tool in
tidy) run_tidy "$build" "${files[@]}" ;;
cppcheck) run_cppcheck "${files[@]}" ;;
format) run_format "${files[@]}" ;;
*) echo "lint_sources.sh: no tool $tool" >&2; exit 2 ;;
esac
echo "$tool: no findings in ${#files[@]} files"
