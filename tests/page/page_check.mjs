// The page as a visitor meets it, in headless Chromium driven through its
// DevTools protocol: served on the loopback address, each program's button
// pressed, and what the page then shows read back and compared.
//   node page_check.mjs PAGE_DIR SCREENSHOTS PROGRAM SHOWN STATUS [PROGRAM SHOWN STATUS]...
// SHOWN is the terminal's text after the program ran, STATUS its exit
// status as the page shows it ("none" where it did not run). While a
// program runs, no task holds the page's thread for 50 ms or more; after,
// its button has the keyboard's focus back, and the status line took no
// room it did not hold from the start. The plot's marked triples are the
// count sumcensus printed; it has a scale for its counts, whose top stands
// above its peak, and a legend naming the marked part's colour. The page
// asks for nothing that is not there (an icon, say), says with scripts off
// what it needs and shows nothing that only its scripts make work, and
// opened from the file system gives the command that serves it before what
// the browser said. On a phone-sized screen
// nothing may reach past the screen's width; a screenshot of each size
// goes to SCREENSHOTS-phone.png and SCREENSHOTS-desktop.png.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const [page_dir, screenshots, ...cases] = process.argv.slice(2);
const browser = process.env.SUMS_CHROMIUM || 'chromium';
// How long a program may take, in the slowest emulated build.
const run_seconds = Number(process.env.SUMS_PAGE_SECONDS || 120);
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };

function fail(message) {
    console.log(message);
    process.exitCode = 1;
}

// What the page asked for that is not there.
const not_found = new Set();

// Serves the page's directory, and nothing outside it.
function serve(dir) {
    const server = createServer((request, response) => {
        const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
        const file = join(dir, path.endsWith('/') ? `${path}index.html` : path);
        try {
            const body = readFileSync(file);
            response.writeHead(200, { 'content-type': types[extname(file)] || 'application/octet-stream' });
            response.end(body);
        } catch {
            not_found.add(path);
            response.writeHead(404);
            response.end();
        }
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The DevTools protocol over the pipe Chromium reads on descriptor 3 and
// writes on 4: one JSON message each, ended by a NUL.
function devtools(chromium) {
    let next_id = 0;
    let pending = '';
    const waiting = new Map();
    chromium.stdio[4].on('data', (chunk) => {
        pending += chunk.toString();
        let end;
        while ((end = pending.indexOf('\0')) >= 0) {
            const message = JSON.parse(pending.slice(0, end));
            pending = pending.slice(end + 1);
            const call = waiting.get(message.id);
            if (call) {
                waiting.delete(message.id);
                if (message.error) {
                    call.reject(new Error(`${call.method}: ${message.error.message}`));
                } else {
                    call.resolve(message.result);
                }
            }
        }
    });
    return (method, params = {}, sessionId = undefined) => new Promise((resolve, reject) => {
        const id = ++next_id;
        waiting.set(id, { resolve, reject, method });
        chromium.stdio[3].write(`${JSON.stringify({ id, method, params, sessionId })}\0`);
    });
}

// With scripts off, the page says what it needs, and promises nothing that
// only its scripts would keep.
function check_without_scripts(dir) {
    const html = readFileSync(join(dir, 'index.html'), 'utf8').replace(/<script[\s\S]*?<\/script>/g, '');
    const noscript = /<noscript>([\s\S]*?)<\/noscript>/.exec(html);
    if (!noscript || noscript[1].replace(/<[^>]*>/g, '').trim() === '') {
        fail('with scripts off, the page does not say what it needs: it has no <noscript> text');
    }
    const shown = html.replace(/<noscript>[\s\S]*?<\/noscript>/g, '');
    if (/Loading/.test(shown)) {
        fail('with scripts off, the page says it is loading, which it never ends');
    }
}

// What the page shows of its controls, terminal, status line and plot.
const shown_without_scripts = `Array.from(document.querySelectorAll('button, pre, #status, svg, .legend'))
    .filter((element) => element.getClientRects().length > 0)
    .map((element) => element.id ? '#' + element.id : element.tagName.toLowerCase())`;

// The plot as a reader reads it: a scale for its counts that reaches above
// its peak, the peak clear of the frame's top, and a legend whose swatch
// has the marked part's colour.
async function check_plot(evaluate) {
    const plot = await evaluate(`(() => {
        const plot = document.getElementById('plot');
        const marked = plot?.querySelector('.marked');
        const parts = Array.from(plot?.querySelectorAll('path') || []);
        const peak = Math.min(...parts.map((path) => path.getBBox().y));
        const scale = Array.from(document.querySelectorAll('figure .counts span'))
            .map((label) => Number(label.textContent.replace(/,/g, '')));
        const swatch = document.querySelector('figure .legend .marked');
        return {
            height: plot?.viewBox.baseVal.height,
            peak,
            scale,
            marked_colour: marked && getComputedStyle(marked).fill,
            swatch_colour: swatch && getComputedStyle(swatch).backgroundColor,
            swatch_text: swatch?.parentElement?.textContent.trim() || '',
        };
    })()`);
    if (plot.scale.length < 2) {
        fail('the plot has no scale for its counts');
    } else if (plot.peak < plot.height * 0.05) {
        fail(`the plot's peak reaches ${plot.peak.toFixed(1)} of ${plot.height} from its frame's top, touching it`);
    }
    if (!plot.swatch_colour || plot.swatch_colour !== plot.marked_colour || plot.swatch_text === '') {
        fail(`no legend names the marked part's colour, ${plot.marked_colour}`);
    }
    if (plot.scale.length >= 2 && plot.swatch_colour === plot.marked_colour) {
        console.log(`the plot's scale runs from ${plot.scale[0]} to ${plot.scale.at(-1)}, and its legend names the marked part`);
    }
}

// Tasks of 50 ms or more on the page's thread, as the page's own observer
// records them from its start.
const long_task_observer = `window.sums_long_tasks = [];
    new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) window.sums_long_tasks.push(Math.round(entry.duration));
    }).observe({ type: 'longtask', buffered: true });`;

// A timer that keeps nothing waiting once the check is done.
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms).unref());

async function check() {
    check_without_scripts(page_dir);
    const server = await serve(page_dir);
    const profile = mkdtempSync(join(tmpdir(), 'sums-chromium-'));
    // Chromium refuses to start as root with its sandbox on.
    const sandbox = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
    const chromium = spawn(browser, ['--headless', '--remote-debugging-pipe', '--disable-gpu',
        '--disable-quic', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`, ...sandbox,
        'about:blank'], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    let browser_errors = '';
    chromium.stderr.on('data', (chunk) => { browser_errors += chunk; });
    const started = new Promise((resolve, reject) => {
        chromium.on('error', reject);
        chromium.on('spawn', resolve);
    });
    try {
        await started;
    } catch (error) {
        server.close();
        rmSync(profile, { recursive: true, force: true });
        throw new Error(`${browser} did not start: ${error.message}`);
    }
    const send = devtools(chromium);
    try {
        const { port } = server.address();
        const { targetId } = await send('Target.createTarget', { url: 'about:blank' });
        const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
        const call = (method, params) => send(method, params, sessionId);
        const evaluate = async (expression) =>
            (await call('Runtime.evaluate', { expression, returnByValue: true })).result.value;
        // A program that runs holds the page's thread, and with it every
        // call that evaluates there: each wait ends at its time limit.
        const until = async (expression, what, seconds) => {
            const deadline = Date.now() + seconds * 1000;
            while (Date.now() < deadline) {
                const left = sleep(deadline - Date.now()).then(() => false);
                if (await Promise.race([evaluate(expression), left])) {
                    return true;
                }
                await sleep(100);
            }
            fail(`the page did not ${what} within ${seconds} s`);
            return false;
        };
        await call('Page.enable');
        await call('Page.addScriptToEvaluateOnNewDocument', { source: long_task_observer });
        await call('Page.navigate', { url: `http://127.0.0.1:${port}/` });
        if (!await until("document.body && document.body.dataset.ready === 'yes'", 'load its programs', 30)) {
            console.log(`it shows: ${await evaluate("document.getElementById('terminal')?.textContent")}`);
            return;
        }
        const status_height = "document.getElementById('status').getBoundingClientRect().height";
        const height_before = await evaluate(status_height);
        let census_count = null;
        for (let i = 0; i < cases.length; i += 3) {
            const [program, shown, status] = cases.slice(i, i + 3);
            const button = `document.querySelector('button[data-program="${program}"]')`;
            if (!await evaluate(`${button} !== null`)) {
                fail(`the page has no button for ${program}`);
                continue;
            }
            await evaluate('window.sums_long_tasks = []');
            // A browser moves the focus off a disabled button at its next
            // rendering, which a quick run may beat: the check moves it at
            // once, so that what it sees after the run is the page's doing.
            await evaluate(`${button}.focus(); ${button}.click(); if (${button}.disabled) ${button}.blur()`);
            if (!await until("document.getElementById('status').dataset.exitStatus !== undefined",
                `show how ${program} ended`, run_seconds)) {
                return;
            }
            // The observer hears of a task once it has ended.
            await sleep(200);
            const long_tasks = await evaluate('window.sums_long_tasks');
            if (long_tasks.length > 0) {
                fail(`while ${program} ran, tasks held the page's thread for ${long_tasks.join(', ')} ms ` +
                    '(a task of 50 ms or more)');
            }
            if (!await evaluate(`document.activeElement === ${button}`)) {
                fail(`after ${program} ran, the keyboard's focus is on ` +
                    `${await evaluate('document.activeElement.tagName')}, not on its button`);
            }
            const height_after = await evaluate(status_height);
            if (height_after !== height_before) {
                fail(`the status line was ${height_before} pixels high before ${program} ran and ` +
                    `${height_after} after: the text below it moved`);
            }
            const terminal = await evaluate("document.getElementById('terminal').textContent");
            const exit_status = await evaluate("document.getElementById('status').dataset.exitStatus");
            const status_text = await evaluate("document.getElementById('status').textContent");
            if (terminal !== shown) {
                fail(`the page showed for ${program}:\n${terminal}\nnot:\n${shown}`);
            }
            if (exit_status !== status) {
                fail(`the page gave ${program}'s exit status as ${exit_status} (${status_text}), not ${status}`);
            }
            if (terminal === shown && exit_status === status) {
                console.log(`${program}: the page showed its exact output and "${status_text}"`);
            }
            const counted = /^Valid sums: ([0-9]+)$/m.exec(terminal);
            if (program === 'sumcensus' && counted) {
                census_count = counted[1];
            }
        }
        // The plot's marked part, against what the census printed here.
        if (census_count !== null) {
            const marked = await evaluate("document.getElementById('plot')?.dataset.markedTotal");
            if (marked !== census_count) {
                fail(`the plot marks ${marked} triples, not the ${census_count} that sumcensus printed`);
            } else {
                console.log(`the plot marks ${marked} triples, as many as sumcensus counted`);
            }
        }
        await check_plot(evaluate);
        for (const path of not_found) {
            fail(`the page asked for ${path}, which is not there`);
        }
        // A phone's screen, then a desktop's: nothing wider than the screen.
        const sizes = [['phone', 390, 844, true], ['desktop', 1280, 900, false]];
        for (const [name, width, height, mobile] of sizes) {
            await call('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile });
            await sleep(200);
            // A phone zooms out to fit a page wider than its screen, so
            // the page's width is measured against the screen's own.
            const overflow = await evaluate(`document.documentElement.scrollWidth - ${width}`);
            if (overflow > 0) {
                fail(`on a ${name}'s screen, ${width} pixels wide, the page reaches ${overflow} pixels past it`);
            }
            const { data } = await call('Page.captureScreenshot', { format: 'png', captureBeyondViewport: true });
            writeFileSync(`${screenshots}-${name}.png`, Buffer.from(data, 'base64'));
            console.log(`screenshot: ${screenshots}-${name}.png`);
        }
        // Opened from the file system, where a browser loads no programs.
        await call('Page.navigate', { url: pathToFileURL(join(resolve(page_dir), 'index.html')).href });
        const unloaded = "document.getElementById('terminal')?.textContent.includes('did not load')";
        if (await until(unloaded, 'say, opened as a file, that it did not load its programs', 30)) {
            const said = await evaluate("document.getElementById('terminal').textContent");
            const command = said.indexOf('python3 -m http.server');
            if (command < 0) {
                fail(`opened as a file, the page does not give the command that serves it:\n${said}`);
            } else if (command > said.indexOf('did not load')) {
                fail(`opened as a file, the page says what the browser said before the command that serves it:\n${said}`);
            }
        }
        // With scripts off, as a reader who turned them off meets it.
        await call('Emulation.setScriptExecutionDisabled', { value: true });
        await call('Page.navigate', { url: `http://127.0.0.1:${port}/` });
        if (await until("document.readyState === 'complete'", 'load with scripts off', 30)) {
            const dead = await evaluate(shown_without_scripts);
            if (dead.length > 0) {
                fail(`with scripts off, the page shows what only its scripts make work: ${dead.join(', ')}`);
            }
        }
    } finally {
        const exited = new Promise((resolve) => chromium.on('exit', resolve));
        await Promise.race([send('Browser.close').catch(() => {}), sleep(5000)]);
        await Promise.race([exited, sleep(5000)]);
        chromium.kill();
        server.close();
        rmSync(profile, { recursive: true, force: true });
    }
    if (process.exitCode && browser_errors.trim()) {
        console.log(`${browser} said:\n${browser_errors.trim().split('\n').slice(-5).join('\n')}`);
    }
}

check().catch((error) => fail(`the page check could not run: ${error.message}`));
