#!/usr/bin/env bash
# A copy of the small project FIXTURE in COPY, with CI's scripts and the
# readers and record keepers they call from SOURCE, for CI's own tests;
# with INSTALLER, that stands for CI's installer of packages.
#   make_ci_copy.sh SOURCE COPY FIXTURE [INSTALLER]
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
source=$1 copy=$2 fixture=$3 installer=${4:-}
rm -rf "$copy"
mkdir -p "$copy/cmake" "$copy/tests/tools" "$copy/tests/harness"
cp -R "$fixture"/. "$copy"
cp -R "$source/.ci" "$copy/"
cp "$source/cmake/presets.cmake" "$source/cmake/test_records.cmake" "$source/cmake/json.cmake" "$copy/cmake/"
cp "$source/tests/tools/every_test_ran.sh" "$source/tests/tools/ci_records.sh" "$copy/tests/tools/"
cp "$source/tests/harness/require_tool.sh" "$copy/tests/harness/"
[ -z "$installer" ] || cp "$installer" "$copy/.ci/install-packages"
