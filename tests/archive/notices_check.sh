#!/usr/bin/env bash
# A static program carries the C library in it, so its archive carries that
# library's notice: the Debian package that owns the library archive the
# compiler links, LIBRARY, has its copyright under TOP/notices/ in ARCHIVE,
# named for the package, with SUFFIX.
#   notices_check.sh ARCHIVE TOP SUFFIX LIBRARY COMPILER [LINK_OPTION...]
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
archive=$1 top=$2 suffix=$3 library=$4 compiler=$5
shift 5
path=$("$compiler" "$@" -print-file-name="$library")
[ -f "$path" ] || { echo "$compiler links no $library here" >&2; exit 1; }
owner=$(dpkg-query -S "$(realpath "$path")" 2>/dev/null | head -n 1) ||
    { echo "no Debian package owns $path" >&2; exit 1; }
package=${owner%%:*}
notice=$top/notices/$package$suffix
case $archive in
*.zip) members=$(zipinfo -1 "$archive") ;;
*) members=$(tar -tzf "$archive") ;;
esac
grep -q -x -F "$notice" <<<"$members" ||
    { echo "$archive carries no $notice, though its programs link $path of $package" >&2; exit 1; }
echo "$archive carries $notice, for $path"
