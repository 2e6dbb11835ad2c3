#!/usr/bin/env bash
# A copy of the small project FIXTURE in COPY, with CI's scripts and the
# readers and record keepers they call from SOURCE, for CI's own tests.
#   make_ci_copy.sh SOURCE COPY FIXTURE
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
source=$1 copy=$2 fixture=$3
rm -rf "$copy"
mkdir -p "$copy/cmake" "$copy/tests"
cp -R "$fixture"/. "$copy"
cp -R "$source/.ci" "$copy/"
cp "$source/cmake/presets.cmake" "$source/cmake/test_records.cmake" "$source/cmake/json.cmake" "$copy/cmake/"
cp "$source/tests/every_test_ran.sh" "$source/tests/ci_records.sh" "$source/tests/require_tool.sh" "$copy/tests/"
