#!/bin/sh
# Makes the Debian package with CPack, the same bytes whoever builds it:
#   make_deb.sh CPACK CONFIG RELEASE_EPOCH
# Every time stamp in it is SOURCE_DATE_EPOCH when the caller sets one, as
# reproducible-builds.org specifies, and the release date otherwise.
set -eu
cpack=$1 config=$2 release_epoch=$3
# CPack gives the package's ar members the modes that the umask leaves.
umask 022
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$release_epoch}
export SOURCE_DATE_EPOCH
LC_ALL=C TZ=UTC exec "$cpack" --config "$config"
