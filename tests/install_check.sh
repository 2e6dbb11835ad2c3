#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what lands there.
#   install_check.sh BUILD FILE... [-- EMULATOR...]
# The FILEs, the programs and the emulator are as installed_tree_check.sh takes them.
set -eu
build=$1
shift
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
bash "$(dirname "$0")/installed_tree_check.sh" "$prefix" "$build" 0 "$@"
