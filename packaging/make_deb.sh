#!/bin/sh
# Makes the Debian package with CPack, the same bytes whoever builds it:
#   make_deb.sh CPACK CONFIG RELEASE_EPOCH BUILD COMPONENT...
# The COMPONENTs of BUILD are staged by cmake --install, which builds
# nothing and leaves BUILD's configuration alone, as CPack's own staging
# would not: it runs the build's preinstall target first. Every time stamp
# is SOURCE_DATE_EPOCH when the caller sets one, as reproducible-builds.org
# specifies, and the release date otherwise.
set -eu
cpack=$1 config=$2 release_epoch=$3 build=$4
shift 4
# CPack gives the package's ar members the modes that the umask leaves.
umask 022
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$release_epoch}
export SOURCE_DATE_EPOCH
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
for component in "$@"; do
    cmake --install "$build" --prefix "$stage" --component "$component" >/dev/null
done
LC_ALL=C TZ=UTC "$cpack" --config "$config" -D "CPACK_INSTALLED_DIRECTORIES=$stage;usr"
