#!/usr/bin/env bash
# The options the build of SOURCE offers and their defaults, "NAME VALUE"
# a line each, as the cache of a fresh configure records them: every
# boolean of the project's own (SUMS_*) and BUILD_TESTING, the one it
# takes from CTest.
#   build_options.sh SOURCE
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
source=$1
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
cmake -S "$source" -B "$build" >/dev/null 2>&1 ||
    { echo "build_options.sh: $source does not configure" >&2; exit 1; }
cmake -N -LA "$build" | sed -n 's/^\(SUMS_[A-Z_0-9]*\|BUILD_TESTING\):BOOL=\(.*\)$/\1 \2/p'
