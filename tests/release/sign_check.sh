#!/usr/bin/env bash
# Signs a copy of DIR's SHA256SUMS as a release is signed, with a throwaway
# key made in a scratch GNUPGHOME, and verifies it as a downloader does,
# with gpgv and the exported public key alone:
#   sign_check.sh DIR [tampered]
# With "tampered", the copy changes after it was signed, and gpgv must
# reject it. The signature proves the flow alone: it and its key are gone
# after, and DIR is left as it was, a set that no key signed.
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
dir=$1 tamper=${2:-}
packaging=$(cd "$(dirname "$0")/../../packaging" && pwd)
[ -f "$dir/SHA256SUMS" ] || { echo "$dir has no SHA256SUMS to sign" >&2; exit 1; }
GNUPGHOME=$(mktemp -d)
export GNUPGHOME
copy=$GNUPGHOME/set
trap 'gpgconf --kill all >/dev/null 2>&1 || true; rm -rf "$GNUPGHOME"' EXIT
mkdir "$copy"
cp "$dir/SHA256SUMS" "$copy/"
gpg --batch --quiet --passphrase '' --quick-generate-key "sums test key <test@sums.invalid>" ed25519 sign never
sh "$packaging/sign_checksums.sh" "$copy" test@sums.invalid
gpg --batch --quiet --export test@sums.invalid >"$GNUPGHOME/public.gpg"
[ "$tamper" != tampered ] || echo "0000000000000000000000000000000000000000000000000000000000000000  extra" >>"$copy/SHA256SUMS"
gpgv --keyring "$GNUPGHOME/public.gpg" "$copy/SHA256SUMS.asc" "$copy/SHA256SUMS"
echo "a copy of $dir/SHA256SUMS, signed with a throwaway test key, verifies; $dir holds no signature"
