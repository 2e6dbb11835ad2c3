#!/usr/bin/env bash
# Checks the Debian package as a user and Debian's archive would see it.
#   package_check.sh lintian DEB     lintian has nothing to say, not even an
#                                    informational or pedantic tag
#   package_check.sh depends DEB     it depends on the C library alone, at the
#                                    version dpkg-shlibdeps computed
#   package_check.sh contents PACKAGE BUILD WORKDIR PAGES FILE... [-- EMULATOR...]
#                                    unpacked (a .deb, .tar.gz or .zip), it holds
#                                    exactly the FILEs (paths from its root), with
#                                    programs that print, run under EMULATOR if
#                                    given, what those in BUILD do, and with PAGES
#                                    1, pages that render
#   package_check.sh refused BUILD   in a cross build, the package target stops,
#                                    saying why, and leaves no package
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

check_lintian() {
    local tags status=0
    tags=$(lintian --pedantic --display-info --display-experimental "$1" 2>&1) || status=$?
    # Its advice to a root user is about the run, not the package.
    tags=$(grep -v -x 'running with root privileges is not recommended!' <<<"$tags" || true)
    if [ -n "$tags" ] || [ "$status" -ne 0 ]; then
        echo "$tags"
        echo "lintian has something to say of $1 (status $status)" >&2
        return 1
    fi
    echo "lintian: nothing to say of $1"
}

check_depends() {
    local depends
    depends=$(dpkg-deb --field "$1" Depends)
    echo "Depends: $depends"
    [[ "$depends" =~ ^libc6\ \(\>=\ [0-9][0-9.~+-]*\)$ ]] ||
        { echo "$1 should depend on libc6 (>= its computed version) alone" >&2; return 1; }
}

unpack() {
    mkdir -p "$2"
    case $1 in
    *.deb) dpkg-deb -x "$1" "$2" ;;
    *.tar.gz) tar -xzf "$1" -C "$2" ;;
    *.zip) unzip -q "$1" -d "$2" ;;
    *) echo "$1: not a .deb, .tar.gz or .zip" >&2; return 1 ;;
    esac
}

check_contents() {
    local package=$1 build=$2 work=$3 pages=$4
    shift 4
    rm -rf "$work"
    unpack "$package" "$work"
    bash "$here/../tests/install_check.sh" check "$work" "$build" "$pages" "$@"
}

check_refused() {
    local build=$1 out debs
    if out=$(cmake --build "$build" --target package 2>&1); then
        echo "$out"
        echo "a cross build made a package" >&2
        return 1
    fi
    grep 'built natively' <<<"$out" || { echo "$out"; echo "the package target failed for another reason" >&2; return 1; }
    debs=$(find "$build" -maxdepth 1 -name '*.deb')
    [ -z "$debs" ] || { echo "a cross build left a package: $debs" >&2; return 1; }
}

mode=$1
shift
case $mode in
lintian) check_lintian "$@" ;;
depends) check_depends "$@" ;;
contents) check_contents "$@" ;;
refused) check_refused "$@" ;;
*) echo "package_check.sh: no mode $mode" >&2; exit 2 ;;
esac
