#!/bin/sh
# Runs a WebAssembly program under Node.js's WASI, as the suite runs a
# program of another platform under its emulator:
#   sh wasi_run.sh PROGRAM.wasm [ARGUMENT...]
# A closed standard output stays closed for the program.
runner="$(dirname "$0")/../../packaging/wasi-node.mjs"
if (exec 3>&1) 2>/dev/null; then
    exec node --no-warnings "$runner" "$@"
fi
exec node --no-warnings "$runner" --closed-stdout "$@"
