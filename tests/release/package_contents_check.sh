#!/usr/bin/env bash
# A release file as its user meets it: unpacked (a .deb, .tar.gz or .zip),
# it holds exactly the FILEs (paths from its root), with programs that
# print, run under EMULATOR if given, what those in BUILD do, and with
# PAGES 1, pages that render.
#   package_contents_check.sh PACKAGE BUILD WORKDIR PAGES FILE... [-- EMULATOR...]
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
here=$(cd "$(dirname "$0")" && pwd)
package=$1 build=$2 work=$3 pages=$4
shift 4
bash "$here/../harness/unpack.sh" "$package" "$work"
exec bash "$here/../install/install_check.sh" check "$work" "$build" "$pages" "$@"
