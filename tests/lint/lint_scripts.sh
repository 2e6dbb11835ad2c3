#!/usr/bin/env bash
# ShellCheck at its default severity, from SOURCE, over the scripts given,
# or with none given over every *.sh git tracks there and every tracked
# file whose first line names sh or bash:
#   lint_scripts.sh SOURCE [FILE...]
# The known-bad inputs under each tests/*/fixtures are the checks' own, not linted.
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
source=$1
shift

tracked_scripts() {
    local file
    git -C "$source" ls-files -- ':!:tests/*/fixtures/*' | while read -r file; do
        case $file in
        *.sh) echo "$file" ;;
        *) [[ "$(head -n 1 "$source/$file" 2>/dev/null)" =~ ^#!.*[/\ ](ba)?sh(\ |$) ]] && echo "$file" ;;
        esac
    done
}

files=("$@")
[ ${#files[@]} -gt 0 ] || mapfile -t files < <(tracked_scripts)
[ ${#files[@]} -gt 0 ] || { echo "lint_scripts.sh: no scripts to check" >&2; exit 1; }
# ShellCheck cannot print a path's letters outside ASCII in the plain C
# locale, and stops there.
(cd "$source" && LC_ALL=C.UTF-8 shellcheck "${files[@]}")
echo "shellcheck: no findings in ${#files[@]} files"
