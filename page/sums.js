// The page: each program's button runs it in a worker (sums-worker.js),
// which sends back what it prints, shown as a terminal shows it, and the
// status it exits with; below, the distribution of the sum of three values,
// the sums that the census counts marked.
'use strict';

// The question the programs answer, as the page draws it.
const largest_value = 255;
const threshold = 300;

// How many of the 256 × 256 × 256 triples have each sum, 0 to 765.
function triples_by_sum() {
    const values = largest_value + 1;
    let counts = [1];
    for (let component = 0; component < 3; ++component) {
        const next = new Array(counts.length + largest_value).fill(0);
        counts.forEach((count, sum) => {
            for (let value = 0; value < values; ++value) {
                next[sum + value] += count;
            }
        });
        counts = next;
    }
    return counts;
}

// The top of the count scale, and its step: round numbers, the top a tenth
// or more above the tallest count, so that the peak stands clear of the frame.
function count_scale(tallest) {
    const step = 10 ** Math.floor(Math.log10(tallest));
    return { top: Math.ceil((tallest * 1.1) / step) * step, step };
}

// An area under the counts from sum `from` to sum `to`, as an SVG path.
function area(counts, from, to, height, top) {
    const y = (count) => (height - (count / top) * height).toFixed(2);
    let path = `M ${from} ${height}`;
    for (let sum = from; sum <= to; ++sum) {
        path += ` L ${sum} ${y(counts[sum])} L ${sum + 1} ${y(counts[sum])}`;
    }
    return `${path} L ${to + 1} ${height} Z`;
}

function draw_distribution() {
    const counts = triples_by_sum();
    const marked = counts.filter((count, sum) => sum > threshold).reduce((a, b) => a + b, 0);
    const all = counts.reduce((a, b) => a + b, 0);
    const tallest = Math.max(...counts);
    const { top, step } = count_scale(tallest);
    const height = 200;
    const plot = document.getElementById('plot');
    plot.querySelector('.unmarked').setAttribute('d', area(counts, 0, threshold, height, top));
    plot.querySelector('.marked').setAttribute('d', area(counts, threshold + 1, counts.length - 1, height, top));
    plot.dataset.markedTotal = String(marked);
    const format = (n) => n.toLocaleString('en');
    // The count scale: a line across the plot at each step, its count beside it.
    const grid = plot.querySelector('.grid');
    const scale = document.getElementById('counts');
    for (let count = 0; count <= top; count += step) {
        const y = height - (count / top) * height;
        const line = document.createElementNS('http://www.w3.org/2000/svg', 'line');
        Object.entries({ x1: 0, x2: counts.length, y1: y, y2: y, 'vector-effect': 'non-scaling-stroke' })
            .forEach(([name, value]) => line.setAttribute(name, String(value)));
        grid.append(line);
        const label = document.createElement('span');
        label.style.top = `${(100 * (top - count)) / top}%`;
        label.textContent = format(count);
        scale.append(label);
    }
    document.getElementById('plot-total').textContent =
        `Marked, the sums above ${threshold}: ${format(marked)} of ${format(all)} triples ` +
        `(${(marked / all).toFixed(6)}). The most likely sums have ${format(tallest)} triples each.`;
}

const serve_command = 'python3 -m http.server --bind 127.0.0.1 --directory page 8000';

function start() {
    const terminal = document.getElementById('terminal');
    const status = document.getElementById('status');
    const buttons = Array.from(document.querySelectorAll('button[data-program]'));
    document.getElementById('app').hidden = false;
    draw_distribution();
    terminal.textContent = 'Loading the programs…';
    // The advice first: what the browser said helps only after it.
    const cannot_load = (why) => {
        terminal.textContent = 'A browser loads these programs only from a web server: in the folder ' +
            `that unpacking made, run\n\n    ${serve_command}\n\nand open http://127.0.0.1:8000/ there. ` +
            `Here the programs did not load: ${why}`;
    };
    let worker;
    try {
        worker = new Worker('sums-worker.js');
    } catch (error) {
        cannot_load(error.message);
        return;
    }
    worker.onerror = (event) => {
        event.preventDefault();
        cannot_load(event.message || 'its worker did not start');
    };
    let running = null;
    worker.onmessage = ({ data }) => {
        if (data.failed !== undefined) {
            cannot_load(data.failed);
        } else if (data.ready) {
            terminal.textContent = 'Press a program to run it.';
            buttons.forEach((each) => { each.disabled = false; });
            document.body.dataset.ready = 'yes';
        } else if (data.text !== undefined) {
            terminal.textContent += data.text;
        } else if (data.ended) {
            finish(data.ended);
        }
    };
    const finish = (result) => {
        if (result.why === undefined) {
            status.textContent = `exit status ${result.status}`;
            status.dataset.exitStatus = String(result.status);
        } else {
            terminal.textContent += `${result.why}\n`;
            status.textContent = 'no exit status';
            status.dataset.exitStatus = 'none';
        }
        buttons.forEach((each) => { each.disabled = false; });
        // A disabled button loses the keyboard's focus: the one pressed
        // gets it back, unless the reader has moved on.
        if (document.activeElement === document.body || document.activeElement === running) {
            running.focus();
        }
        running = null;
    };
    for (const button of buttons) {
        button.addEventListener('click', () => {
            if (running) {
                return;
            }
            running = button;
            const name = button.dataset.program;
            buttons.forEach((each) => { each.disabled = true; });
            terminal.textContent = `$ ${name}\n`;
            status.textContent = 'running…';
            delete status.dataset.exitStatus;
            worker.postMessage({ run: name });
        });
    }
    worker.postMessage({ load: buttons.map((button) => button.dataset.program) });
}

start();
