#!/usr/bin/env bash
# Two copies of a checkout at different paths build the same programs, byte
# for byte, with the given compiler in each build type given.
#   reproducible_check.sh SOURCE WORKDIR COMPILER PROGRAM_FILES BUILD_TYPE... [-- CMAKE_ARG...]
# PROGRAM_FILES: the programs' file names, separated by commas. CMAKE_ARGs
# go to each configure, for the check's own tests.
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
here=$(cd "$(dirname "$0")" && pwd)
source=$1 work=$2 compiler=$3
IFS=',' read -r -a programs <<<"$4"
shift 4
types=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    types+=("$1")
    shift
done
[ $# -eq 0 ] || shift
trees=("$work/a/sums" "$work/other/deeper/place/sums")
for tree in "${trees[@]}"; do
    bash "$here/../harness/copy_tree.sh" "$source" "$tree"
done
for type in "${types[@]}"; do
    for tree in "${trees[@]}"; do
        bash "$here/../harness/other_build.sh" "$tree" "$tree/build-$type" -DCMAKE_BUILD_TYPE="$type" \
            -DCMAKE_CXX_COMPILER="$compiler" "$@" || { echo "could not build $tree in $type" >&2; exit 1; }
    done
    for program in "${programs[@]}"; do
        bash "$here/../harness/same_bytes.sh" "${trees[0]}/build-$type/$program" "${trees[1]}/build-$type/$program"
    done
done
