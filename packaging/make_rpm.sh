#!/bin/sh
# Makes the RPM package with CPack, the same bytes whoever builds it:
#   make_rpm.sh CPACK CONFIG RELEASE_EPOCH BUILD STRIP COMPONENT...
# The COMPONENTs of BUILD are staged by stage_release.sh, as for the Debian
# package. rpmbuild takes the build time and every file's time from
# SOURCE_DATE_EPOCH (the release date unless the caller sets one), and its
# own scratch tree is a fresh directory, removed after.
set -eu
export LC_ALL=C # text is read byte for byte, whatever the user's locale
cpack=$1 config=$2 release_epoch=$3 build=$4 strip=$5
shift 5
umask 022
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$release_epoch}
export SOURCE_DATE_EPOCH
stage=$(mktemp -d)
scratch=$(mktemp -d)
trap 'rm -rf "$stage" "$scratch"' EXIT
sh "$(dirname "$0")/stage_release.sh" "$build" "$stage" "$strip" "$@"
# RPM distributions keep a package's licences apart from its documentation,
# in /usr/share/licenses/NAME.
name=$(sed -n 's/^set(CPACK_PACKAGE_NAME "\(.*\)")$/\1/p' "$config")
mkdir -p "$stage/share/licenses/$name"
mv "$stage/share/doc/$name/LICENSE" "$stage/share/doc/$name/copyright" "$stage/share/licenses/$name/"
LC_ALL=C TZ=UTC "$cpack" -G RPM --config "$config" -B "$scratch" -D "CPACK_INSTALLED_DIRECTORIES=$stage;usr"
mv "$scratch"/*.rpm "$build/"
