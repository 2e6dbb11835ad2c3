#!/bin/sh
# Makes the Debian package with CPack, the same bytes whoever builds it:
#   make_deb.sh CPACK CONFIG RELEASE_EPOCH BUILD STRIP ARCH COMPONENT...
# ARCH is the package's Debian architecture, which dpkg-shlibdeps reads the
# programs as.
# The COMPONENTs of BUILD are staged by stage_release.sh, not by CPack,
# whose own staging runs the build's preinstall target, which may
# re-configure the build. Every time stamp
# is SOURCE_DATE_EPOCH when the caller sets one, as reproducible-builds.org
# specifies, and the release date otherwise.
set -eu
cpack=$1 config=$2 release_epoch=$3 build=$4 strip=$5
DEB_HOST_ARCH=$6
export DEB_HOST_ARCH
shift 6
# CPack gives the package's ar members the modes that the umask leaves.
umask 022
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$release_epoch}
export SOURCE_DATE_EPOCH
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
sh "$(dirname "$0")/stage_release.sh" "$build" "$stage" "$strip" "$@"
LC_ALL=C TZ=UTC "$cpack" --config "$config" -D "CPACK_INSTALLED_DIRECTORIES=$stage;usr"
