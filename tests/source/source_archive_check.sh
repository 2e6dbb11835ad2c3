#!/usr/bin/env bash
# Checks the source archive.
#   source_archive_check.sh lists ARCHIVE PREFIX SOURCE   it holds, under PREFIX/, exactly
#                                                 the files git tracks in SOURCE
#   source_archive_check.sh builds ARCHIVE WORKDIR        unpacked in WORKDIR, package_source
#                                                 there stops, as it is no git checkout,
#                                                 and the README's two blocks work as
#                                                 they stand, with warnings as errors
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
here=$(cd "$(dirname "$0")" && pwd)
readme_check=$here/../readme/readme_check.sh

check_lists() {
    local archive=$1 prefix=$2 source=$3 entries outside
    entries=$(tar -tzf "$archive")
    outside=$(grep -v "^$prefix/" <<<"$entries" || true)
    [ -z "$outside" ] || { echo "$archive has entries outside $prefix/: $outside" >&2; return 1; }
    # shellcheck disable=SC2001 # each line's prefix, which ${//} cannot anchor
    if ! diff <(sed "s|^$prefix/||" <<<"$entries" | LC_ALL=C sort) <(git -C "$source" ls-files | LC_ALL=C sort); then
        echo "$archive holds other files than git tracks in $source (< the archive, > git)" >&2
        return 1
    fi
    echo "$archive holds the $(wc -l <<<"$entries") files git tracks"
}

check_builds() {
    local archive=$1 work=$2 tree out
    rm -rf "$work"
    mkdir -p "$work"
    tar -xzf "$archive" -C "$work"
    tree=$(echo "$work"/*/)
    cd "$tree"
    # The caller's flags stay: the README's blocks run here as they stand.
    bash "$here/../harness/other_build.sh" --configure-only --keep-caller-flags . build
    # Without git, nothing says which files are the sources.
    if out=$(cmake --build build --target package_source 2>&1); then
        echo "package_source made an archive outside a git checkout" >&2
        return 1
    fi
    grep 'not a git checkout' <<<"$out" || { echo "$out"; echo "package_source failed for another reason" >&2; return 1; }
    bash "$readme_check" run 1 "$work/block1.out"
    bash "$readme_check" run 2 "$work/block2.out"
}


mode=$1
shift
case $mode in
lists) check_lists "$@" ;;
builds) check_builds "$@" ;;
*) echo "source_archive_check.sh: no mode $mode" >&2; exit 2 ;;
esac
