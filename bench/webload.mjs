// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar benchmark: pages of the browser build side by side, the game's and a page of
// the bare Qt window made the same way, and the same two from an earlier tree. For each it
// prints what the page's own files transfer as a host serves them compressed, with gzip and
// with brotli, and the .wasm's unpacked size; and, for a first visit with nothing cached and
// a repeat visit in a new tab after it, the medians of the runs in headless Chromium of:
// the first paint, the main menu's picture painted (for a page that has it), the window
// painted, the total blocking time between the two, for the game's page the board painted
// after an immediate Play, and the bytes the server sent, the service worker's included; and,
// for a page with a service worker, an offline start after those two:
// the server stopped, the worker serving what it kept. The pages take turns in one browser,
// each run in a fresh browser context. "Painted" is the same for every page: the first
// screenshot of the canvas that equals the page's settled one. "An immediate Play" presses
// the menu's Play as soon as the live menu is painted, as the menu takes presses only then.
// Prints figures; never fails on them.
//
//     node bench/webload.mjs RUNS NAME=SITE [NAME=SITE ...]
//
// Each folder must hold the compressed copies beside its files, as the build lays a site out:
// one without them, or with a copy older than its file, stops the benchmark before it starts,
// so that every page is served as a host would serve it.
import { existsSync } from 'node:fs';
import { readdir, stat, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { click, startBrowser, Viewport, waitForWindow, waitUntil } from '../harness/web/pagedriver.mjs';
import { serveFolder } from '../harness/webserver.mjs';
import { Board, Menu } from '../harness/web/pagewindows.mjs';
import { median, pageRuns } from './pageruns.mjs';

const { runs, pages: named, elapsed } = pageRuns('bench/webload.mjs');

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

async function transferred(site, files, suffix) {
    let total = 0;
    for (const file of files)
        total += await size(join(site, file + suffix));
    return total;
}

// The canvas as the page shows it; the canvas covers the viewport.
async function canvasShot(page) {
    return page.screenshot({ encoding: 'base64', clip: { x: 0, y: 0, ...Viewport } });
}

// The game's board as it settles after Play is pressed on its live menu in the tab given,
// and the menu's window, in whose own pixels a visit presses Play.
async function settledBoard(session, tab) {
    const game = { page: tab, session, viewport: Viewport, scale: 1, phone: false, gameScale: null,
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

// The page's settled look: once its program runs and its menu's picture is gone, a
// screenshot that the next one equals, and for the game's page, the board's after Play;
// undefined, with the page's note, where its program stops, or has not settled within a
// minute.
async function settledLooks(session, page) {
    const context = await session.browser.createBrowserContext();
    const tab = await context.newPage();
    await tab.setViewport(Viewport);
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
        console.log(`${page.name}: left out, its program ${now.state === 'running' ? 'did not settle within a minute'
                                                                                     : 'is not running'} ("${now.state}": ${now.note})`);
    }
    const looks = settled ? { menu: shot, ...(page.game ? await settledBoard(session, tab) : {}) } : undefined;
    await context.close();
    return looks;
}

// Serves the page's site, on the port it had before if it had one, and counts the bytes that
// server sends in page.sent(), headers and all, on every connection, with those of the
// page's earlier servers, and the requests it is still answering in page.answering.
async function startServing(page) {
    const port = page.served ? new URL(page.served.address).port : 0;
    page.served = await serveFolder(page.site, Number(port));
    page.sockets ??= new Set();
    page.answering = 0;
    page.served.server.on('connection', (socket) => page.sockets.add(socket));
    page.served.server.on('request', (request, response) => {
        ++page.answering;
        response.on('close', () => --page.answering);
    });
    page.sent ??= () => [...page.sockets].reduce((total, socket) => total + socket.bytesWritten, 0);
}

// The network gone: the server stopped, its connections cut.
async function stopServing(page) {
    const closed = new Promise((resolve) => page.served.server.close(resolve));
    page.served.server.closeAllConnections();
    await closed;
}

// Before the page's own script: every long task of the main thread, kept for blockingTime,
// when the elements the page marks with elementtiming were painted, and the menu's picture
// hidden once the game is live.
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

// One visit of a tab in the context given: from navigation, the first paint of anything
// (first-contentful-paint), the main menu's picture painted, the canvas showing the settled
// look, the total blocking time between the two (each main-thread task's time beyond 50 ms,
// as Lighthouse counts it) and, for the game's page, the canvas showing the board after Play
// is pressed at once; and the bytes the server sent for the visit, the service worker's
// fetches included: counted once the page's worker, where it has one, is active, the tab has
// asked for nothing for half a second and the server has answered every request. Undefined
// where a look never comes within a minute.
async function visit(page, context) {
    const tab = await context.newPage();
    await tab.setViewport(Viewport);
    await tab.evaluateOnNewDocument(recordTimings);
    const sentBefore = page.sent();
    const start = performance.now();
    await tab.goto(page.served.address, { waitUntil: 'domcontentloaded' });
    const live = await shownAt(page, tab, start, page.settled.menu, 'not painted');
    let board;
    if (live !== undefined && page.game) {
        await click({ page: tab }, page.settled.menuWindow, Menu.play);
        board = await shownAt(page, tab, start, page.settled.board, 'its board not painted after Play');
    }
    if (live === undefined || (page.game && board === undefined)) {
        await tab.close();
        return undefined;
    }
    const { paint, picture, blocking } = await tab.evaluate((live) => {
        const paint = performance.getEntriesByName('first-contentful-paint')[0]?.startTime;
        const blocking = window.longTasks
            .filter((task) => task.startTime >= paint && task.startTime < live)
            .reduce((total, task) => total + Math.max(0, task.duration - 50), 0);
        return { paint, picture: window.elementsPainted['menu-picture'], blocking };
    }, live);
    if (page.worker) {
        await tab.waitForFunction(async () => (await navigator.serviceWorker.getRegistration())?.active?.state
                                              === 'activated', { timeout: 60000, polling: 100 });
    }
    await tab.waitForNetworkIdle({ idleTime: 500, timeout: 60000 });
    await waitUntil(() => page.answering === 0, `${page.name}: the server did not answer every request`, 60000);
    await tab.close();
    return { paint, picture, live, board, blocking, bytes: page.sent() - sentBefore };
}

const kib = (bytes) => (bytes / 1024).toFixed(0);
const mib = (bytes) => (bytes / 1048576).toFixed(2);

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
    page.visits = Object.fromEntries(page.kinds.map((kind) => [kind, []]));
    await compressedCopies(page.name, page.site, page.files);
    page.gzip = await transferred(page.site, page.files, '.gz');
    page.brotli = await transferred(page.site, page.files, '.br');
    page.unpacked = await size(join(page.site, page.wasm));
    pages.push(page);
}

const session = await startBrowser();
try {
    for (const page of pages) {
        await startServing(page);
        console.log(`${page.name}: settling (${elapsed()})`);
        page.settled = await settledLooks(session, page);
    }
    // Each run, page after page: a first visit in a fresh browser context with nothing
    // cached, then a repeat visit in a new tab of the same context, and where the page has
    // a worker, an offline start in a third tab with its server stopped.
    for (let run = 1; run <= runs; ++run) {
        const line = [];
        for (const page of pages.filter((started) => started.settled)) {
            const context = await session.browser.createBrowserContext();
            for (const kind of page.kinds) {
                if (kind === 'offline')
                    await stopServing(page);
                const figures = await visit(page, context);
                if (kind === 'offline')
                    await startServing(page);
                if (figures)
                    page.visits[kind].push(figures);
                line.push(`${page.name} ${kind} ${figures?.live.toFixed(0) ?? '-'} ms`);
            }
            await context.close();
        }
        console.log(`run ${run} of ${runs} (${elapsed()}): ${line.join(', ')}`);
    }
} finally {
    for (const page of pages)
        page.served?.server.close();
    await session.stop();
}

const yardstick = pages[pages.length > 1 ? 1 : 0];
const liveTimes = (page, kind) => page.visits[kind].map((figures) => figures.live);
console.log(`\nmedian of the runs that painted, of ${runs}; time against ${yardstick.name}'s first visit\n`);
console.log('| page | gzip -9 MiB | brotli -q 11 MiB | .wasm unpacked MiB | first visit: navigation to painted, ms | against |');
console.log('|---|---:|---:|---:|---:|---:|');
for (const page of pages) {
    const time = median(liveTimes(page, 'first'));
    const against = time / median(liveTimes(yardstick, 'first'));
    console.log(`| ${page.name} | ${mib(page.gzip)} | ${mib(page.brotli)} | ${mib(page.unpacked)} `
                + `| ${page.settled ? `${time?.toFixed(0)} (${page.visits.first.length} runs)` : 'did not start'} `
                + `| ${Number.isFinite(against) ? `${against.toFixed(2)}x` : '-'} |`);
}
console.log(`\nthe files counted: the page, its scripts, qtloader.js, the program's .js and .wasm `
            + `(${pages.map((page) => `${page.name} ${kib(page.gzip)} / ${kib(page.brotli)} KiB`).join(', ')})`);

console.log('\n| page | visit | first paint, ms | menu\'s picture painted, ms | window painted, ms '
            + '| board after an immediate Play, ms | total blocking time, ms | bytes sent |');
console.log('|---|---|---:|---:|---:|---:|---:|---:|');
for (const page of pages.filter((started) => started.settled)) {
    for (const kind of page.kinds) {
        const of = (key) => median(page.visits[kind].map((figures) => figures[key]).filter(Number.isFinite));
        console.log(`| ${page.name} | ${kind} | ${of('paint')?.toFixed(0)} | ${of('picture')?.toFixed(0) ?? '-'} `
                    + `| ${of('live')?.toFixed(0)} | ${of('board')?.toFixed(0) ?? '-'} `
                    + `| ${of('blocking')?.toFixed(0)} | ${of('bytes')?.toLocaleString('en')} |`);
    }
}
