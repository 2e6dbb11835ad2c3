#!/usr/bin/env bash
# Every combination of the build's options configures, builds and passes:
# SUMS_HARDEN, SUMS_SANITIZE, SUMS_RELEASE_CHECKS and BUILD_TESTING, each
# ON and OFF, in builds of SOURCE side by side under WORKDIR. Each suite
# runs all but the release checks' slow tests, which CI runs in builds of
# their own; a build without tests runs its two programs instead.
#   option_combinations.sh SOURCE WORKDIR
set -euo pipefail
source=$(cd "$1" && pwd) work=$2
release_labels='^(readme|package|source|reproducible|release|lint)$'
mkdir -p "$work"

# Configures, builds and checks the combination $1 (HARDEN,SANITIZE,RELEASE_CHECKS,TESTING).
check_combination() {
    local harden sanitize release testing name build log
    IFS=, read -r harden sanitize release testing <<<"$1"
    name=harden-$harden.sanitize-$sanitize.release-checks-$release.testing-$testing
    build=$work/$name log=$work/$name.log
    rm -rf "$build"
    if ! { cmake -S "$source" -B "$build" -DSUMS_HARDEN="$harden" -DSUMS_SANITIZE="$sanitize" \
        -DSUMS_RELEASE_CHECKS="$release" -DBUILD_TESTING="$testing" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON &&
        cmake --build "$build" -j 2; } >"$log" 2>&1; then
        echo "$name: did not configure and build (see $log)"
        return 1
    fi
    if [ "$testing" = ON ]; then
        ctest --test-dir "$build" -LE "$release_labels" -j 2 --output-on-failure >>"$log" 2>&1 ||
            { echo "$name: its suite failed (see $log)"; return 1; }
    else
        { "$build/sumsample" && "$build/sumcensus"; } >>"$log" 2>&1 ||
            { echo "$name: its programs failed (see $log)"; return 1; }
    fi
    echo "$name: passed"
}

combinations=()
for harden in ON OFF; do
    for sanitize in OFF ON; do
        for release in OFF ON; do
            for testing in ON OFF; do
                combinations+=("$harden,$sanitize,$release,$testing")
            done
        done
    done
done
pids=()
for combination in "${combinations[@]}"; do
    check_combination "$combination" &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done
[ "$failed" -eq 0 ] || { echo "not every combination of the options passes" >&2; exit 1; }
echo "all ${#combinations[@]} combinations of the options configure, build and pass"
