#!/usr/bin/env bash
# A build configured with no build type is a Release build, and, when
# FORTIFIED_PRINTF is 1 (a hardened g++ build on glibc), its sampler calls
# the fortified printf, as any optimized, fortified build does.
#   default_build_check.sh SOURCE WORKDIR COMPILER FORTIFIED_PRINTF PROGRAM_FILE NM [CMAKE_ARGUMENT...]
# CMAKE_ARGUMENTs go to the configure, for the check's own test.
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
here=$(cd "$(dirname "$0")" && pwd)
source=$1 work=$2 compiler=$3 fortified_printf=$4 program=$5 nm=$6
shift 6
rm -rf "$work"
bash "$here/../harness/other_build.sh" --target sumsample "$source" "$work" -DCMAKE_CXX_COMPILER="$compiler" "$@" ||
    { echo "could not configure and build $source in $work" >&2; exit 1; }
type=$(cmake -N -L "$work" | sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p')
[ "$type" = Release ] || { echo "a configure with no build type made a ${type:-typeless} build, not Release" >&2; exit 1; }
echo "a configure with no build type makes a Release build"
if [ "$fortified_printf" = 1 ]; then
    symbols=$("$nm" --dynamic --undefined-only "$work/$program")
    grep -q ' __printf_chk' <<<"$symbols" ||
        { echo "$program of that build does not call __printf_chk" >&2; exit 1; }
    echo "and its sampler calls __printf_chk"
fi
