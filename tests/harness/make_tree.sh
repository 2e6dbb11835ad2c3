#!/usr/bin/env bash
# The one maker of the small trees the checks meet: DEST made anew from
# each SOURCE in turn, a later one over an earlier, and made a git checkout
# of one commit where asked.
#   make_tree.sh [--checkout] [--fill NAME=VALUE]... DEST SOURCE...
# A SOURCE is a directory, whose contents go to DEST's top, or a file, which
# goes there by its name; PATH=SOURCE puts it at DEST/PATH instead. With
# --fill, a file whose name ends in .in is written without that ending,
# each @NAME@ in it replaced by its VALUE.
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
checkout=
declare -A fields=()
while [ $# -gt 0 ]; do
    case $1 in
    --checkout) checkout=1 ;;
    --fill) fields[${2%%=*}]=${2#*=}; shift ;;
    *) break ;;
    esac
    shift
done
dest=$1
shift
rm -rf "$dest"
mkdir -p "$dest"

# Writes the template $1 at $2, its fields filled in.
fill() {
    local text field
    text=$(cat "$1")
    for field in "${!fields[@]}"; do
        text=${text//"@$field@"/"${fields[$field]}"}
    done
    printf '%s\n' "$text" >"$2"
}

for source in "$@"; do
    at=$dest
    if [[ "$source" == *=* ]]; then
        at=$dest/${source%%=*}
        source=${source#*=}
    fi
    if [ -d "$source" ]; then
        mkdir -p "$at"
        cp -R "$source"/. "$at"
    elif [ ${#fields[@]} -gt 0 ] && [[ "$source" == *.in ]]; then
        [ "$at" != "$dest" ] || at=$dest/$(basename "$source" .in)
        mkdir -p "$(dirname "$at")"
        fill "$source" "$at"
    else
        [ "$at" != "$dest" ] || at=$dest/$(basename "$source")
        mkdir -p "$(dirname "$at")"
        cp "$source" "$at"
    fi
done
if [ -n "$checkout" ]; then
    git -C "$dest" init -q
    git -C "$dest" add -A
    git -C "$dest" -c user.name=sums -c user.email=sums@example.org -c commit.gpgsign=false \
        commit -q -m "a small tree for a check"
fi
