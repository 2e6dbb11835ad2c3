#!/bin/sh
# Makes known-bad copies of the page in PAGE, each with one fault, in DEST:
#   make_bad_pages.sh PAGE DEST OTHER_IMPORT_PROGRAM ENDLESS_PROGRAM
#   drops-last-line  its write function drops the last line of each write
#   wrong-status     it shows status 1 for a program that ended with 0
#   too-wide         it is wider than a phone's screen
#   no-programs      it has no programs to load
#   asks-another     its sumcensus imports a WASI function the page lacks
#   endless          its sumcensus never ends
#   holds-the-thread a click holds the page's thread for 200 ms
#   loses-focus      a button pressed does not get the focus back
#   status-grows     its status line takes its room only once it shows
#   asks-an-icon     it names no icon, so a browser asks for /favicon.ico
#   says-nothing     with scripts off it says nothing of what it needs
#   hides-command    opened as a file, it does not give the serving command
#   marks-300        its plot marks the sum of 300 too
#   no-scale         its plot has no scale for its counts
#   peak-touches     its plot's peak reaches the top of its frame
#   no-legend        nothing names the marked part's colour
#   shows-dead       with scripts off it shows the controls, terminal and plot
#   advice-last      opened as a file, it says what the browser said first
# Fails where a fault could not be put in, so that no copy stays good.
set -eu
export LC_ALL=C # text is read byte for byte, whatever the user's locale
page=$1 dest=$2 other=$3 endless=$4
rm -rf "$dest"
# A copy of the page for the fault $1, made at its first use.
copy_of() {
    [ -d "$dest/$1" ] && return
    mkdir -p "$dest/$1"
    cp "$page"/* "$dest/$1/"
}
# Replaces, in the copy $1's file $2, the text $3 with $4.
alter() {
    copy_of "$1"
    # shellcheck disable=SC2016 # the script is JavaScript's, not the shell's
    node -e '
        const fs = require("node:fs");
        const [file, from, to] = process.argv.slice(1);
        const text = fs.readFileSync(file, "utf8");
        if (!text.includes(from)) {
            console.error(`make_bad_pages.sh: ${file} has no ${from}`);
            process.exit(1);
        }
        fs.writeFileSync(file, text.replace(from, to));' "$dest/$1/$2" "$3" "$4"
}
alter drops-last-line sums-worker.js 'show(decoders.get(fd).decode(bytes, { stream: true }));' \
    'show(decoders.get(fd).decode(bytes, { stream: true }).replace(/[^\n]*\n$/, ""));'
alter wrong-status sums-worker.js 'return { status: 0 };' 'return { status: 1 };'
alter too-wide index.html '<body>' '<body style="min-width: 40rem">'
alter holds-the-thread index.html '<script src="sums.js">' \
    '<script>addEventListener("click", () => { const end = performance.now() + 200; while (performance.now() < end); }, true);</script><script src="sums.js">'
alter loses-focus sums.js 'running.focus();' ''
alter status-grows index.html ' min-height: 1.5em;' ''
alter asks-an-icon index.html '<link rel="icon" href="data:,">' ''
alter says-nothing index.html '<noscript>' '<!--'
alter says-nothing index.html '</noscript>' '-->'
# shellcheck disable=SC2016 # a JavaScript template's expansion, not the shell's
alter hides-command sums.js '    ${serve_command}' '    a web server'
alter marks-300 sums.js 'sum > threshold' 'sum >= threshold'
alter no-scale sums.js 'scale.append(label);' ''
alter peak-touches sums.js '(tallest * 1.1) / step' 'tallest / step'
alter no-legend index.html '<span class="swatch marked"></span>' ''
alter shows-dead index.html '<div id="app" hidden>' '<div id="app">'
# shellcheck disable=SC2016 # a JavaScript template's expansion, not the shell's
alter advice-last sums.js "terminal.textContent = 'A browser loads" 'terminal.textContent = `The programs did not load (${why}). ` + '"'"'A browser loads'
copy_of no-programs
rm "$dest/no-programs"/*.wasm
copy_of asks-another
cp "$other" "$dest/asks-another/sumcensus.wasm"
copy_of endless
cp "$endless" "$dest/endless/sumcensus.wasm"
