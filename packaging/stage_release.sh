#!/bin/sh
# Stages what a release file holds, for make_deb.sh and make_archive.sh:
#   stage_release.sh BUILD DIR STRIP COMPONENT...
# installs BUILD's COMPONENTs into DIR with cmake --install, which builds
# nothing and leaves BUILD's configuration and install manifest alone, and
# strips the programs in DIR/bin (and the page's, in DIR/page) as Debian's
# dh_strip does (strip_program.sh).
# Files are world-readable whatever the caller's umask.
set -eu
export LC_ALL=C # text is read byte for byte, whatever the user's locale
build=$1 dir=$2 strip=$3
shift 3
umask 022
for component in "$@"; do
    cmake --install "$build" --prefix "$dir" --component "$component" >/dev/null
done
for program in "$dir"/bin/* "$dir"/page/*.wasm; do
    [ ! -f "$program" ] || sh "$(dirname "$0")/strip_program.sh" "$strip" "$program"
done
