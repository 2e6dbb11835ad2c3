#!/usr/bin/env bash
# Makes the Debian packages with one fault each that the package's checks
# must reject:
#   make_bad_deb.sh DEB DEST PROGRAM
#       from the package DEB, in DEST, a package for each fault, named for it:
#   priority-extra, sentence-synopsis
#                       lintian's warning and informational tags
#   depends-more        a dependency too many
#   example-maintainer  a maintainer at an address that exists in no mail
#                       system
#   installed-size-off  another Installed-Size than dpkg counts
#   unfortified         its sumsample replaced by PROGRAM
#   undated-members     its ar members dated 1970, as GNU ar's
#                       deterministic mode dates them
#   make_bad_deb.sh --as-is TREE OUTPUT
#       the package's tree TREE built as it stands (the careless fixture)
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
if [ "$1" = --as-is ]; then
    mkdir -p "$(dirname "$3")"
    dpkg-deb --root-owner-group --build "$2" "$3" >/dev/null
    exit
fi
deb=$1 dest=$2 program=$3
mkdir -p "$dest"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The package with its control file, or its tree, changed by the command
# given, built as $1.deb.
altered() {
    local fault=$1 tree=$work/$1
    shift
    dpkg-deb -R "$deb" "$tree"
    control=$tree/DEBIAN/control
    "$@"
    dpkg-deb --root-owner-group --build "$tree" "$dest/$fault.deb" >/dev/null
}
# The fault $1's sed script for the control file.
in_control() { sed -i "$1" "$control"; }
unfortified() {
    install -m 0755 "$program" "$work/unfortified/usr/bin/sumsample"
    (cd "$work/unfortified" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum >DEBIAN/md5sums)
}

altered priority-extra in_control 's/^Priority: .*/Priority: extra/'
altered sentence-synopsis in_control '/^Description: /s/$/./'
altered depends-more in_control '/^Depends: /s/$/, libstdc++6/'
altered example-maintainer in_control 's/^Maintainer: .*/Maintainer: The sums authors <maintainers@sums.example>/'
altered installed-size-off in_control 's/^Installed-Size: .*/Installed-Size: 68/'
altered unfortified unfortified
# Its ar members, as they are, dated as GNU ar's deterministic mode dates them.
members=$(ar t "$deb")
mkdir "$work/members"
(cd "$work/members" && ar x "$deb")
rm -f "$dest/undated-members.deb"
# shellcheck disable=SC2086 # the members' names are words
(cd "$work/members" && ar rcD "$dest/undated-members.deb" $members)
