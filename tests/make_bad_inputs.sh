#!/usr/bin/env bash
# Makes the known-bad inputs that are made from what the build made, one
# fault each, for the checks to reject:
#   make_bad_inputs.sh trees BUILD CONFIG PROGRAMS COMPONENTS DEST SILENT FAILING OTHER BAD_PAGE
#       installed trees in DEST: missing (no share/doc/sums/copyright),
#       extra (a stray file), not-executable, silent, failing and
#       other-output (bin/sumcensus not executable, or replaced by the
#       program SILENT that prints nothing, FAILING that fails, or OTHER
#       that prints something else) and bad-page (its page replaced by
#       BAD_PAGE, compressed). Those whose fault is in sumcensus hold no
#       sumsample, which is slow under an emulator.
#   make_bad_inputs.sh deb DEB OUTPUT KIND [PROGRAM]
#       the package DEB with one fault, KIND: as-is (DEB is a package's
#       tree, built as it stands, as the careless fixture), priority-extra,
#       sentence-synopsis, depends-more, example-maintainer (at an address
#       that exists in no mail system), installed-size-off, unfortified
#       (its sumsample replaced by PROGRAM), or undated-members (its ar
#       members dated 1970, as GNU ar's deterministic mode dates them)
#   make_bad_inputs.sh source-archive ARCHIVE OUTPUT PATH TEXT
#       the source archive ARCHIVE with TEXT in the file PATH (from the
#       archive's root), new or replaced
set -euo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
mode=$1
shift

# Installs BUILD's components (comma-separated) of CONFIG into each tree,
# a component at a time, so that its install_manifest.txt stays as it is.
trees() {
    local build=$1 config=$2 programs=$3 components=$4 dest=$5 silent=$6 failing=$7 other=$8 bad_page=$9
    local kind component census sampler configuration=()
    [ -z "$config" ] || configuration=(--config "$config")
    census=$(cd "$programs" && echo sumcensus*)
    sampler=$(cd "$programs" && echo sumsample*)
    rm -rf "$dest"
    for kind in missing extra not-executable silent failing other-output bad-page; do
        for component in ${components//,/ }; do
            cmake --install "$build" "${configuration[@]}" --prefix "$dest/$kind" --component "$component" >/dev/null
        done
    done
    for kind in not-executable silent failing other-output bad-page; do
        rm "$dest/$kind/bin/$sampler"
    done
    rm "$dest/missing/share/doc/sums/copyright"
    echo "left behind" >"$dest/extra/share/doc/sums/stray.txt"
    chmod a-x "$dest/not-executable/bin/$census"
    cp "$silent" "$dest/silent/bin/$census"
    cp "$failing" "$dest/failing/bin/$census"
    cp "$other" "$dest/other-output/bin/$census"
    gzip -n -c "$bad_page" >"$dest/bad-page/share/man/man1/sumcensus.1.gz"
}

deb() {
    local deb=$1 output=$2 kind=$3 program=${4:-} tree
    mkdir -p "$(dirname "$output")"
    if [ "$kind" = as-is ]; then
        dpkg-deb --root-owner-group --build "$deb" "$output" >/dev/null
        return
    fi
    tree=$(mktemp -d)
    trap 'rm -rf "$tree"' RETURN
    if [ "$kind" = undated-members ]; then
        local members
        members=$(ar t "$deb")
        (cd "$tree" && ar x "$deb") && rm -f "$output"
        # shellcheck disable=SC2086 # the members' names are words
        (cd "$tree" && ar rcD "$output" $members)
        return
    fi
    dpkg-deb -R "$deb" "$tree/root"
    local control=$tree/root/DEBIAN/control
    case $kind in
    priority-extra) sed -i 's/^Priority: .*/Priority: extra/' "$control" ;;
    sentence-synopsis) sed -i '/^Description: /s/$/./' "$control" ;;
    depends-more) sed -i '/^Depends: /s/$/, libstdc++6/' "$control" ;;
    example-maintainer) sed -i 's/^Maintainer: .*/Maintainer: The sums authors <maintainers@sums.example>/' "$control" ;;
    installed-size-off) sed -i 's/^Installed-Size: .*/Installed-Size: 68/' "$control" ;;
    unfortified)
        install -m 0755 "$program" "$tree/root/usr/bin/sumsample"
        (cd "$tree/root" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum >DEBIAN/md5sums)
        ;;
    *) echo "make_bad_inputs.sh: no fault $kind for a package" >&2; return 2 ;;
    esac
    dpkg-deb --root-owner-group --build "$tree/root" "$output" >/dev/null
}

source_archive() {
    local archive=$1 output=$2 path=$3 text=$4 work
    mkdir -p "$(dirname "$output")"
    work=$(mktemp -d)
    trap 'rm -rf "$work"' RETURN
    tar -xzf "$archive" -C "$work"
    mkdir -p "$(dirname "$work/$path")"
    printf '%s\n' "$text" >"$work/$path"
    # Files alone, as the real archive holds.
    (cd "$work" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) | tar -czf "$output" -C "$work" --no-recursion -T -
}

case $mode in
trees) trees "$@" ;;
deb) deb "$@" ;;
source-archive) source_archive "$@" ;;
*) echo "make_bad_inputs.sh: no mode $mode" >&2; exit 2 ;;
esac
