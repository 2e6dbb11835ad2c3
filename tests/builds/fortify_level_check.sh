#!/usr/bin/env bash
# A first configure with CPPFLAGS=-D_FORTIFY_SOURCE=GIVEN in the environment
# (GIVEN is LEVEL unless told) gives the programs' compile lines LEVEL, the
# binary check of that build promises LEVEL, and its binary checks pass.
#   fortify_level_check.sh SOURCE WORKDIR COMPILER LEVEL [GIVEN [CMAKE_ARG...]]
# CMAKE_ARGs go to the configure, for the check's own tests.
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
here=$(cd "$(dirname "$0")" && pwd)
source=$1 work=$2 compiler=$3 level=$4 given=${5:-$4}
shift $(($# < 5 ? $# : 5))
log=$work.log
rm -rf "$work"
bash "$here/../harness/other_build.sh" --configure-only --env CPPFLAGS="-D_FORTIFY_SOURCE=$given" "$source" "$work" \
    -DCMAKE_CXX_COMPILER="$compiler" -DBUILD_TESTING=ON "$@" ||
    { echo "could not configure $source in $work" >&2; exit 1; }
# The last word on the level in sumsample.cpp's compile line decides it.
command=$(awk '/"command":/ { command = $0 } /"file": ".*\/sumsample\.cpp"/ { print command }' \
    "$work/compile_commands.json")
last=$(grep -o -E -- '-[DU]_FORTIFY_SOURCE(=[0-9]+)?' <<<"$command" | tail -n 1)
[ "$last" = "-D_FORTIFY_SOURCE=$level" ] ||
    { echo "the programs' compile line ends with ${last:-no fortification}, not -D_FORTIFY_SOURCE=$level" >&2; exit 1; }
echo "the programs are compiled with -D_FORTIFY_SOURCE=$level"
ctest --test-dir "$work" --show-only=json-v1 >"$work/record.json"
command=$(cmake -DRECORD="$work/record.json" -DPRINT=command -DTEST=binary_sumsample \
    -P "$(dirname "$0")/../../cmake/test_records.cmake")
grep -q -x -F -- "--fortify-level=$level" <<<"$command" ||
    { echo "the binary check of that build does not promise level $level" >&2; exit 1; }
cmake --build "$work" -j "$(nproc)" --target sumsample sumcensus fortify_probe >>"$log" 2>&1 ||
    { cat "$log"; echo "could not build in $work" >&2; exit 1; }
ctest --test-dir "$work" -R '^binary_sum(sample|census)$' --output-on-failure
