#!/usr/bin/env bash
# The README's blocks in a copy of a checkout, as its reader runs them.
#   readme_copy_check.sh blocks SOURCE WORKDIR
#       in a copy of SOURCE: blocks 1, 2, 1, and then ctest fails, as no
#       tests are built; the README's install command, before block 2, and
#       its uninstall, after it, leave nothing installed, and remove nothing
#       they did not put down
#   readme_copy_check.sh without-googletest SOURCE WORKDIR REPORT...
#       with GoogleTest hidden, block 1 prints the REPORTs (texts, one after
#       another) and block 2 names libgtest-dev
# Compiler warnings are errors in every build these make.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The README's commands run in its reader's locale; this script reads text
# byte for byte, in the C locale.
readers_locale=(env -u LC_ALL)
[ -z "${LC_ALL+set}" ] || readers_locale=(env "LC_ALL=$LC_ALL")
export LC_ALL=C

# readme_check.sh ARGS..., which runs the README's commands in its reader's locale.
readme() {
    "${readers_locale[@]}" bash "$here/readme_check.sh" "$@"
}

# A copy of the checkout $1 in $2, with warnings as errors cached in build/,
# so that the README's own configure keeps them.
prepare_copy() {
    # The caller's flags stay: the README's blocks run as its reader runs them.
    "${readers_locale[@]}" bash "$here/../harness/other_build.sh" --copy "$2" --configure-only --keep-caller-flags "$1" "$2/build"
}

# The README's install or uninstall command ($1: "cmake --install" or
# "install_manifest.txt"), from the block that uninstalls, run as its user
# would, into the prefix $2.
install_command() {
    local n=1 text command=""
    while text=$(readme block "$n" README.md) && [ -n "$text" ]; do
        if grep -q -F install_manifest.txt <<<"$text"; then
            command=$(grep -m 1 -F -e "$1" <<<"$text")
            break
        fi
        n=$((n + 1))
    done
    [ -n "$command" ] || { echo "README.md has no install block with $1" >&2; return 1; }
    # The prefix goes in quoted, as a path with a space must.
    printf -v quoted '%q' "$2"
    command=${command//sudo /}
    command=${command//\/usr\/local/"$quoted"}
    echo "+ $command"
    "${readers_locale[@]}" bash -euo pipefail -c "$command"
}

check_blocks() {
    local copy=$2/sums out=$2/block1.out prefix=$2/prefix left before after
    prepare_copy "$1" "$copy"
    cd "$copy"
    readme run 1 "$out"
    readme shown README.md "$out"
    rm -rf "$prefix"
    install_command "cmake --install" "$prefix"
    [ -n "$(find "$prefix" -type f)" ] || { echo "the README's install command installed nothing" >&2; return 1; }
    readme run 2 "$2/block2.out"
    install_command install_manifest.txt "$prefix"
    left=$(find "$prefix" 2>/dev/null || true)
    [ -z "$left" ] || { echo "after block 2, the README's uninstall left: $(tr '\n' ' ' <<<"$left")" >&2; return 1; }
    echo "install, block 2 and uninstall leave nothing installed, not even a directory"
    # A prefix whose directories were there before keeps them, and no more.
    mkdir -p "$prefix/bin" "$prefix/share/man/man1" "$prefix/share/doc"
    before=$(cd "$prefix" && find . | LC_ALL=C sort)
    install_command "cmake --install" "$prefix"
    install_command install_manifest.txt "$prefix"
    after=""
    if [ -d "$prefix" ]; then
        after=$(cd "$prefix" && find . | LC_ALL=C sort)
    fi
    [ "$before" = "$after" ] ||
        { echo "on a prefix whose directories were there, the README's uninstall left it otherwise: $(tr '\n' ' ' <<<"$after")" >&2; return 1; }
    echo "on a prefix whose directories were there, install and uninstall leave it as it was"
    # A file that something else put in a directory the install made stays.
    rm -rf "$prefix"
    install_command "cmake --install" "$prefix"
    added=$(dirname "$(head -n 1 build/install_manifest.txt)")/put-there-later
    echo "another program's file" >"$added"
    install_command install_manifest.txt "$prefix"
    [ -f "$added" ] ||
        { echo "the README's uninstall removed $added, which the install did not put there" >&2; return 1; }
    rm -rf "$prefix"
    echo "a file put in an installed directory after the install survives the uninstall"
    readme run 1 "$out"
    readme shown README.md "$out"
    # The test binaries from block 2 are still there, but must not be run.
    if ctest --test-dir build --output-on-failure >"$2/ctest.out" 2>&1; then
        cat "$2/ctest.out"
        echo "ctest passed in a build configured without tests" >&2
        return 1
    fi
    grep -q BUILD_TESTING "$2/ctest.out" || { cat "$2/ctest.out"; echo "ctest failed for another reason" >&2; return 1; }
    echo "ctest in a build without tests fails, saying so"
}

check_without_googletest() {
    local source=$1 work=$2 copy=$2/sums hide=$2/hide-googletest.cmake
    shift 2
    mkdir -p "$work"
    echo 'set(CMAKE_DISABLE_FIND_PACKAGE_GTest ON CACHE BOOL "as on a machine without it")' >"$hide"
    export CMAKE_TOOLCHAIN_FILE=$hide
    prepare_copy "$source" "$copy"
    cd "$copy"
    readme run 1 "$work/block1.out"
    local expected
    expected=$(printf '%s' "$@")
    [ "$(tail -n "$(wc -l <<<"$expected")" "$work/block1.out")" = "$expected" ] ||
        { cat "$work/block1.out"; echo "block 1 did not end with both reports" >&2; return 1; }
    echo "block 1 printed both reports"
    if readme run 2 "$work/block2.out" >/dev/null 2>&1; then
        echo "block 2 passed without GoogleTest" >&2
        return 1
    fi
    grep libgtest-dev "$work/block2.out" || { cat "$work/block2.out"; echo "block 2 failed, naming no libgtest-dev" >&2; return 1; }
}

mode=$1
shift
case $mode in
blocks) check_blocks "$1" "$2" ;;
without-googletest) check_without_googletest "$@" ;;
*) echo "readme_copy_check.sh: no mode $mode" >&2; exit 2 ;;
esac
