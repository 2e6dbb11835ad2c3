#!/usr/bin/env bash
# Every combination of the build's options configures, builds and passes:
# each option the build offers (build_options.sh), ON and OFF, in builds of SOURCE
# side by side under WORKDIR. Each suite runs all but its slow tests, which
# CI runs in builds of their own; a build without tests runs its two
# programs instead. A combination that a workflow preset builds the same
# way and tests whole is left to it, saying so.
#   option_combinations.sh SOURCE WORKDIR
#   option_combinations.sh --list SOURCE   the combinations' configure
#                                          arguments, one a line
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
list_only=
if [ "$1" = --list ]; then
    list_only=1
    shift
fi
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$1" && pwd)

# The options the build offers, and their defaults, as its cache has them.
defaults=$(bash "$here/build_options.sh" "$source")
options=$(cut -d' ' -f1 <<<"$defaults")

# Every combination of ON and OFF for every option, a line each.
combinations() {
    local lines=("") option line next
    for option in $options; do
        next=()
        for line in "${lines[@]}"; do
            next+=("$line -D$option=ON" "$line -D$option=OFF")
        done
        lines=("${next[@]}")
    done
    printf '%s\n' "${lines[@]# }"
}

if [ -n "$list_only" ]; then
    combinations
    exit 0
fi
work=$2
mkdir -p "$work"

# Configures, builds and checks the combination whose arguments are $1.
check_combination() {
    local arguments name build log
    read -r -a arguments <<<"$1"
    name=$(sed 's/-D//g; s/=/-/g; s/ /./g' <<<"$1" | tr '[:upper:]_' '[:lower:]-')
    build=$work/$name log=$work/$name.log
    rm -rf "$build"
    # The caller's flags stay: the combinations are builds a user makes.
    if ! CMAKE_BUILD_PARALLEL_LEVEL=2 bash "$here/../harness/other_build.sh" --keep-caller-flags "$source" "$build" \
        "${arguments[@]}" >"$log" 2>&1; then
        echo "$name: did not configure and build (see $log)"
        return 1
    fi
    if [[ " $1 " == *" -DBUILD_TESTING=ON "* ]]; then
        ctest --test-dir "$build" -LE slow -j 2 --output-on-failure >>"$log" 2>&1 ||
            { echo "$name: its suite failed (see $log)"; return 1; }
    else
        { "$build/sumsample" && "$build/sumcensus"; } >>"$log" 2>&1 ||
            { echo "$name: its programs failed (see $log)"; return 1; }
    fi
    echo "$name: passed"
}

# The workflow presets that build a combination as this script would, and
# test it with the whole suite, each as "PRESET ARGUMENTS" (its options
# sorted): the default generator and compiler, Release, warnings as
# errors, nothing else set. CI runs those workflows, so their combinations
# are not built twice.
presets_building_combinations() {
    local preset generator said option value
    [ -z "${CXX:-}" ] && [ "$(realpath "$(command -v c++)")" = "$(realpath "$(command -v g++)")" ] || return 0
    while IFS=$'\t' read -r preset generator; do
        [ "$generator" = "Unix Makefiles" ] || continue
        said=$(cd "$source" && cmake --preset "$preset" -N) || continue
        ! grep -q 'Preset environment variables' <<<"$said" || continue
        said=$(sed -n 's/^  \([A-Z_]*\)="\(.*\)"$/-D\1=\2/p' <<<"$said")
        if ! grep -q -x -e '-DCMAKE_BUILD_TYPE=Release' <<<"$said" || ! grep -q -x -e '-DCMAKE_CXX_COMPILER=g++' <<<"$said" ||
            ! grep -q -x -e '-DCMAKE_COMPILE_WARNING_AS_ERROR=ON' <<<"$said"; then
            continue
        fi
        said=$(grep -v -e '^-DCMAKE_BUILD_TYPE=' -e '^-DCMAKE_CXX_COMPILER=' -e '^-DCMAKE_COMPILE_WARNING_AS_ERROR=' <<<"$said")
        # Every variable left is an option; those it does not set keep their defaults.
        for option in $options; do
            grep -q -e "^-D$option=" <<<"$said" && continue
            value=$(awk -v option="$option" '$1 == option { print $2 }' <<<"$defaults")
            said+=$'\n'"-D$option=$value"
        done
        echo "$preset $(grep . <<<"$said" | LC_ALL=C sort | paste -sd' ')"
    done < <(cmake -DPRINT=configures -P "$source/cmake/presets.cmake" | cut -f1,3)
}

built_by_presets=$(presets_building_combinations)
mapfile -t all < <(combinations)
pids=()
for combination in "${all[@]}"; do
    sorted=$(tr ' ' '\n' <<<"$combination" | LC_ALL=C sort | paste -sd' ')
    preset=$(awk -v c="$sorted" '{ p = $1; sub(/^[^ ]+ /, "") } $0 == c { print p; exit }' <<<"$built_by_presets")
    if [ -n "$preset" ]; then
        echo "$combination: built and tested by the workflow preset $preset (cmake --workflow --preset $preset)"
        continue
    fi
    check_combination "$combination" &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done
[ "$failed" -eq 0 ] || { echo "not every combination of the options passes" >&2; exit 1; }
echo "all ${#all[@]} combinations of the options configure, build and pass: ${#pids[@]} here, the rest in their workflow presets"
