#!/usr/bin/env bash
# Runs a check that needs TOOL, or skips it (status 77) and says why.
#   require_tool.sh TOOL DEBIAN_PACKAGE COMMAND...
set -u
tool=$1 package=$2
shift 2
if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (Debian package $package)"
    exit 77
fi
exec "$@"
