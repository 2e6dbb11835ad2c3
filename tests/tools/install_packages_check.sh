#!/usr/bin/env bash
# CI's installer tells a package of another architecture from this
# machine's: on a machine whose dpkg (FAKE_DPKG's) has musl-dev for amd64
# alone, it counts musl-dev and locales as installed and musl-dev:arm64 as
# missing. Run as CI's own tests run it, it installs nothing.
#   install_packages_check.sh INSTALL_PACKAGES FAKE_DPKG
set -uo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale
installer=$1 fake=$2
failed=0
run() {
    PATH="$fake:$PATH" SUMS_CI_STEPS=/dev/null bash "$installer" "$@" 2>&1
}
for present in musl-dev musl-dev:amd64 locales; do
    out=$(run "$present") || { echo "it counts $present as missing: $out"; failed=1; }
done
if out=$(run musl-dev:arm64); then
    echo "it counts musl-dev:arm64 as installed, where only musl-dev for amd64 is"
    failed=1
elif ! grep -q -F 'missing: musl-dev:arm64' <<<"$out"; then
    echo "it fails on musl-dev:arm64, but says otherwise: $out"
    failed=1
fi
[ "$failed" -eq 0 ] && echo "it tells musl-dev:arm64 from this machine's musl-dev"
exit "$failed"
