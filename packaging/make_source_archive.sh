#!/bin/sh
# Makes the source archive: exactly the files git tracks, as they stand in
# the work tree, whatever else is there, and the same bytes whoever makes it.
#   make_source_archive.sh SOURCE_DIR OUTPUT PREFIX RELEASE_EPOCH
# Entries in git's (byte) order under PREFIX/, owner and group 0, modes
# 0644 or 0755, every time stamp SOURCE_DATE_EPOCH when the caller sets
# one and the release date otherwise, and a gzip header with no time or name.
set -eu
export LC_ALL=C # text is read byte for byte, whatever the user's locale
source=$1 output=$2 prefix=$3 release_epoch=$4

# Only git knows which files are the sources; an unpacked archive does not.
top=$(git -C "$source" rev-parse --show-toplevel 2>/dev/null || true)
if [ "$top" != "$(cd "$source" && pwd -P)" ]; then
    echo "package_source: $source is not a git checkout; make the source archive from a clone of the repository" >&2
    exit 1
fi
epoch=${SOURCE_DATE_EPOCH:-$release_epoch}
# The archive is mode 0644, as the other release files are, whatever the umask.
umask 022
partial="$output.partial"
trap 'rm -f "$partial"' EXIT
git -C "$source" ls-files -z | LC_ALL=C sort -z |
    (cd "$source" && LC_ALL=C tar --create --file=- --null --verbatim-files-from --files-from=- \
        --format=gnu --owner=0 --group=0 --numeric-owner --mode=u+rw,go-w,a+rX \
        --mtime=@"$epoch" --transform="s,^,$prefix/,") |
    gzip -9 -n >"$partial"
mv "$partial" "$output"
trap - EXIT
