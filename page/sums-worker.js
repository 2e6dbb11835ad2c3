// Runs the two WebAssembly programs off the page's thread, so that the page
// scrolls and answers while one runs: just the WASI (preview 1) functions
// they import, each write sent to the page as text, then how the program
// ended. The page sends {load: [names]}, then {run: name} for each run.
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

// The WASI functions for one run, sending what the program prints to `show`.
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

// Runs `module` to its end: its exit status, or why it has none.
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

const modules = new Map();

self.onmessage = async ({ data }) => {
    if (data.load) {
        try {
            for (const name of data.load) {
                modules.set(name, await load(name));
            }
            self.postMessage({ ready: true });
        } catch (error) {
            self.postMessage({ failed: error.message });
        }
        return;
    }
    const result = await run(data.run, modules.get(data.run), (text) => self.postMessage({ text }));
    self.postMessage({ ended: result });
};
