#!/usr/bin/env bash
# Unpacks a release file, a .deb, .tar.gz or .zip, into DIR, made anew.
#   unpack.sh FILE DIR
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
file=$1 dir=$2
rm -rf "$dir"
mkdir -p "$dir"
case $file in
*.deb) dpkg-deb -x "$file" "$dir" ;;
*.tar.gz) tar -xzf "$file" -C "$dir" ;;
*.zip) unzip -q "$file" -d "$dir" ;;
*) echo "$file: not a .deb, .tar.gz or .zip" >&2; exit 1 ;;
esac
