// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar benchmark: pages of the browser build side by side, the game's and a page of
// the bare Qt window made the same way, and the same two from an earlier tree. For each it
// prints what the page's own files transfer as a host serves them compressed, with gzip and
// with brotli, the .wasm's unpacked size, and the time from navigation to its window
// painted in headless Chromium, the median of the runs. The pages take turns in one
// browser, each run in a fresh browser context with nothing cached. "Painted" is the same
// for every page: the first screenshot of the canvas that equals the page's settled one.
// Prints figures; never fails on them.
//
//     node bench/webload.mjs RUNS NAME=SITE [NAME=SITE ...]
//
// A folder without the compressed copies beside its files, as an earlier tree made it, gets
// them first, made as the build makes them, so that every page is served alike.
import { readdir, stat, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { startBrowser, Viewport } from '../harness/web/pagedriver.mjs';
import { serveFolder } from '../harness/webserver.mjs';

const [runsArgument, ...pageArguments] = process.argv.slice(2);
const runs = Number(runsArgument);
if (!(runs > 0) || pageArguments.length === 0 || !pageArguments.every((page) => page.includes('='))) {
    console.error('usage: node bench/webload.mjs RUNS NAME=SITE [NAME=SITE ...]');
    process.exit(2);
}
const started = performance.now();
const elapsed = () => `${((performance.now() - started) / 1000).toFixed(0)} s`;

async function size(file) {
    return (await stat(file)).size;
}

// The files a page loads to start: the page, Qt's loader and the program's two.
async function startFiles(site) {
    const wasm = (await readdir(site)).find((file) => file.endsWith('.wasm'));
    if (!wasm)
        throw new Error(`${site} holds no .wasm`);
    const program = wasm.slice(0, -'.wasm'.length);
    return { wasm, files: ['index.html', 'page.js', 'qtloader.js', `${program}.js`, wasm] };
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

// The page's settled look: a screenshot once it has had time to paint; undefined, with the
// page's note, where its program is not running by then.
async function settledLook(session, name, address) {
    const context = await session.browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(Viewport);
    await page.goto(address);
    await new Promise((resolve) => setTimeout(resolve, 8000));
    const { state, note } = await page.evaluate(() => ({
        state: document.body.dataset.state,
        note: document.getElementById('message')?.textContent,
    }));
    const shot = state === 'running' ? await canvasShot(page) : undefined;
    if (!shot)
        console.log(`${name}: left out, its program is not running ("${state}": ${note})`);
    await context.close();
    return shot;
}

// Milliseconds from navigation until the canvas shows the settled look; where it never does
// within a minute, undefined, the last look left in the folder for temporary files.
async function timeToPaint(session, page, settled) {
    const context = await session.browser.createBrowserContext();
    const tab = await context.newPage();
    await tab.setViewport(Viewport);
    const start = performance.now();
    await tab.goto(page.served.address, { waitUntil: 'domcontentloaded' });
    let time;
    for (;;) {
        const shot = await canvasShot(tab);
        if (shot === settled) {
            time = performance.now() - start;
            break;
        }
        if (performance.now() - start > 60000) {
            const file = join(tmpdir(), `webload-${page.name.replaceAll(' ', '-')}.png`);
            await writeFile(file, Buffer.from(shot, 'base64'));
            console.log(`${page.name}: not painted within a minute; its last look is ${file}`);
            break;
        }
    }
    await context.close();
    return time;
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

const kib = (bytes) => (bytes / 1024).toFixed(0);
const mib = (bytes) => (bytes / 1048576).toFixed(2);

process.env.CODE_PELMAR_SITE ??= pageArguments[0].slice(pageArguments[0].indexOf('=') + 1);
process.env.CODE_PELMAR_PICTURES ??= new URL('../art/pictures', import.meta.url).pathname;
process.env.CODE_PELMAR_CHROMIUM ??= '/usr/bin/chromium';

const pages = [];
for (const argument of pageArguments) {
    const at = argument.indexOf('=');
    const page = { name: argument.slice(0, at), site: argument.slice(at + 1), times: [] };
    Object.assign(page, await startFiles(page.site));
    await compressedCopies(page.name, page.site, page.files);
    page.gzip = await transferred(page.site, page.files, '.gz');
    page.brotli = await transferred(page.site, page.files, '.br');
    page.unpacked = await size(join(page.site, page.wasm));
    pages.push(page);
}

const session = await startBrowser();
try {
    for (const page of pages) {
        page.served = await serveFolder(page.site);
        console.log(`${page.name}: settling (${elapsed()})`);
        page.settled = await settledLook(session, page.name, page.served.address);
    }
    for (let run = 1; run <= runs; ++run) {
        const line = [];
        for (const page of pages.filter((started) => started.settled)) {
            const time = await timeToPaint(session, page, page.settled);
            if (time !== undefined)
                page.times.push(time);
            line.push(`${page.name} ${time?.toFixed(0) ?? '-'} ms`);
        }
        console.log(`run ${run} of ${runs} (${elapsed()}): ${line.join(', ')}`);
    }
} finally {
    for (const page of pages)
        page.served?.server.close();
    await session.stop();
}

const yardstick = pages[pages.length > 1 ? 1 : 0];
console.log(`\nmedian of the runs that painted, of ${runs}; time against ${yardstick.name}\n`);
console.log('| page | gzip -9 MiB | brotli -q 11 MiB | .wasm unpacked MiB | navigation to painted, ms | against |');
console.log('|---|---:|---:|---:|---:|---:|');
for (const page of pages) {
    const time = median(page.times);
    const against = time / median(yardstick.times);
    console.log(`| ${page.name} | ${mib(page.gzip)} | ${mib(page.brotli)} | ${mib(page.unpacked)} `
                + `| ${page.settled ? `${time?.toFixed(0)} (${page.times.length} runs)` : 'did not start'} `
                + `| ${Number.isFinite(against) ? `${against.toFixed(2)}x` : '-'} |`);
}
console.log(`\nthe files counted: the page, qtloader.js, the program's .js and .wasm `
            + `(${pages.map((page) => `${page.name} ${kib(page.gzip)} / ${kib(page.brotli)} KiB`).join(', ')})`);
