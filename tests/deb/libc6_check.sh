#!/bin/sh
# DIR holds Debian's libc6 unpacked for the architecture ARCH, control
# files too, as the cross package's dependency is computed from.
#   libc6_check.sh DIR ARCH
set -eu
export LC_ALL=C # text is read byte for byte, whatever the user's locale
dir=$1 arch=$2
[ -f "$dir/DEBIAN/shlibs" ] || { echo "$dir holds no unpacked libc6 (no DEBIAN/shlibs)" >&2; exit 1; }
got=$(sed -n 's/^Architecture: //p' "$dir/DEBIAN/control")
[ "$got" = "$arch" ] || { echo "$dir holds libc6 for ${got:-no architecture}, not $arch" >&2; exit 1; }
echo "$dir holds libc6 for $arch"
