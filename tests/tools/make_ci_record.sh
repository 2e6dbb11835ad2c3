#!/usr/bin/env bash
# Makes a build of the small project SOURCE in BUILD, with the CMAKE_ARGs,
# runs its tests as ctest's CTEST_ARGs select them, and records that run as
# CI records one, for the checks of CI's record to read.
#   make_ci_record.sh SOURCE BUILD [CMAKE_ARG...] [-- CTEST_ARG...]
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
source=$1 build=$2
shift 2
configure=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    configure+=("$1")
    shift
done
[ $# -eq 0 ] || shift
rm -rf "$build"
cmake -S "$source" -B "$build" "${configure[@]}" >/dev/null
record=$(bash "$(dirname "$0")/every_test_ran.sh" record "$build")
# A run whose test fails is a run to record too.
ctest --test-dir "$build" --output-junit "$record" "$@" >/dev/null || true
[ -s "$record" ] || { echo "ctest wrote no record of its run in $build" >&2; exit 1; }
