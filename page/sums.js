// Runs the two WebAssembly programs in the page: just the WASI (preview 1)
// functions they import, with standard output and standard error shown as
// a terminal shows them, and the status a program exits with.
'use strict';

const wasi_module = 'wasi_snapshot_preview1';
const errno = { success: 0, badf: 8, spipe: 70 };
const character_device = 2;
const right_fd_write = 1n << 6n;

// A program's exit, carried out of its call stack.
class program_exit {
    constructor(status) {
        this.status = status;
    }
}

// The WASI functions for one run, writing what the program prints to `show`.
function wasi_functions(memory, show) {
    const open = new Set([0, 1, 2]);
    const decoders = new Map([[1, new TextDecoder()], [2, new TextDecoder()]]);
    const view = () => new DataView(memory().buffer);
    return {
        fd_write(fd, iovs, iovs_count, written) {
            if (!open.has(fd) || !decoders.has(fd)) {
                return errno.badf;
            }
            let total = 0;
            for (let i = 0; i < iovs_count; ++i) {
                const base = view().getUint32(iovs + 8 * i, true);
                const length = view().getUint32(iovs + 8 * i + 4, true);
                const bytes = new Uint8Array(memory().buffer, base, length);
                show(decoders.get(fd).decode(bytes, { stream: true }));
                total += length;
            }
            view().setUint32(written, total, true);
            return errno.success;
        },
        fd_close(fd) {
            return open.delete(fd) ? errno.success : errno.badf;
        },
        fd_seek() {
            // A terminal has no position.
            return errno.spipe;
        },
        fd_fdstat_get(fd, stat) {
            if (!open.has(fd)) {
                return errno.badf;
            }
            // A character device that cannot seek: a terminal, so the C
            // library writes a line at a time, as on one.
            const rights = decoders.has(fd) ? right_fd_write : 0n;
            view().setUint8(stat, character_device);
            view().setUint16(stat + 2, 0, true);
            view().setBigUint64(stat + 8, rights, true);
            view().setBigUint64(stat + 16, 0n, true);
            return errno.success;
        },
        proc_exit(status) {
            throw new program_exit(status);
        },
    };
}

// The functions `module` imports that this page does not provide.
function unprovided_imports(module) {
    const provided = Object.keys(wasi_functions(null, null));
    return WebAssembly.Module.imports(module)
        .filter(({ module: from, name }) => from !== wasi_module || !provided.includes(name))
        .map(({ module: from, name }) => `${from}.${name}`);
}

// Runs `module` to its end: what it printed, and its exit status, or why
// it has none.
async function run(name, module, show) {
    const missing = unprovided_imports(module);
    if (missing.length > 0) {
        return { why: `${name} asks for ${missing.join(', ')}, which this page does not provide` };
    }
    let instance = null;
    const memory = () => instance.exports.memory;
    const imports = { [wasi_module]: wasi_functions(memory, show) };
    instance = await WebAssembly.instantiate(module, imports);
    try {
        instance.exports._start();
    } catch (error) {
        if (error instanceof program_exit) {
            return { status: error.status };
        }
        return { why: `${name} stopped: ${error}` };
    }
    return { status: 0 };
}

async function load(name) {
    const response = await fetch(`${name}.wasm`);
    if (!response.ok) {
        throw new Error(`${response.status} ${response.statusText}`);
    }
    return WebAssembly.compile(await response.arrayBuffer());
}

async function start() {
    const terminal = document.getElementById('terminal');
    const status = document.getElementById('status');
    const buttons = Array.from(document.querySelectorAll('button[data-program]'));
    const modules = new Map();
    try {
        for (const button of buttons) {
            modules.set(button.dataset.program, await load(button.dataset.program));
        }
    } catch (error) {
        terminal.textContent = `The programs did not load (${error.message}). A browser loads ` +
            'them only from a web server: serve this directory, as INSTALL says, and open ' +
            'the page from there.';
        return;
    }
    terminal.textContent = 'Press a program to run it.';
    for (const button of buttons) {
        button.disabled = false;
        button.addEventListener('click', async () => {
            const name = button.dataset.program;
            buttons.forEach((each) => { each.disabled = true; });
            terminal.textContent = `$ ${name}\n`;
            status.textContent = 'running…';
            delete status.dataset.exitStatus;
            // Let the page show that it runs before the program holds it.
            await new Promise((resolve) => setTimeout(resolve, 20));
            const result = await run(name, modules.get(name), (text) => {
                terminal.textContent += text;
            });
            if (result.why === undefined) {
                status.textContent = `exit status ${result.status}`;
                status.dataset.exitStatus = String(result.status);
            } else {
                terminal.textContent += `${result.why}\n`;
                status.textContent = 'no exit status';
                status.dataset.exitStatus = 'none';
            }
            buttons.forEach((each) => { each.disabled = false; });
        });
    }
    document.body.dataset.ready = 'yes';
}

start();
