#!/usr/bin/env bash
# Runs the commands an archive's INSTALL gives, as it gives them, in the
# directory the archive was unpacked into:
#   install_text_check.sh node DIR INSTALL SAMPLER_REPORT CENSUS_REPORT
#       each Node.js command, run in DIR (what unpacking made), prints the
#       exact report of the program it names and exits with 0
#   install_text_check.sh unix DIR INSTALL WORKDIR
#       every command, in order, from the directory holding DIR, with sudo
#       dropped and /usr/local moved to a scratch prefix that holds what
#       Debian's base-files puts there (bin, share/man): each succeeds, the
#       PATH and MANPATH it sets find the programs and their manuals, and the
#       prefix ends as it began
#   install_text_check.sh windows DIR INSTALL SAMPLER_REPORT CENSUS_REPORT EMULATOR...
#       every command, one after another in one Command Prompt (cmd, run by
#       EMULATOR), from the folder holding DIR: each names its program with
#       backslashes, as Windows needs, and they succeed and print both
#       programs' reports
set -uo pipefail
export LC_ALL=C # text is read byte for byte, whatever the user's locale

check_node() {
    local dir=$1 install=$2 command program out status=0
    declare -A report=([sumsample]=$3 [sumcensus]=$4)
    mapfile -t commands < <(sed -n 's/^    \(node .*\)$/\1/p' "$install")
    [ ${#commands[@]} -gt 0 ] || { echo "$install gives no node command"; return 1; }
    for command in "${commands[@]}"; do
        program=$(grep -o 'sum[a-z]*\.wasm' <<<"$command" | head -n 1)
        program=${program%.wasm}
        out=$(cd "$dir" && eval "$command" 2>&1) || { echo "\`$command\` failed: $out"; status=1; continue; }
        if [ "$out" != "${report[$program]:-}" ]; then
            echo "\`$command\` printed other than ${program:-a program}'s report: $out"
            status=1
            continue
        fi
        echo "\`$command\` printed ${program}'s report"
    done
    return "$status"
}

check_unix() {
    local dir=$1 install=$2 work=$3 prefix before after command code
    prefix=$work/prefix
    rm -rf "$work"
    mkdir -p "$prefix/bin" "$prefix/share/man"
    before=$(cd "$prefix" && find . | LC_ALL=C sort)
    # The prefix goes into the commands quoted, as a path with a space must.
    printf -v quoted '%q' "$prefix"
    mapfile -t commands < <(sed -n 's/^    \([a-z].*\)$/\1/p' "$install" | sed 's|^sudo ||')
    [ ${#commands[@]} -gt 0 ] || { echo "$install gives no command"; return 1; }
    commands=("${commands[@]//\/usr\/local/"$quoted"}")
    # One shell for all, as a user types them one after another.
    (
        cd "$(dirname "$dir")" || exit 1
        export MANPAGER=cat
        for command in "${commands[@]}"; do
            eval "$command" >/dev/null 2>"$work/stderr" ||
                { code=$?; echo "INSTALL's \`$command\` failed (status $code): $(cat "$work/stderr")"; exit 1; }
        done
        [ "$(command -v sumsample)" = "$PWD/bin/sumsample" ] ||
            { echo "with INSTALL's PATH, sumsample is not $PWD/bin/sumsample"; exit 1; }
        # man-db would find the page from PATH alone; other man programs
        # need MANPATH.
        [[ ":${MANPATH:-}:" == *":$PWD/share/man:"* ]] ||
            { echo "INSTALL's commands set no MANPATH with $PWD/share/man"; exit 1; }
        [ "$(man -w sumsample 2>/dev/null)" = "$PWD/share/man/man1/sumsample.1.gz" ] ||
            { echo "with INSTALL's MANPATH, man finds no sumsample page in $PWD/share/man"; exit 1; }
    ) || return 1
    after=$(cd "$prefix" && find . | LC_ALL=C sort)
    if [ "$before" != "$after" ]; then
        echo "INSTALL's commands left the prefix other than they found it:"
        diff <(echo "$before") <(echo "$after")
        return 1
    fi
    echo "INSTALL's ${#commands[@]} commands ran, found the programs and manuals, and left the prefix as it was"
}

check_windows() {
    local dir=$1 install=$2 expected="$3"$'\n'"$4" joined out command
    shift 4
    mapfile -t commands < <(tr -d '\r' <"$install" | sed -n 's/^    \([^ ].*\)$/\1/p')
    [ ${#commands[@]} -gt 0 ] || { echo "$install gives no command"; return 1; }
    # wine's cmd runs bin/x.exe, but Windows' reads bin as the command and
    # /x.exe as a switch to it.
    for command in "${commands[@]}"; do
        if [[ ${command%% *} == */* ]]; then
            echo "INSTALL's \`$command\` names its program with /, which a Command Prompt on Windows takes for a switch"
            return 1
        fi
    done
    joined=$(printf ' && %s' "${commands[@]}")
    joined=${joined# && }
    out=$(cd "$(dirname "$dir")" && "$@" cmd /c "$joined" 2>&1) ||
        { echo "INSTALL's commands failed in a Command Prompt: $(tr -d '\r' <<<"$out")"; return 1; }
    out=$(tr -d '\r' <<<"$out")
    [ "$out" = "$expected" ] || { echo "INSTALL's commands printed other than both reports: $out"; return 1; }
    echo "INSTALL's ${#commands[@]} commands ran in a Command Prompt and printed both reports"
}

mode=$1
shift
case $mode in
node) check_node "$@" ;;
unix) check_unix "$@" ;;
windows) check_windows "$@" ;;
*) echo "install_text_check.sh: no mode $mode" >&2; exit 2 ;;
esac
