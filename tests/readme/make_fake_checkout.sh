#!/usr/bin/env bash
# Makes DIR anew, a small tree for the checks that copy a checkout, from
# the templates in TEMPLATES (README.md.in, CMakeLists.txt.in) with their
# @NAME@, @BLOCK1@, @BLOCK2@, @TEST_COMMAND@ and @UNINSTALL@ filled in,
# then each FILE copied over the one of its name; or, with --plain, a copy
# of the directory SOURCE.
#   make_fake_checkout.sh TEMPLATES DIR NAME BLOCK1 BLOCK2 TEST_COMMAND UNINSTALL [FILE...]
#   make_fake_checkout.sh --plain SOURCE DIR
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
if [ "$1" = --plain ]; then
    rm -rf "$3"
    mkdir -p "$3"
    cp -R "$2"/. "$3"
    exit 0
fi
templates=$1 dir=$2
declare -A fields=([NAME]=$3 [BLOCK1]=$4 [BLOCK2]=$5 [TEST_COMMAND]=$6 [UNINSTALL]=$7)
shift 7
rm -rf "$dir"
mkdir -p "$dir"
for template in README.md CMakeLists.txt; do
    text=$(cat "$templates/$template.in")
    for field in "${!fields[@]}"; do
        text=${text//"@$field@"/"${fields[$field]}"}
    done
    printf '%s\n' "$text" >"$dir/$template"
done
for file in "$@"; do
    cp "$file" "$dir/"
done
