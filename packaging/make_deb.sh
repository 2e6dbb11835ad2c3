#!/bin/sh
# Makes the Debian package with Debian's own tools, the same bytes whoever
# builds it:
#   make_deb.sh [--libc6 LIBC6] DEB CONTROL CHANGELOG RELEASE_EPOCH BUILD STRIP ARCH COMPONENT...
# The COMPONENTs of BUILD are staged under usr/ by stage_release.sh.
# dpkg-shlibdeps reads the programs' dependency as ARCH's (for a cross
# build, from the libc6 unpacked in LIBC6),
# dpkg-gencontrol writes the control file from CONTROL and CHANGELOG, the
# source package's, with the Installed-Size dpkg counts, and dpkg-deb
# builds DEB, owned by root, every member and file dated SOURCE_DATE_EPOCH
# when the caller sets one, as reproducible-builds.org specifies, and the
# release date otherwise.
set -eu
export LC_ALL=C TZ=UTC # text is read byte for byte, whatever the user's locale
libc6=""
if [ "$1" = --libc6 ]; then
    libc6=$2
    shift 2
fi
deb=$1 control=$2 changelog=$3 release_epoch=$4 build=$5 strip=$6
DEB_HOST_ARCH=$7
export DEB_HOST_ARCH
shift 7
umask 022
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$release_epoch}
export SOURCE_DATE_EPOCH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
sh "$(dirname "$0")/stage_release.sh" "$build" "$root/usr" "$strip" "$@"
# dpkg's tools read the source package from debian/ where they run.
mkdir "$work/debian" "$root/DEBIAN"
cp "$control" "$work/debian/control"
cp "$changelog" "$work/debian/changelog"
# A cross build's C library is found in the libc6 unpacked for it, whose
# DEBIAN/shlibs says which package and version provide it.
set --
if [ -n "$libc6" ]; then
    for library in $(cd "$libc6" && find lib* usr/lib* -name libc.so.6 2>/dev/null); do
        set -- "$@" "-l$libc6/$(dirname "$library")"
    done
    [ $# -gt 0 ] || { echo "make_deb.sh: $libc6 holds no libc.so.6" >&2; exit 1; }
fi
(cd "$work" && dpkg-shlibdeps "$@" -Tdebian/substvars root/usr/bin/*)
(cd "$work" && dpkg-gencontrol -Proot -fdebian/files -Tdebian/substvars)
(cd "$root" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum >DEBIAN/md5sums)
chmod 0644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"
dpkg-deb --root-owner-group --build "$root" "$work/package.deb" >/dev/null
mv "$work/package.deb" "$deb"
