#!/bin/sh
# Signs DIR/SHA256SUMS with the maintainer's OpenPGP key KEY: a detached,
# ASCII-armoured signature, DIR/SHA256SUMS.asc, which a downloader checks
# with `gpg --verify SHA256SUMS.asc SHA256SUMS` before `sha256sum -c`.
#   sign_checksums.sh DIR KEY
# gpg takes the key from its keyring (GNUPGHOME, else ~/.gnupg); without a
# KEY it refuses, saying how to name one.
set -eu
export LC_ALL=C # text is read byte for byte, whatever the user's locale
dir=$1 key=${2:-}
if [ -z "$key" ]; then
    echo "sign: no signing key: configure with -DSUMS_SIGNING_KEY=<the key's fingerprint or e-mail address>, a secret key in gpg's keyring" >&2
    exit 1
fi
[ -f "$dir/SHA256SUMS" ] || { echo "sign: $dir has no SHA256SUMS to sign: make it first (target checksums)" >&2; exit 1; }
umask 022
rm -f "$dir/SHA256SUMS.asc"
gpg --batch --yes --local-user "$key" --armor --detach-sign --output "$dir/SHA256SUMS.asc" "$dir/SHA256SUMS"
echo "wrote $dir/SHA256SUMS.asc, signed by $key"
