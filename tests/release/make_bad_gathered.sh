#!/usr/bin/env bash
# What gathering the release files in GATHERED would have made had it
# dropped the RPM package (GATHERED-without), left it out of SHA256SUMS
# (GATHERED-unlisted), or signed the list with no key named
# (GATHERED-signed).
#   make_bad_gathered.sh GATHERED
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
gathered=$1
rm -rf "$gathered-without" "$gathered-unlisted" "$gathered-signed"
cp -R "$gathered" "$gathered-without"
cp -R "$gathered" "$gathered-unlisted"
cp -R "$gathered" "$gathered-signed"
echo "-----BEGIN PGP SIGNATURE-----" >"$gathered-signed/SHA256SUMS.asc"
rm "$gathered-without"/*.rpm
sed -i '/rpm$/d' "$gathered-unlisted/SHA256SUMS"
