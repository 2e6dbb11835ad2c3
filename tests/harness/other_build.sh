#!/usr/bin/env bash
# Another build of the tree, made as a user makes one: configures SOURCE in
# BUILD, tests off and warnings as errors unless a CMAKE_ARG says otherwise,
# and builds TARGETs (all, unless told; none with --configure-only) with
# CMAKE_BUILD_PARALLEL_LEVEL jobs, or one a core.
#   other_build.sh [OPTION...] SOURCE BUILD [CMAKE_ARG...]
#     --copy TREE            first copy the checkout SOURCE to TREE (as it
#                            stands, uncommitted changes too) and build that
#     --target TARGET        build TARGET; may be given again
#     --configure-only       configure, and build nothing
#     --keep-caller-flags    keep the caller's CPPFLAGS, CXXFLAGS and LDFLAGS
#     --env NAME=VALUE       set NAME for the configure, after the above
# Every check that builds the tree again builds it here, so that what such
# a build takes from the caller is decided once: by default nothing, since
# the checks check the project's own flags, and a caller's sanitizer or
# fortification level would decide what is checked.
# What the build printed goes to BUILD.log, and is shown where it fails.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
copy="" targets=() configure_only="" keep_flags="" settings=()
while [ $# -gt 0 ]; do
    case $1 in
    --copy) copy=$2; shift 2 ;;
    --target) targets+=(--target "$2"); shift 2 ;;
    --configure-only) configure_only=1; shift ;;
    --keep-caller-flags) keep_flags=1; shift ;;
    --env) settings+=("$2"); shift 2 ;;
    *) break ;;
    esac
done
source=$1 build=$2
shift 2
if [ -n "$copy" ]; then
    bash "$here/copy_tree.sh" "$source" "$copy"
    source=$copy
fi
environment=()
[ -n "$keep_flags" ] || environment+=(-u CPPFLAGS -u CXXFLAGS -u LDFLAGS)
# CMake takes a build type from the environment too; a build here has the
# one its arguments give, or none.
environment+=(-u CMAKE_BUILD_TYPE "${settings[@]}")
log=$build.log
mkdir -p "$(dirname "$build")"
if ! env "${environment[@]}" cmake -S "$source" -B "$build" -DBUILD_TESTING=OFF \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@" >"$log" 2>&1; then
    cat "$log" >&2
    echo "other_build: could not configure $source in $build" >&2
    exit 1
fi
[ -z "$configure_only" ] || exit 0
if ! cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${targets[@]}" >>"$log" 2>&1; then
    cat "$log" >&2
    echo "other_build: could not build $build" >&2
    exit 1
fi
