// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar benchmark: the main thread of the game's page while it starts, from Chromium's
// own trace. For each page, each run is a first visit with nothing cached and a repeat visit
// in a new tab after it, at ratio 1 in the desktop's viewport, traced from navigation until
// the live menu is painted and Play pressed at once has painted the board. For each visit it
// prints the five longest main-thread tasks with what each does: the trace's events that
// took most of its time and, where the program was linked with its functions' names
// (--profiling-funcs), where in the program the sampling profiler found it; then, for each
// page and kind of visit, the medians of the longest task, of the total blocking time (each
// task's time beyond 50 ms) and of the tasks over 50 ms until the menu, and of the first two
// until the board. Prints figures; never fails on them.
//
//     node bench/webtrace.mjs RUNS NAME=SITE [NAME=SITE ...]
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';

import { click, startBrowser, Viewport, waitForWindow } from '../harness/web/pagedriver.mjs';
import { serveFolder } from '../harness/webserver.mjs';
import { Board, Menu } from '../harness/web/pagewindows.mjs';
import { median, pageRuns } from './pageruns.mjs';

const { runs, pages: named, elapsed } = pageRuns('bench/webtrace.mjs');

// What Lighthouse and DevTools' performance panel record; the sampling profiler, which
// lengthens the tasks it samples, only where it can name the program's functions.
const categories = ['-*', 'toplevel', 'devtools.timeline', 'disabled-by-default-devtools.timeline',
                    'v8', 'v8.execute', 'v8.wasm', 'disabled-by-default-v8.compile', 'blink',
                    'blink.user_timing', 'loading'];
const profiler = 'disabled-by-default-v8.cpu_profiler';
// A task over 50 ms is a long one, as Lighthouse counts them; each visit prints its five longest.
const LongTask = 50;
const Shown = 5;
// The moment Play is pressed, marked in the trace: the tasks before it are the menu's.
const PlayMark = 'webtrace: Play pressed';

// Whether a .wasm holds the names of its functions: a custom section called "name".
async function namesFunctions(file) {
    const bytes = await readFile(file);
    const leb = (at) => {
        let value = 0;
        for (let shift = 0; ; shift += 7) {
            const byte = bytes[at.offset++];
            value += (byte & 0x7f) * 2 ** shift;
            if (byte < 0x80)
                return value;
        }
    };
    for (const at = { offset: 8 }; at.offset < bytes.length;) {
        const id = bytes[at.offset++];
        const size = leb(at);
        const end = at.offset + size;
        if (id === 0) {
            const length = leb(at);
            if (bytes.toString('latin1', at.offset, at.offset + length) === 'name')
                return true;
        }
        at.offset = end;
    }
    return false;
}

// A trace event's name, with the script, function or URL it names where it has one.
function label(event) {
    const data = event.args?.data ?? event.args?.beginData ?? {};
    const where = data.functionName || data.url || event.args?.fileName || '';
    const file = String(where).split('/').pop().split('?')[0];
    return file ? `${event.name} ${file}` : event.name;
}

// The events of one thread, nested: each complete event ('X', or a 'B' and its 'E') with the
// events inside it as its children.
function nested(events) {
    const spans = [];
    const open = [];
    for (const event of events) {
        if (event.ph === 'X' && event.dur !== undefined) {
            spans.push({ event, start: event.ts, end: event.ts + event.dur, children: [] });
        } else if (event.ph === 'B') {
            open.push(event);
        } else if (event.ph === 'E' && open.length) {
            const begin = open.pop();
            spans.push({ event: begin, start: begin.ts, end: event.ts, children: [] });
        }
    }
    spans.sort((a, b) => a.start - b.start || b.end - a.end);
    const roots = [];
    const stack = [];
    for (const span of spans) {
        while (stack.length && stack.at(-1).end <= span.start)
            stack.pop();
        (stack.length ? stack.at(-1).children : roots).push(span);
        stack.push(span);
    }
    return roots;
}

// Each labelled event's own time inside a span, its children's taken out, in ms.
function selfTimes(span, times = new Map()) {
    const own = span.end - span.start - span.children.reduce((total, child) => total + child.end - child.start, 0);
    const name = label(span.event);
    times.set(name, (times.get(name) ?? 0) + own / 1000);
    for (const child of span.children)
        selfTimes(child, times);
    return times;
}

// The samples of the main thread's profile: the time of each and its chain of functions,
// outermost first, the glue between the page's script and the program left out.
function samples(events) {
    const nodes = new Map();
    const taken = [];
    let time = 0;
    for (const event of events) {
        if (event.name === 'Profile')
            time = event.args.data.startTime;
        if (event.name !== 'ProfileChunk')
            continue;
        const profile = event.args.data.cpuProfile ?? {};
        for (const node of profile.nodes ?? [])
            nodes.set(node.id, node);
        (profile.samples ?? []).forEach((id, i) => {
            time += event.args.data.timeDeltas[i];
            taken.push({ time, id });
        });
    }
    const glue = /^(\(|js-to-wasm|wasm-to-js|invoke_|dynCall)/;
    const chain = (id) => {
        const names = [];
        for (let node = nodes.get(id); node; node = nodes.get(node.parent)) {
            const name = node.callFrame.functionName;
            if (name && !glue.test(name))
                names.unshift(name.replace(/\(.*$/, ''));
        }
        return names;
    };
    return taken.map(({ time, id }) => ({ time, functions: chain(id) }));
}

// Where the samples of a task were, as a tree of calls: from the outermost call, down the
// one call that holds nearly all of them, to where the time splits; then the calls it splits
// into, with their shares of the task, each named down to the one call inside that holds
// most of it: "split: call 40% (… inner call), …"; undefined without samples.
function busiestFunctions(sampled, start, end) {
    const inside = sampled.filter((sample) => sample.time >= start && sample.time < end);
    const root = { count: 0, children: new Map() };
    for (const sample of inside) {
        let node = root;
        ++node.count;
        for (const name of sample.functions) {
            if (!node.children.has(name))
                node.children.set(name, { name, count: 0, children: new Map() });
            node = node.children.get(name);
            ++node.count;
        }
    }
    const largest = (node) => [...node.children.values()].sort((a, b) => b.count - a.count)[0];
    let split = root;
    while (largest(split)?.count >= 0.7 * inside.length)
        split = largest(split);
    const share = (node) => `${(100 * node.count / inside.length).toFixed(0)}%`;
    const parts = [...split.children.values()].sort((a, b) => b.count - a.count)
        .filter((node) => node.count >= 0.05 * inside.length).slice(0, 6).map((node) => {
            let inner = node;
            while (largest(inner)?.count >= 0.6 * node.count)
                inner = largest(inner);
            return `${node.name} ${share(node)}${inner === node ? '' : ` (… ${inner.name})`}`;
        });
    return parts.length ? `${split.name ?? 'the task'}: ${parts.join(', ')}` : undefined;
}

// The page's renderer main thread in a trace: the one that navigated to the address.
function mainThread(trace, address) {
    const start = trace.find((event) => event.name === 'navigationStart'
                                        && event.args?.data?.documentLoaderURL?.startsWith(address)
                                        && event.args.data.isLoadingMainFrame);
    if (!start)
        throw new Error(`the trace holds no navigation to ${address}`);
    // The sampling profiler writes its chunks from a thread of its own, under the id of the
    // profile that the main thread began.
    const profile = trace.find((event) => event.name === 'Profile' && event.pid === start.pid
                                          && event.tid === start.tid)?.id;
    return {
        events: trace.filter((event) => event.pid === start.pid
                                        && (event.tid === start.tid || (event.name === 'ProfileChunk'
                                                                        && event.id === profile))),
        start: start.ts,
    };
}

// The main-thread tasks of a traced visit, each with its start and length in ms from navigation, the
// phase it falls in, and what it does.
function tasksOf(trace, address) {
    const { events, start } = mainThread(trace, address);
    const play = events.find((event) => event.name === PlayMark)?.ts ?? Infinity;
    const sampled = samples(events);
    const tasks = nested(events).filter((span) => span.event.name === 'RunTask' && span.start >= start);
    return tasks.map((task) => ({
        at: (task.start - start) / 1000,
        ms: (task.end - task.start) / 1000,
        phase: task.start < play ? 'menu' : 'board',
        events: [...selfTimes(task)].filter(([name]) => name !== 'RunTask').sort((a, b) => b[1] - a[1])
            .slice(0, 6).filter(([, ms]) => ms >= 2).map(([name, ms]) => `${name} ${ms.toFixed(0)}`),
        functions: busiestFunctions(sampled, task.start, task.end),
    }));
}

// One visit in a new tab of the context, traced: until the live menu is painted, Play pressed
// at once, until the board is painted.
async function tracedVisit(session, context, page) {
    const address = page.served.address;
    const tab = await context.newPage();
    await tab.setViewport(Viewport);
    await tab.tracing.start({ categories: page.named ? [...categories, profiler] : categories });
    await tab.goto(address, { waitUntil: 'domcontentloaded' });
    const game = { page: tab, session, viewport: Viewport, scale: 1, phone: false, gameScale: null,
                   ground: await tab.evaluate(() => getComputedStyle(document.body).backgroundColor
                       .match(/\d+/g).slice(0, 3).map(Number)) };
    const menu = await waitForWindow(game, Menu.width, Menu.height, 60000);
    await tab.evaluate((mark) => performance.mark(mark), PlayMark);
    await click(game, menu, Menu.play);
    await waitForWindow(game, Board.width, Board.height, 60000);
    const trace = JSON.parse(Buffer.from(await tab.tracing.stop()).toString());
    await tab.close();
    return tasksOf(trace.traceEvents ?? trace, address);
}

process.env.CODE_PELMAR_SITE ??= named[0].site;
process.env.CODE_PELMAR_PICTURES ??= new URL('../art/pictures', import.meta.url).pathname;
process.env.CODE_PELMAR_CHROMIUM ??= '/usr/bin/chromium';

const kinds = ['first', 'repeat'];
const pages = [];
for (const { name, site } of named)
    pages.push({ name, served: await serveFolder(site), named: await namesFunctions(join(site, 'CodePelmar.wasm')),
                 visits: Object.fromEntries(kinds.map((kind) => [kind, []])) });
const session = await startBrowser();
try {
    for (let run = 1; run <= runs; ++run) {
        for (const page of pages) {
            const context = await session.browser.createBrowserContext();
            for (const kind of kinds) {
                const tasks = await tracedVisit(session, context, page);
                page.visits[kind].push(tasks);
                console.log(`\n${page.name}, ${kind} visit, run ${run} of ${runs} (${elapsed()}): `
                            + `the ${Shown} longest tasks, from navigation`);
                const longest = [...tasks].sort((a, b) => b.ms - a.ms).slice(0, Shown);
                for (const task of tasks.filter((each) => longest.includes(each))) {
                    console.log(`  ${task.phase} at ${task.at.toFixed(0)} ms: ${task.ms.toFixed(0)} ms; `
                                + `events, ms: ${task.events.join(', ')}`);
                    if (task.functions)
                        console.log(`      functions sampled: ${task.functions}`);
                }
            }
            await context.close();
        }
    }
} finally {
    for (const page of pages)
        page.served.server.close();
    await session.stop();
}

// The longest task and the total blocking time until the phase given ends.
function figures(tasks, phases) {
    const inPhase = tasks.filter((task) => phases.includes(task.phase));
    return {
        longest: Math.max(0, ...inPhase.map((task) => task.ms)),
        blocking: inPhase.reduce((total, task) => total + Math.max(0, task.ms - LongTask), 0),
        count: inPhase.filter((task) => task.ms > LongTask).length,
    };
}
console.log(`\nmedians of ${runs} runs, ms\n`);
console.log('| page | visit | longest task to the menu | blocking time to the menu | tasks over 50 ms to the menu '
            + '| longest task to the board | blocking time to the board |');
console.log('|---|---|---:|---:|---:|---:|---:|');
for (const page of pages) {
    for (const kind of kinds) {
        const menu = page.visits[kind].map((tasks) => figures(tasks, ['menu']));
        const board = page.visits[kind].map((tasks) => figures(tasks, ['menu', 'board']));
        const of = (list, key) => median(list.map((each) => each[key])).toFixed(0);
        console.log(`| ${page.name} | ${kind} | ${of(menu, 'longest')} | ${of(menu, 'blocking')} | ${of(menu, 'count')} `
                    + `| ${of(board, 'longest')} | ${of(board, 'blocking')} |`);
    }
}
