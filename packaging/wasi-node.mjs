// Runs a WASI (preview 1) program under Node.js, as a shell runs a program:
// its arguments, this process's environment and standard streams, and its
// exit status as this process's.
//   node --no-warnings wasi-node.mjs PROGRAM.wasm [ARGUMENT...]
// With --closed-stdout first, the program finds descriptor 1 closed: Node
// opens /dev/null in place of a closed descriptor before any script runs,
// so whoever starts it must say so.
import { readFile } from 'node:fs/promises';
import { WASI } from 'node:wasi';

const errno_badf = 8;

// Every fd_* call on descriptor 1 fails as on a closed descriptor.
function closing_stdout(imports) {
    const closed = {};
    for (const [name, call] of Object.entries(imports)) {
        closed[name] = name.startsWith('fd_')
            ? (fd, ...rest) => (fd === 1 ? errno_badf : call(fd, ...rest))
            : call;
    }
    return closed;
}

let args = process.argv.slice(2);
const stdout_closed = args[0] === '--closed-stdout';
if (stdout_closed) {
    args = args.slice(1);
}
if (args.length === 0) {
    process.stderr.write('usage: node --no-warnings wasi-node.mjs PROGRAM.wasm [ARGUMENT...]\n');
    process.exit(2);
}
const wasi = new WASI({ version: 'preview1', args, env: process.env, returnOnExit: true });
const imports = wasi.getImportObject();
if (stdout_closed) {
    imports.wasi_snapshot_preview1 = closing_stdout(imports.wasi_snapshot_preview1);
}
const module = await WebAssembly.compile(await readFile(args[0]));
const instance = await WebAssembly.instantiate(module, imports);
process.exitCode = wasi.start(instance);
