#!/usr/bin/env bash
# Runs a check that needs TOOL, or skips it (status 77) and says why. A
# TOOL is a command, or a file named by its absolute path (the data a
# command needs). A tool that cannot be found although its Debian package
# is installed is a fault of the lookup, not a reason to skip, and fails.
#   require_tool.sh TOOL DEBIAN_PACKAGE COMMAND...
set -u
export LC_ALL=C # text is read byte for byte, whatever the user's locale
tool=$1 package=$2
shift 2
case $tool in
/*) [ -f "$tool" ] ;;
*) command -v "$tool" >/dev/null ;;
esac || {
    if command -v dpkg-query >/dev/null &&
        [ "$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null)" = "ii " ]; then
        echo "$tool is not found, although its package $package is installed" >&2
        exit 1
    fi
    echo "skipped: $tool is not installed (Debian package $package)"
    exit 77
}
exec "$@"
