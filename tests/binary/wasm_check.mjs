// A WebAssembly program's contract with its runtime is what it imports and
// exports: it imports exactly the WASI functions named, and exports only
// what a WASI command must, its memory and _start.
//   node wasm_check.mjs PROGRAM.wasm MODULE.FUNCTION...
// Prints each departure on a line of its own and fails; passes quietly
// but for one line saying what it checked.
import { readFileSync } from 'node:fs';

const [program, ...wanted] = process.argv.slice(2);
const wanted_exports = ['_start', 'memory'];

let module;
try {
    module = new WebAssembly.Module(readFileSync(program));
} catch (error) {
    console.log(`${program} is no WebAssembly module: ${error.message}`);
    process.exit(1);
}
const imports = WebAssembly.Module.imports(module).map(({ module: from, name, kind }) =>
    kind === 'function' ? `${from}.${name}` : `${from}.${name} (a ${kind})`);
const exports = WebAssembly.Module.exports(module).map(({ name }) => name);

const problems = [];
for (const name of imports.filter((name) => !wanted.includes(name))) {
    problems.push(`${program} imports ${name}, which the programs do not need`);
}
for (const name of wanted.filter((name) => !imports.includes(name))) {
    problems.push(`${program} does not import ${name}, which the programs need`);
}
for (const name of exports.filter((name) => !wanted_exports.includes(name))) {
    problems.push(`${program} exports ${name}, which no WASI runtime needs`);
}
for (const name of wanted_exports.filter((name) => !exports.includes(name))) {
    problems.push(`${program} does not export ${name}, which a WASI command must`);
}
for (const problem of problems) {
    console.log(problem);
}
if (problems.length > 0) {
    process.exit(1);
}
console.log(`${program} imports ${imports.join(', ')} and exports ${exports.join(', ')}`);
