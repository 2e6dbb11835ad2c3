#!/usr/bin/env bash
# Checks the Debian package as Debian's archive would see it.
#   deb_check.sh lintian DEB COMPILER_ID
#                                    lintian has nothing to say, not even an
#                                    informational or pedantic tag, but that a
#                                    clang build's programs are not fortified
#   deb_check.sh depends DEB         it depends on the C library alone, at the
#                                    version dpkg-shlibdeps computed
#   deb_check.sh installed-size DEB  its Installed-Size is dpkg's for its files,
#                                    as dpkg-gencontrol counts the package's
#                                    tree: each file rounded up to a KiB, one
#                                    a directory, its root and DEBIAN included
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale

# glibc 2.36 fortifies printf only through GCC's __va_arg_pack, which clang
# lacks, so a clang build cannot call the fortified printf.
clang_unfortified='^I: sums: hardening-no-fortify-functions \[?usr/bin/(sumsample|sumcensus)\]?$'

check_lintian() {
    local deb=$1 compiler=$2 tags status=0 accepted
    tags=$(lintian --pedantic --display-info --display-experimental "$deb" 2>&1) || status=$?
    # Its advice to a root user is about the run, not the package.
    tags=$(grep -v -x 'running with root privileges is not recommended!' <<<"$tags" || true)
    if [ "$compiler" = Clang ]; then
        accepted=$(grep -E "$clang_unfortified" <<<"$tags" || true)
        tags=$(grep -v -E "$clang_unfortified" <<<"$tags" || true)
        [ -z "$accepted" ] || printf 'accepted, as clang cannot fortify glibc 2.36 printf:\n%s\n' "$accepted"
    fi
    if [ -n "$tags" ] || [ "$status" -ne 0 ]; then
        echo "$tags"
        echo "lintian has something to say of $deb (status $status)" >&2
        return 1
    fi
    echo "lintian: nothing to say of $deb"
}

check_depends() {
    local depends
    depends=$(dpkg-deb --field "$1" Depends)
    echo "Depends: $depends"
    [[ "$depends" =~ ^libc6\ \(\>=\ [0-9][0-9.~+-]*\)$ ]] ||
        { echo "$1 should depend on libc6 (>= its computed version) alone" >&2; return 1; }
}

check_installed_size() {
    local deb=$1 stated counted
    stated=$(dpkg-deb -f "$deb" Installed-Size)
    # DEBIAN, a directory of the tree that the list of files leaves out.
    counted=$(dpkg-deb -c "$deb" | awk '/^-/ { kib += int(($3 + 1023) / 1024); next }
        { kib += 1 } END { print kib + 1 }')
    [ "$stated" = "$counted" ] ||
        { echo "$deb: Installed-Size is $stated, and dpkg's rule gives $counted for its files" >&2; return 1; }
    echo "$deb: Installed-Size $stated, as dpkg counts its files"
}

mode=$1
shift
case $mode in
lintian) check_lintian "$@" ;;
depends) check_depends "$@" ;;
installed-size) check_installed_size "$@" ;;
*) echo "deb_check.sh: no mode $mode" >&2; exit 2 ;;
esac
