#!/usr/bin/env bash
# A copy of the small project FIXTURE in COPY, with CI's scripts and the
# readers and record keepers they call from SOURCE, for CI's own tests;
# with INSTALLER, that stands for CI's installer of packages.
#   make_ci_copy.sh SOURCE COPY FIXTURE [INSTALLER]
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
source=$1 copy=$2 fixture=$3 installer=${4:-}
parts=("$fixture" .ci="$source/.ci")
for part in cmake/presets.cmake cmake/test_records.cmake cmake/json.cmake tests/tools/every_test_ran.sh \
    tests/tools/ci_records.sh tests/harness/require_tool.sh; do
    parts+=("$part=$source/$part")
done
[ -z "$installer" ] || parts+=(.ci/install-packages="$installer")
bash "$(dirname "$0")/../harness/make_tree.sh" "$copy" "${parts[@]}"
