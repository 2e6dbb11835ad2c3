#!/bin/sh
# Removes what `cmake --install` put down, as its manifest lists it, and the
# directories that install made, as it noted them beside the manifest
# (install_directories.txt): deepest first, each only where it is empty,
# so that a directory which held something before, or holds something
# else now, stays.
#   uninstall.sh BUILD/install_manifest.txt
set -eu
export LC_ALL=C # text is read byte for byte, whatever the user's locale
manifest=$1
directories="$(dirname "$manifest")/install_directories.txt"
[ -f "$manifest" ] || { echo "uninstall: no $manifest: nothing was installed from that build" >&2; exit 1; }
while IFS= read -r file || [ -n "$file" ]; do
    [ -z "$file" ] || rm -f "$file"
done <"$manifest"
if [ -f "$directories" ]; then
    LC_ALL=C sort -r "$directories" | while IFS= read -r directory; do
        [ -z "$directory" ] || [ ! -d "$directory" ] || rmdir "$directory" 2>/dev/null || true
    done
fi
