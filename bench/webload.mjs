// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar benchmark: the browser build's page against a page of the bare Qt window made
// the same way. Prints what each transfers (gzip, as a server compresses it) and the time
// from navigation to its window painted in headless Chromium, the median of the runs, each
// in a fresh browser context with nothing cached. Prints figures; never fails on them.
//
//     node bench/webload.mjs GAME_SITE BARE_SITE [RUNS]
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { look, pixel, startBrowser, Viewport } from '../tests/frame/web/pagedriver.mjs';
import { serveFolder } from '../tools/webserver.mjs';

const [gameSite, bareSite, runsArgument] = process.argv.slice(2);
const runs = Number(runsArgument ?? 5);
if (!gameSite || !bareSite) {
    console.error('usage: node bench/webload.mjs GAME_SITE BARE_SITE [RUNS]');
    process.exit(2);
}

async function transferred(site, files) {
    const sizes = {};
    for (const file of files)
        sizes[file] = gzipSync(await readFile(join(site, file)), { level: 9 }).length;
    return sizes;
}

const centre = [Viewport.width / 2, Viewport.height / 2];

// The colour the page's centre shows once its window is painted: read after it has settled.
async function paintedColour(session, address) {
    const page = await session.browser.newPage();
    await page.setViewport(Viewport);
    await page.goto(address);
    await new Promise((resolve) => setTimeout(resolve, 5000));
    const game = { page, scale: 1, session };
    await look(game);
    const colour = await pixel(game, ...centre);
    await page.close();
    return colour;
}

// Milliseconds from navigation until the centre shows the painted colour.
async function timeToPaint(session, address, colour) {
    const context = await session.browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(Viewport);
    const game = { page, scale: 1, session };
    const start = performance.now();
    await page.goto(address, { waitUntil: 'domcontentloaded' });
    for (;;) {
        await look(game);
        if ((await pixel(game, ...centre)).every((value, i) => value === colour[i]))
            break;
    }
    const elapsed = performance.now() - start;
    await context.close();
    return elapsed;
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

process.env.CODE_PELMAR_SITE ??= gameSite;
process.env.CODE_PELMAR_PICTURES ??= new URL('../art/pictures', import.meta.url).pathname;
process.env.CODE_PELMAR_CHROMIUM ??= '/usr/bin/chromium';
const session = await startBrowser();
const pages = [
    { name: 'game', site: gameSite, files: ['index.html', 'qtloader.js', 'CodePelmar.js', 'CodePelmar.wasm'] },
    { name: 'bare window', site: bareSite, files: ['index.html', 'qtloader.js', 'barewindow.js', 'barewindow.wasm'] },
];
const medians = {};
try {
    for (const { name, site, files } of pages) {
        const sizes = await transferred(site, files);
        const total = Object.values(sizes).reduce((a, b) => a + b, 0);
        console.log(`${name}: transferred (gzip) ${Object.entries(sizes).map(([file, size]) =>
            `${file} ${(size / 1024).toFixed(1)} KiB`).join(', ')}; in all ${(total / 1024).toFixed(1)} KiB`);
        const served = await serveFolder(site);
        const colour = await paintedColour(session, served.address);
        const times = [];
        for (let run = 0; run < runs; ++run)
            times.push(await timeToPaint(session, served.address, colour));
        served.server.close();
        medians[name] = median(times);
        console.log(`${name}: navigation to painted window, median of ${runs}: ${medians[name].toFixed(0)} ms `
            + `(runs: ${times.map((time) => time.toFixed(0)).join(', ')})`);
    }
    console.log(`game / bare window: ${(medians.game / medians['bare window']).toFixed(2)}x`);
} finally {
    await session.stop();
}
