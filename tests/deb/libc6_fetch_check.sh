#!/usr/bin/env bash
# The fetch of Debian's libc6 for the architecture ARCH unpacks, in DIR,
# that architecture's, as libc6_check.sh checks. Where apt knows no ARCH
# packages, only known when it runs, it skips (status 77), saying why.
#   libc6_fetch_check.sh FETCH ARCH DIR
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
fetch=$1 arch=$2 dir=$3
if ! dpkg --print-foreign-architectures | grep -q -x -F "$arch"; then
    echo "skipped: apt knows no $arch packages here (dpkg --add-architecture $arch, as root, adds them)"
    exit 77
fi
sh "$fetch" "$arch" "$dir"
exec sh "$(dirname "$0")/libc6_check.sh" "$dir" "$arch"
