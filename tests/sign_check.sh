#!/usr/bin/env bash
# Signs DIR's SHA256SUMS as a release is signed, with a throwaway key made
# in a scratch GNUPGHOME, and verifies it as a downloader does, with gpgv
# and the exported public key alone:
#   sign_check.sh DIR [tampered]
# With "tampered", SHA256SUMS changes after it was signed, and gpgv must
# reject it. The signature proves the flow alone: its key is gone after.
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
dir=$1 tamper=${2:-}
packaging=$(cd "$(dirname "$0")/../packaging" && pwd)
GNUPGHOME=$(mktemp -d)
export GNUPGHOME
trap 'gpgconf --kill all >/dev/null 2>&1 || true; rm -rf "$GNUPGHOME"' EXIT
gpg --batch --quiet --passphrase '' --quick-generate-key "sums test key <test@sums.invalid>" ed25519 sign never
sh "$packaging/sign_checksums.sh" "$dir" test@sums.invalid
gpg --batch --quiet --export test@sums.invalid >"$GNUPGHOME/public.gpg"
[ "$tamper" != tampered ] || echo "0000000000000000000000000000000000000000000000000000000000000000  extra" >>"$dir/SHA256SUMS"
gpgv --keyring "$GNUPGHOME/public.gpg" "$dir/SHA256SUMS.asc" "$dir/SHA256SUMS"
echo "$dir/SHA256SUMS.asc verifies: signed with a throwaway test key, not a release's"
