#!/usr/bin/env bash
# Makes, in DEST, copies of an archive's INSTALL text, each with one fault
# the check of INSTALL must find:
#   make_bad_install_texts.sh windows INSTALL DEST
#       without-cd (no line entering the folder unpacking made),
#       with-slashes (its programs named bin/…, as no Command Prompt runs them)
#   make_bad_install_texts.sh unix INSTALL DEST
#       without-mkdir (installing into a manuals' directory it never made),
#       without-manpath (no MANPATH), without-rmdir (a directory left behind)
#   make_bad_install_texts.sh wasi INSTALL DEST
#       wrong-runner (Node.js given a runner that is not there), no-node (no
#       node command), other-output (the sampler's line printing another text)
# Fails where a fault could not be put in, so that no copy stays good.
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
kind=$1 install=$2 dest=$3
text=$(cat "$install")
mkdir -p "$dest"

# Writes the copy $1 of the text with the line or words $2 replaced by $3.
altered() {
    [[ "$text" == *"$2"* ]] || { echo "make_bad_install_texts.sh: $install has no $2" >&2; exit 1; }
    printf '%s\n' "${text/"$2"/"$3"}" >"$dest/$1"
}

# Writes the copy $1 of the text without its lines that begin with $2.
without_lines() {
    grep -q -F -e "$2" <<<"$text" || { echo "make_bad_install_texts.sh: $install has no $2" >&2; exit 1; }
    grep -v -F -e "$2" <<<"$text" >"$dest/$1"
}

case $kind in
windows)
    without_lines without-cd "    cd "
    [[ "$text" == *"    bin\\"* ]] || { echo "make_bad_install_texts.sh: $install names no bin\\ program" >&2; exit 1; }
    printf '%s\n' "${text//    bin\\/    bin/}" >"$dest/with-slashes"
    ;;
unix)
    without_lines without-mkdir "    sudo install -d "
    # shellcheck disable=SC2016 # INSTALL's words, which its reader's shell expands
    altered without-manpath ' MANPATH="$PWD/share/man:"' ''
    without_lines without-rmdir "    sudo rmdir "
    ;;
wasi)
    altered wrong-runner "wasi-node.mjs bin/sumsample.wasm" "no-such-runner.mjs bin/sumsample.wasm"
    without_lines no-node "    node "
    altered other-output "node --no-warnings wasi-node.mjs bin/sumsample.wasm" 'node -e "console.log(1)" bin/sumsample.wasm'
    ;;
*) echo "make_bad_install_texts.sh: no kind $kind" >&2; exit 2 ;;
esac
