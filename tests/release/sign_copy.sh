#!/usr/bin/env bash
# Signs a copy of DIR's SHA256SUMS in DEST as a release is signed, with a
# throwaway key made in a scratch GNUPGHOME and gone after, beside the
# key's public part (public.gpg) that a downloader would import; and makes
# DEST-tampered, the same set with its list changed after the signing, for
# the check of the signature to reject. DIR is left as it was.
#   sign_copy.sh DIR DEST
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
dir=$1 dest=$2
packaging=$(cd "$(dirname "$0")/../../packaging" && pwd)
[ -f "$dir/SHA256SUMS" ] || { echo "$dir has no SHA256SUMS to sign" >&2; exit 1; }
rm -rf "$dest" "$dest-tampered"
mkdir -p "$dest"
cp "$dir/SHA256SUMS" "$dest/"
GNUPGHOME=$(mktemp -d)
export GNUPGHOME
trap 'gpgconf --kill all >/dev/null 2>&1 || true; rm -rf "$GNUPGHOME"' EXIT
gpg --batch --quiet --passphrase '' --quick-generate-key "sums test key <test@sums.invalid>" ed25519 sign never
sh "$packaging/sign_checksums.sh" "$dest" test@sums.invalid
gpg --batch --quiet --export test@sums.invalid >"$dest/public.gpg"
cp -R "$dest" "$dest-tampered"
echo "0000000000000000000000000000000000000000000000000000000000000000  extra" >>"$dest-tampered/SHA256SUMS"
echo "signed a copy of $dir/SHA256SUMS in $dest with a throwaway test key, and changed it after in $dest-tampered"
