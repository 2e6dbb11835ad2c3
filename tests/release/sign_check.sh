#!/usr/bin/env bash
# Verifies DIR's signed SHA256SUMS as a downloader does, with gpgv and the
# public key beside it (public.gpg) alone, as sign_copy.sh makes them.
#   sign_check.sh DIR
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
dir=$1
[ -f "$dir/public.gpg" ] || { echo "$dir has no public.gpg to verify its signature with" >&2; exit 1; }
# A home of gpg's own, so that the user's is never touched.
GNUPGHOME=$(mktemp -d)
export GNUPGHOME
trap 'rm -rf "$GNUPGHOME"' EXIT
gpgv --keyring "$(cd "$dir" && pwd)/public.gpg" "$dir/SHA256SUMS.asc" "$dir/SHA256SUMS"
echo "$dir/SHA256SUMS.asc verifies with its public key alone"
