#!/usr/bin/env bash
# Makes the Debian package DEB with one fault, KIND, in OUTPUT, for the
# package's checks to reject:
#   make_bad_deb.sh DEB OUTPUT KIND [PROGRAM]
#   as-is               DEB is a package's tree, built as it stands (the
#                       careless fixture)
#   priority-extra, sentence-synopsis
#                       lintian's warning and informational tags
#   depends-more        a dependency too many
#   example-maintainer  a maintainer at an address that exists in no mail
#                       system
#   installed-size-off  another Installed-Size than dpkg counts
#   unfortified         its sumsample replaced by PROGRAM
#   undated-members     its ar members dated 1970, as GNU ar's
#                       deterministic mode dates them
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
deb=$1 output=$2 kind=$3 program=${4:-}
mkdir -p "$(dirname "$output")"
if [ "$kind" = as-is ]; then
    dpkg-deb --root-owner-group --build "$deb" "$output" >/dev/null
    exit
fi
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
if [ "$kind" = undated-members ]; then
    members=$(ar t "$deb")
    (cd "$tree" && ar x "$deb") && rm -f "$output"
    # shellcheck disable=SC2086 # the members' names are words
    (cd "$tree" && ar rcD "$output" $members)
    exit
fi
dpkg-deb -R "$deb" "$tree/root"
control=$tree/root/DEBIAN/control
case $kind in
priority-extra) sed -i 's/^Priority: .*/Priority: extra/' "$control" ;;
sentence-synopsis) sed -i '/^Description: /s/$/./' "$control" ;;
depends-more) sed -i '/^Depends: /s/$/, libstdc++6/' "$control" ;;
example-maintainer) sed -i 's/^Maintainer: .*/Maintainer: The sums authors <maintainers@sums.example>/' "$control" ;;
installed-size-off) sed -i 's/^Installed-Size: .*/Installed-Size: 68/' "$control" ;;
unfortified)
    install -m 0755 "$program" "$tree/root/usr/bin/sumsample"
    (cd "$tree/root" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum >DEBIAN/md5sums)
    ;;
*) echo "make_bad_deb.sh: no fault $kind for a package" >&2; exit 2 ;;
esac
dpkg-deb --root-owner-group --build "$tree/root" "$output" >/dev/null
