#!/bin/sh
# Unpacks Debian's libc6 of the architecture ARCH into DIR, its files and its
# control files (DEBIAN/shlibs, DEBIAN/symbols), for dpkg-shlibdeps to
# compute a cross-built package's dependency from. It is never installed:
# beside the cross compiler's libc it would upgrade the machine's own.
#   fetch_debian_libc6.sh ARCH DIR
# apt must know ARCH's packages: as root, this adds ARCH to dpkg and updates
# apt's lists where it does not.
set -eu
export LC_ALL=C # text is read byte for byte, whatever the user's locale
arch=$1 dir=$2
native=$(dpkg --print-architecture)
if [ "$arch" != "$native" ] && ! dpkg --print-foreign-architectures | grep -q -x -F "$arch"; then
    dpkg --add-architecture "$arch"
    apt-get update -qq
fi
download=$(mktemp -d)
trap 'rm -rf "$download"' EXIT
# apt's sandbox user must be able to write where it downloads.
chmod 755 "$download"
(cd "$download" && apt-get download -qq "libc6:$arch")
got=$(dpkg-deb --field "$download"/libc6_*.deb Architecture)
[ "$got" = "$arch" ] || { echo "apt downloaded libc6 for $got, not $arch" >&2; exit 1; }
rm -rf "$dir"
mkdir -p "$dir"
dpkg-deb -x "$download"/libc6_*.deb "$dir"
dpkg-deb -e "$download"/libc6_*.deb "$dir/DEBIAN"
echo "unpacked libc6:$arch $(dpkg-deb --field "$download"/libc6_*.deb Version) in $dir"
