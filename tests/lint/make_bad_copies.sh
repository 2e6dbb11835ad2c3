#!/usr/bin/env bash
# Makes, in DEST, copies of the tree's presets, guides and presets reader,
# each with one fault, for the lint's checks to reject:
#   make_bad_copies.sh SOURCE DEST FIXTURES
#   presets/          the presets with an orphan configure preset lacking its
#                     build, test or workflow preset, with a foreign build
#                     step, or with a workflow in no CI group
#   platforms/        a README table without mipsel or the aarch64 archive
#   presets-packages/ a reader that follows no parent preset, one that
#                     carries a preset's packages to the next, and presets
#                     with a cross toolchain that names no googletest
#   docs/             a CONTRIBUTING without the memcheck label, a README
#                     layout without page/
# Fails where a fault could not be put in, so that no copy stays good.
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
source=$1 dest=$2 fixtures=$3

# Writes DEST/$1 as the file $2 with the text $3 replaced by $4.
altered() {
    local text
    text=$(cat "$2")
    [[ "$text" == *"$3"* ]] || { echo "make_bad_copies.sh: $2 has no $3 to alter for $1" >&2; exit 1; }
    mkdir -p "$(dirname "$dest/$1")"
    printf '%s\n' "${text/"$3"/"$4"}" >"$dest/$1"
}

# Writes DEST/$1 as the file $2 without its lines that begin with $3.
without_lines() {
    grep -q -F -e "$3" "$2" || { echo "make_bad_copies.sh: $2 has no line $3 for $1" >&2; exit 1; }
    mkdir -p "$(dirname "$dest/$1")"
    grep -v -F -e "$3" "$2" >"$dest/$1"
}

# The tree's presets with an orphan configure preset and, after it in
# their arrays, each entry given as "KIND ENTRY" (buildPresets, testPresets,
# workflowPresets), each array opening on a line of its own.
presets_with() {
    local file=$1 presets kind entry
    shift
    presets=$(cat "$source/CMakePresets.json")
    for entry in 'configurePresets {"name": "orphan", "inherits": "gcc"}' "$@"; do
        kind=${entry%% *} entry=${entry#* }
        [[ "$presets" == *"\"$kind\": ["* ]] ||
            { echo "make_bad_copies.sh: the presets have no $kind array" >&2; exit 1; }
        presets=${presets/"\"$kind\": ["/"\"$kind\": [$entry,"}
    done
    mkdir -p "$dest/presets"
    printf '%s\n' "$presets" >"$dest/presets/$file"
}

build='buildPresets {"name": "orphan", "configurePreset": "orphan"}'
test='testPresets {"name": "orphan", "configurePreset": "orphan"}'
presets_with without-build.json "$test"
presets_with without-test.json "$build"
presets_with without-workflow.json "$build" "$test"
presets_with foreign-build.json "$build" "$test" 'workflowPresets {"name": "orphan", "steps": [{"type": "configure", "name": "orphan"},
  {"type": "build", "name": "gcc-release"}, {"type": "test", "name": "orphan"}]}'
presets_with ungrouped.json "$build" "$test" 'workflowPresets {"name": "orphan", "steps": [{"type": "configure", "name": "orphan"},
  {"type": "build", "name": "orphan"}, {"type": "test", "name": "orphan"}]}'

altered platforms/without-mipsel/README.md "$source/README.md" ", mipsel," ","
without_lines platforms/without-aarch64/README.md "$source/README.md" "| any Linux on aarch64 "

# shellcheck disable=SC2016 # CMake's words, not the shell's
altered presets-packages/presets.cmake "$source/cmake/presets.cmake" \
    'inherited_field(${parent} ${field} value)' 'set(value "")'
altered presets-packages/last-only/presets.cmake "$source/cmake/presets.cmake" '    set(packages "")
' ''
# Each copy beside the JSON reading it includes.
for copy in presets-packages presets-packages/last-only; do
    cp "$source/cmake/json.cmake" "$dest/$copy/"
done
mkdir -p "$dest/presets-packages/without-googletest"
# shellcheck disable=SC2016 # CMake's own ${sourceDir}
printf '%s\n' '{"version": 6, "configurePresets": [' \
    '  {"name": "cross-without-googletest", "binaryDir": "${sourceDir}/build",' \
    "   \"toolchainFile\": \"$fixtures/toolchains/cross-without-googletest.cmake\"}]}" \
    >"$dest/presets-packages/without-googletest/CMakePresets.json"

# shellcheck disable=SC2016 # markdown's backticks, not the shell's
without_lines docs/without-memcheck/CONTRIBUTING.md "$source/CONTRIBUTING.md" '| `memcheck` '
# shellcheck disable=SC2016 # markdown's backticks, not the shell's
without_lines docs/without-page/README.md "$source/README.md" '| `page/` '
echo "made the bad copies in $dest"
