#!/usr/bin/env bash
# In a build of SOURCE that cannot make a package, configured in WORKDIR
# with the CMAKE_ARGs (its toolchain file), the package target stops,
# saying REASON (fixed text), and leaves no package.
#   package_refused_check.sh SOURCE WORKDIR REASON [CMAKE_ARG...]
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
here=$(cd "$(dirname "$0")" && pwd)
source=$1 work=$2 reason=$3
shift 3
rm -rf "$work"
bash "$here/../harness/other_build.sh" --configure-only "$source" "$work" "$@" ||
    { echo "could not configure $source in $work" >&2; exit 1; }
if out=$(cmake --build "$work" --target package 2>&1); then
    echo "$out"
    echo "the build made a package" >&2
    exit 1
fi
grep -F -e "$reason" <<<"$out" || { echo "$out"; echo "the package target failed for another reason" >&2; exit 1; }
debs=$(find "$work" -maxdepth 1 -name '*.deb')
[ -z "$debs" ] || { echo "the build left a package: $debs" >&2; exit 1; }
