#!/usr/bin/env bash
# Makes, in DEST, git checkouts of the small projects under FIXTURES, each
# one whose release files break one rule, a directory with no project, an
# empty archive and a private one, for the release check to reject.
#   make_release_checkouts.sh FIXTURES DEST
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
fixtures=$1 dest=$2
rm -rf "$dest"
for project in "$fixtures"/*/; do
    bash "$(dirname "$0")/../harness/make_tree.sh" --checkout "$dest/$(basename "$project")" "$project"
done
mkdir -p "$dest/no-project"
tar -czf "$dest/empty.tar.gz" -T /dev/null
cp "$dest/empty.tar.gz" "$dest/private.tar.gz"
chmod 600 "$dest/private.tar.gz"
