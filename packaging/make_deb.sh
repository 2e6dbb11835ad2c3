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
export LC_ALL=C # text is read byte for byte, whatever the user's locale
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

# CPack counts each directory's Installed-Size as its size on disk, which
# the file system decides (4 KiB on ext4, some bytes on tmpfs): the package
# takes dpkg's own rule instead, each file rounded up to a KiB and one KiB
# a directory, rewritten in its control archive, member for member.
# One member of the package's ar archive, dated SOURCE_DATE_EPOCH and owned
# by root, as dpkg-deb writes them: GNU ar's deterministic mode would date
# it 1970.
ar_member() {
    size=$(wc -c <"$1")
    printf '%-16s%-12s%-6s%-6s%-8s%-10s`\n' "$1" "$SOURCE_DATE_EPOCH" 0 0 100644 "$size"
    cat "$1"
    [ $((size % 2)) -eq 0 ] || printf '\n'
}
deb="$build/$(sed -n 's/^set(CPACK_DEBIAN_FILE_NAME "\(.*\)")$/\1/p' "$config")"
members=$(mktemp -d)
trap 'rm -rf "$stage" "$members"' EXIT
(
    cd "$members"
    ar x "$deb"
    # Over the package's own files: all but its root, "./".
    size=$(tar -tvzf data.tar.gz | awk '$6 == "./" { next }
        /^-/ { kib += int(($3 + 1023) / 1024); next } { kib += 1 } END { print kib }')
    mkdir control
    tar -xzf control.tar.gz -C control
    order=$(tar -tzf control.tar.gz)
    sed -i "s/^Installed-Size: .*/Installed-Size: $size/" control/control
    # shellcheck disable=SC2086 # the members' names are words
    (cd control && LC_ALL=C tar --create --file=- --format=gnu --owner=root:0 --group=root:0 \
        --mtime="@$SOURCE_DATE_EPOCH" --no-recursion $order) | gzip -9 -n >control.tar.gz
    rm -f "$deb"
    {
        printf '!<arch>\n'
        for member in debian-binary control.tar.gz data.tar.gz; do
            ar_member "$member"
        done
    } >"$deb"
)
