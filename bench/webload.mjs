// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar benchmark: pages of the browser build side by side, the game's and a page of
// the bare Qt window made the same way, and the same two from an earlier tree, at device
// pixel ratios 1 and 2 (Chromium's deviceScaleFactor). For a first visit with nothing cached
// and a repeat visit in a new tab after it, it prints the medians of the runs in headless
// Chromium of: the first paint, the main menu's picture painted (for a page that has it), the
// live window painted, for the game's page the board painted after an immediate Play, the
// longest main-thread task of the start and its total blocking time, the longest task from
// Play to the board, and the bytes the server sent, the service worker's included; and, for a
// page with a service worker, the same of an offline start after those two: the server
// stopped, the worker serving what it kept. Of each first visit it prints the bytes apart,
// counted answer by answer from the server's log, headers and all, so that only what the
// browser fetched counts: the program (.wasm), the pictures (.rcc, .png, .jpg) and the rest,
// each body counted as its file's gzip copy and, apart, as its brotli copy, where the folder
// holds them, since Chromium asks for either; and the pictures it fetched. The pages take turns in one browser, each run in a fresh browser context.
// "Painted" is the same for every page: the first screenshot of the canvas that equals the
// page's settled one at that ratio. "An immediate Play" presses the menu's Play as soon as the
// live menu is painted, as the menu takes presses only then. Long tasks are those the page's
// PerformanceObserver reports ('longtask', buffered: tasks of 50 ms or more); total blocking
// time is their time beyond 50 ms, as Lighthouse counts it, from the first paint to the live
// window painted. Prints figures; never fails on them.
//
//     node bench/webload.mjs RUNS NAME=SITE [NAME=SITE ...]
//
// Each folder must hold the compressed copies beside its files, as the build lays a site out:
// one without them, or with a copy older than its file, stops the benchmark before it starts,
// so that every page is served as a host would serve it.
import { existsSync } from 'node:fs';
import { readdir, stat, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { extname, join } from 'node:path';

import { click, startBrowser, Viewport, waitForWindow, waitUntil } from '../harness/web/pagedriver.mjs';
import { serveFolder } from '../harness/webserver.mjs';
import { Board, Menu } from '../harness/web/pagewindows.mjs';
import { median, pageRuns } from './pageruns.mjs';

const { runs, pages: named, elapsed } = pageRuns('bench/webload.mjs');

// The device pixel ratios each page is visited at: a desktop's and a phone's or a dense
// laptop's.
const Ratios = [1, 2];

async function size(file) {
    return (await stat(file)).size;
}

// The files a page loads to start: the page, its own scripts, Qt's loader and the program's two.
async function startFiles(site) {
    const wasm = (await readdir(site)).find((file) => file.endsWith('.wasm'));
    if (!wasm)
        throw new Error(`${site} holds no .wasm`);
    const program = wasm.slice(0, -'.wasm'.length);
    const scripts = ['page.js', 'loading.js'].filter((script) => existsSync(join(site, script)));
    return { wasm, files: ['index.html', ...scripts, 'qtloader.js', `${program}.js`, wasm] };
}

// The build lays each site out with its compressed copies (packaging/website.cmake); a copy
// missing or older than its file would not be what a host sends. brotli gives its copy its
// file's time to the second.
async function compressedCopies(name, site, files) {
    const second = (time) => Math.floor(time.mtimeMs / 1000);
    for (const file of files) {
        const original = await stat(join(site, file));
        for (const suffix of ['.br', '.gz']) {
            const copy = await stat(join(site, file + suffix)).catch(() => null);
            if (!copy || second(copy) < second(original))
                throw new Error(`${name}: ${file}${suffix} is missing or older than ${file}: `
                                + 'build the site again');
        }
    }
}

// The part of a first visit's bytes a file of the site is counted in.
function partOf(file) {
    if (extname(file) === '.wasm')
        return 'program';
    return ['.rcc', '.png', '.jpg'].includes(extname(file)) ? 'pictures' : 'rest';
}
const Parts = ['program', 'pictures', 'rest'];

// The canvas as the page shows it; the canvas covers the viewport.
async function canvasShot(page) {
    return page.screenshot({ encoding: 'base64', clip: { x: 0, y: 0, ...Viewport } });
}

// A tab of the context given at the ratio given, the desktop's viewport.
async function openTab(context, ratio) {
    const tab = await context.newPage();
    await tab.setViewport({ ...Viewport, deviceScaleFactor: ratio });
    return tab;
}

// The game's board as it settles after Play is pressed on its live menu in the tab given,
// and the menu's window, in whose own pixels a visit presses Play.
async function settledBoard(session, tab, ratio) {
    const game = { page: tab, session, viewport: Viewport, scale: ratio, phone: false, gameScale: null,
                   ground: await tab.evaluate(() => getComputedStyle(document.body).backgroundColor
                       .match(/\d+/g).slice(0, 3).map(Number)) };
    const menu = await waitForWindow(game, Menu.width, Menu.height, 60000);
    await click(game, menu, Menu.play);
    await waitForWindow(game, Board.width, Board.height, 60000);
    let shot;
    const settled = async () => {
        const previous = shot;
        shot = await canvasShot(tab);
        return shot === previous;
    };
    await waitUntil(settled, 'the board did not settle', 60000);
    return { menuWindow: menu, board: shot };
}

// The page's settled look at the ratio given: once its program runs and its menu's picture
// is gone, a screenshot that the next one equals, and for the game's page, the board's after
// Play; undefined, with the page's note, where its program stops, or has not settled within
// a minute.
async function settledLooks(session, page, ratio) {
    const context = await session.browser.createBrowserContext();
    const tab = await openTab(context, ratio);
    await tab.goto(page.served.address);
    let now = null;
    let shot;
    const settledOrStopped = async () => {
        now = await tab.evaluate(() => ({
            state: document.body.dataset.state,
            note: document.getElementById('message')?.textContent,
            pictured: !!document.getElementById('menupicture'),
        }));
        if (now.state !== 'running')
            return now.state !== 'loading';
        if (now.pictured)
            return false;
        const previous = shot;
        shot = await canvasShot(tab);
        return shot === previous;
    };
    const settled = await waitUntil(settledOrStopped, `${page.name} did not settle`, 60000)
        .then(() => now.state === 'running', () => false);
    if (!settled) {
        console.log(`${page.name} at ${ratio}: left out, its program ${now.state === 'running' ? 'did not settle within a minute'
                                                                                             : 'is not running'} ("${now.state}": ${now.note})`);
    }
    const looks = settled ? { menu: shot, ...(page.game ? await settledBoard(session, tab, ratio) : {}) } : undefined;
    await context.close();
    return looks;
}

// Serves the page's site, on the port it had before if it had one, keeping the server's log
// of every answer in page.answers, with those of the page's earlier servers, and the
// requests it is still answering in page.answering.
async function startServing(page) {
    const port = page.served ? new URL(page.served.address).port : 0;
    page.answers ??= [];
    page.served = await serveFolder(page.site, Number(port), { log: (answer) => page.answers.push(answer) });
    page.answering = 0;
    page.served.server.on('request', (request, response) => {
        ++page.answering;
        response.on('close', () => --page.answering);
    });
}

// The network gone: the server stopped, its connections cut.
async function stopServing(page) {
    const closed = new Promise((resolve) => page.served.server.close(resolve));
    page.served.server.closeAllConnections();
    await closed;
}

// The server's answers as they would have been with each body a copy of its file, gzip's or
// brotli's, where the site holds one, else the file itself, and the headers as sent: for each
// part and in all; and the pictures they sent.
async function bytesApart(page, answers) {
    page.bodySizes ??= new Map();
    const bodySize = async (file, suffix) => {
        const key = file + suffix;
        if (!page.bodySizes.has(key)) {
            page.bodySizes.set(key, await size(join(page.site, key))
                .catch(() => size(join(page.site, file))));
        }
        return page.bodySizes.get(key);
    };
    const apart = Object.fromEntries([...Parts, 'all'].map((part) => [part, { gzip: 0, brotli: 0 }]));
    const pictures = new Set();
    for (const answer of answers) {
        const file = answer.path.slice(1);
        const headers = answer.sent - answer.body;
        const bodied = answer.body > 0;
        const gzip = headers + (bodied ? await bodySize(file, '.gz') : 0);
        const brotli = headers + (bodied ? await bodySize(file, '.br') : 0);
        for (const part of [partOf(file), 'all']) {
            apart[part].gzip += gzip;
            apart[part].brotli += brotli;
        }
        if (bodied && partOf(file) === 'pictures')
            pictures.add(file);
    }
    return { apart, pictures: [...pictures].sort() };
}

// Before the page's own script: every long task of the main thread, kept for the figures,
// when the elements the page marks with elementtiming were painted, when the first press
// came, and the menu's picture hidden once the game is live.
function recordTimings() {
    window.longTasks = [];
    new PerformanceObserver((list) => window.longTasks.push(...list.getEntries()))
        .observe({ type: 'longtask', buffered: true });
    // The menu's picture, which lies under the canvas for a moment once the game is live, is
    // taken away then, so that only the live window's own drawing counts as painted.
    new MutationObserver(() => {
        if (document.body?.dataset.state === 'running')
            document.getElementById('menupicture')?.style.setProperty('display', 'none');
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-state'] });
    window.elementsPainted = {};
    new PerformanceObserver((list) => list.getEntries().forEach((entry) => {
        window.elementsPainted[entry.identifier] ??= entry.renderTime || entry.loadTime;
    })).observe({ type: 'element', buffered: true });
    window.addEventListener('pointerdown', (event) => { window.pressedAt ??= event.timeStamp; }, true);
}

// The time from start when the tab's canvas first shows the look given; undefined where it
// has not within a minute, the last look left in the folder for temporary files.
async function shownAt(page, tab, start, look, what) {
    for (;;) {
        const shot = await canvasShot(tab);
        if (shot === look)
            return performance.now() - start;
        if (performance.now() - start > 60000) {
            const file = join(tmpdir(), `webload-${page.name.replaceAll(' ', '-')}.png`);
            await writeFile(file, Buffer.from(shot, 'base64'));
            console.log(`${page.name}: ${what} within a minute; its last look is ${file}`);
            return undefined;
        }
    }
}

// One visit of a tab in the context given at the ratio given: from navigation, the first
// paint of anything (first-contentful-paint), the main menu's picture painted, the canvas
// showing the settled look, the longest task before it and the total blocking time from
// the first paint to it, and, for the game's page, the canvas showing the board after Play
// is pressed at once and the longest task from the press to it; and the server's answers
// for the visit, the service worker's fetches included: counted once the page's worker,
// where it has one, is active, the tab has asked for nothing for half a second and the
// server has answered every request. Undefined where a look never comes within a minute.
async function visit(page, context, ratio) {
    const tab = await openTab(context, ratio);
    await tab.evaluateOnNewDocument(recordTimings);
    const settled = page.settled[ratio];
    const answersBefore = page.answers.length;
    const start = performance.now();
    await tab.goto(page.served.address, { waitUntil: 'domcontentloaded' });
    const live = await shownAt(page, tab, start, settled.menu, 'not painted');
    let board;
    if (live !== undefined && page.game) {
        await click({ page: tab }, settled.menuWindow, Menu.play);
        board = await shownAt(page, tab, start, settled.board, 'its board not painted after Play');
    }
    if (live === undefined || (page.game && board === undefined)) {
        await tab.close();
        return undefined;
    }
    const timings = await tab.evaluate((live, board) => {
        const paint = performance.getEntriesByName('first-contentful-paint')[0]?.startTime;
        const longest = (from, to) => Math.max(0, ...window.longTasks
            .filter((task) => task.startTime >= from && task.startTime < to).map((task) => task.duration));
        const blocking = window.longTasks
            .filter((task) => task.startTime >= paint && task.startTime < live)
            .reduce((total, task) => total + Math.max(0, task.duration - 50), 0);
        return { paint, picture: window.elementsPainted['menu-picture'], blocking, longest: longest(0, live),
                 ...(board === null ? {} : { longestAfterPlay: longest(window.pressedAt, board) }) };
    }, live, board ?? null);
    if (page.worker) {
        await tab.waitForFunction(async () => (await navigator.serviceWorker.getRegistration())?.active?.state
                                              === 'activated', { timeout: 60000, polling: 100 });
    }
    await tab.waitForNetworkIdle({ idleTime: 500, timeout: 60000 });
    await waitUntil(() => page.answering === 0, `${page.name}: the server did not answer every request`, 60000);
    await tab.close();
    const answers = page.answers.slice(answersBefore);
    const sent = answers.reduce((total, answer) => total + answer.sent, 0);
    return { ...timings, live, board, answers, sent, ...(await bytesApart(page, answers)) };
}

const mib = (bytes) => (bytes / 1048576).toFixed(2);
const bytes = (count) => count?.toLocaleString('en') ?? '-';

process.env.CODE_PELMAR_SITE ??= named[0].site;
process.env.CODE_PELMAR_PICTURES ??= new URL('../art/pictures', import.meta.url).pathname;
process.env.CODE_PELMAR_CHROMIUM ??= '/usr/bin/chromium';

const pages = [];
for (const { name, site } of named) {
    const page = { name, site };
    Object.assign(page, await startFiles(page.site));
    page.worker = existsSync(join(page.site, 'serviceworker.js'));
    page.game = page.wasm === 'CodePelmar.wasm';
    page.kinds = page.worker ? ['first', 'repeat', 'offline'] : ['first', 'repeat'];
    page.visits = Object.fromEntries(Ratios.map((ratio) => [ratio, Object.fromEntries(page.kinds.map((kind) => [kind, []]))]));
    page.settled = {};
    await compressedCopies(page.name, page.site, page.files);
    page.unpacked = await size(join(page.site, page.wasm));
    pages.push(page);
}

const session = await startBrowser();
try {
    for (const page of pages) {
        await startServing(page);
        for (const ratio of Ratios) {
            console.log(`${page.name} at ${ratio}: settling (${elapsed()})`);
            page.settled[ratio] = await settledLooks(session, page, ratio);
        }
    }
    // Each run, ratio after ratio and page after page: a first visit in a fresh browser
    // context with nothing cached, then a repeat visit in a new tab of the same context, and
    // where the page has a worker, an offline start in a third tab with its server stopped.
    for (let run = 1; run <= runs; ++run) {
        const line = [];
        for (const ratio of Ratios) {
            for (const page of pages.filter((started) => started.settled[ratio])) {
                const context = await session.browser.createBrowserContext();
                for (const kind of page.kinds) {
                    if (kind === 'offline')
                        await stopServing(page);
                    const figures = await visit(page, context, ratio);
                    if (kind === 'offline')
                        await startServing(page);
                    if (figures)
                        page.visits[ratio][kind].push(figures);
                    line.push(`${page.name} @${ratio} ${kind} ${figures?.live.toFixed(0) ?? '-'} ms`);
                }
                await context.close();
            }
        }
        console.log(`run ${run} of ${runs} (${elapsed()}): ${line.join(', ')}`);
    }
} finally {
    for (const page of pages)
        page.served?.server.close();
    await session.stop();
}

const ofVisits = (visits, figure) => median(visits.map(figure).filter(Number.isFinite));
const visited = (ratio) => pages.filter((page) => page.settled[ratio]);

console.log(`\nmedians of the runs that painted, of ${runs}\n`);
console.log('first visits, the menu, Play and the board, the worker\'s fetches included, bytes with the gzip '
            + '/ the brotli copies, headers as sent:\n');
console.log('| page | ratio | program | pictures | the rest | all | all, MiB | .wasm unpacked, MiB | runs |');
console.log('|---|---:|---:|---:|---:|---:|---:|---:|---:|');
for (const ratio of Ratios) {
    for (const page of visited(ratio)) {
        const visits = page.visits[ratio].first;
        const of = (part, how) => ofVisits(visits, (figures) => figures.apart[part][how]);
        const both = (part, unit = bytes) => `${unit(of(part, 'gzip'))} / ${unit(of(part, 'brotli'))}`;
        console.log(`| ${page.name} | ${ratio} | ${Parts.map((part) => both(part)).join(' | ')} | ${both('all')} `
                    + `| ${both('all', mib)} | ${mib(page.unpacked)} | ${visits.length} |`);
    }
}
const firstAnswers = pages.flatMap((page) => Object.values(page.visits).flatMap((kinds) => kinds.first))
    .flatMap((figures) => figures.answers);
const kinds = (key) => [...new Set(firstAnswers.map((answer) => answer[key]).filter(Boolean))].join('; ');
console.log(`\nChromium asked with Accept-Encoding: ${kinds('acceptEncoding')}; the bodies went as: ${kinds('encoding')}`);
console.log('\nthe pictures a first visit fetched (the last run\'s):\n');
for (const ratio of Ratios) {
    for (const page of visited(ratio)) {
        const last = page.visits[ratio].first.at(-1);
        console.log(`- ${page.name} at ${ratio}: ${last?.pictures.join(', ') || 'none'}`);
    }
}

console.log('\ntimes from navigation, ms; long tasks from the page\'s PerformanceObserver, 0 where none '
            + 'took 50 ms; bytes as sent:\n');
console.log('| page | ratio | visit | first paint | menu\'s picture painted | live menu painted '
            + '| board after an immediate Play | longest task of the start | total blocking time '
            + '| longest task, Play to board | bytes sent |');
console.log('|---|---:|---|---:|---:|---:|---:|---:|---:|---:|---:|');
for (const ratio of Ratios) {
    for (const page of visited(ratio)) {
        for (const kind of page.kinds) {
            const of = (key) => ofVisits(page.visits[ratio][kind], (figures) => figures[key]);
            const ms = (key) => of(key)?.toFixed(0) ?? '-';
            console.log(`| ${page.name} | ${ratio} | ${kind} | ${ms('paint')} | ${ms('picture')} | ${ms('live')} `
                        + `| ${ms('board')} | ${ms('longest')} | ${ms('blocking')} | ${ms('longestAfterPlay')} `
                        + `| ${bytes(of('sent'))} |`);
        }
    }
}
