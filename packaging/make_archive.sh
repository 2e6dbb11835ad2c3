#!/bin/sh
# Makes a platform's release archive from the build's install rules, the
# same bytes whoever builds it, wherever and whenever:
#   make_archive.sh BUILD OUTPUT TOP RELEASE_EPOCH STRIP COMPONENT...
# The COMPONENTs are staged by stage_release.sh under the one directory TOP. OUTPUT ends in .tar.gz (GNU
# tar, members in byte order, owner and group 0, gzip with no time or name)
# or .zip (Info-ZIP with no extra attributes, so no owner, and times in
# UTC). Every time stamp is SOURCE_DATE_EPOCH when the caller sets one, as
# reproducible-builds.org specifies, and the release date otherwise.
set -eu
export LC_ALL=C # text is read byte for byte, whatever the user's locale
build=$1 output=$2 top=$3 release_epoch=$4 strip=$5
shift 5
umask 022
# strip stamps a rewritten PE header with SOURCE_DATE_EPOCH, else the time.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$release_epoch}
export SOURCE_DATE_EPOCH
epoch=$SOURCE_DATE_EPOCH
stage=$(mktemp -d)
partial="$output.partial"
trap 'rm -rf "$stage" "$partial"' EXIT
sh "$(dirname "$0")/stage_release.sh" "$build" "$stage/$top" "$strip" "$@"
# Windows' texts end their lines with CR LF: all but the programs.
case $output in
*.zip) find "$stage/$top" -type f ! -path "$stage/$top/bin/*" -exec sed -i 's/\r*$/\r/' {} + ;;
esac
find "$stage/$top" -exec touch -h -d "@$epoch" {} +
rm -f "$partial"
case $output in
*.tar.gz)
    (cd "$stage" && find "$top" -print0 | LC_ALL=C sort -z |
        LC_ALL=C tar --create --file=- --null --no-recursion --files-from=- --format=gnu \
            --owner=0 --group=0 --numeric-owner --mtime=@"$epoch") | gzip -9 -n >"$partial"
    ;;
*.zip)
    (cd "$stage" && find "$top" -type f | LC_ALL=C sort | TZ=UTC zip -X -D -9 -q -@ -) >"$partial"
    ;;
*)
    echo "make_archive.sh: $output is neither .tar.gz nor .zip" >&2
    exit 2
    ;;
esac
mv "$partial" "$output"
trap 'rm -rf "$stage"' EXIT
