// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the page in headless Chromium as an installable game that starts without the
// network once visited, with the pictures it has used, and that takes a new release whole: never while another tab runs the
// old one, and never with a copy of the old one's files, even from a host that lets the
// browser reuse them unasked. A copy of the site is served, so that a new release can be made
// of it.
// In Chromium only: the installability check is Chromium's own, over the DevTools protocol,
// which puppeteer-core does not speak to Firefox.
import assert from 'node:assert/strict';
import { appendFile, cp, mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { brotliCompressSync, gzipSync } from 'node:zlib';
import { after, before, describe, test } from 'node:test';

import { serveFolder } from '../../../harness/webserver.mjs';
import {
    click, openGame, stage, startBrowser, waitForWindow, windowPixels,
} from '../../../harness/web/pagedriver.mjs';
import { About, Menu, closeTab } from './pagegame.mjs';

const site = process.env.CODE_PELMAR_SITE ?? '.';

// A file of the site changed, with its compressed copies made again beside it, as the build
// lays them out.
async function changeFile(file, content) {
    await writeFile(file, content);
    await writeFile(`${file}.br`, brotliCompressSync(content));
    await writeFile(`${file}.gz`, gzipSync(content));
}

async function filesUnder(folder) {
    const entries = await readdir(folder, { recursive: true, withFileTypes: true });
    return entries.filter((entry) => entry.isFile())
        .map((entry) => relative(folder, join(entry.path ?? entry.parentPath, entry.name))).sort();
}

// The names of the page's caches and the files the one named keeps, relative to the page.
async function kept(game) {
    return game.page.evaluate(async () => {
        const names = await caches.keys();
        const files = names.length !== 1 ? [] : (await (await caches.open(names[0])).keys())
            .map((request) => new URL(request.url).pathname.slice(1)).sort();
        return { names, files };
    });
}

// Puts a new release, named by the hash given, on the server: its worker names a cache of its
// own, and the page, the English document and the menu's picture (after its last chunk,
// where it stays the same picture) each gain a mark that names the release. Returns the new
// cache's name and the mark.
async function putNewRelease(folder, current, hash) {
    const release = current.replace(/[0-9a-f]{16}$/, hash);
    const mark = `Release ${hash}.`;
    const worker = join(folder, 'serviceworker.js');
    await changeFile(worker, (await readFile(worker, 'utf8')).replace(current, release));
    const page = join(folder, 'index.html');
    await changeFile(page, `${await readFile(page, 'utf8')}<!-- ${mark} -->\n`);
    const help = join(folder, 'Help/CodePelmarEnglish.txt');
    await changeFile(help, `${await readFile(help, 'utf8')}\n${mark}\n`);
    await appendFile(join(folder, 'MainMenu.png'), mark);
    return { release, mark };
}

// Whether the file, the English document unless named, carries the mark as the tab gets it.
function readsMark(game, mark, file = 'Help/CodePelmarEnglish.txt') {
    return game.page.evaluate(async (mark, file) => (await (await fetch(file)).text()).includes(mark),
                              mark, file);
}

async function releaseWaits(game) {
    await game.page.waitForFunction(async () =>
        (await navigator.serviceWorker.getRegistration())?.waiting?.state === 'installed',
        { timeout: 120000, polling: 200 });
}

// The page, reloaded, runs on the release named, alone.
async function runsOn(game, release) {
    await game.page.waitForFunction(async (release) =>
        document.body.dataset.state === 'running' && (await caches.keys()).join() === release,
        { timeout: 120000, polling: 200 }, release);
}

function preloads(game) {
    return game.page.evaluate(() => document.querySelectorAll('link[rel="preload"]').length);
}

async function workerActivated(game) {
    await game.page.waitForFunction(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        return registration?.active?.state === 'activated';
    }, { timeout: 120000, polling: 200 });
}

let folder;
let session;
before(async () => {
    stage('engine chromium, installable and offline');
    folder = await mkdtemp(join(tmpdir(), 'codepelmar-site-'));
    await cp(site, folder, { recursive: true });
    session = await startBrowser({ siteFolder: folder });
});
after(async () => {
    await session?.stop();
    if (folder)
        await rm(folder, { recursive: true, force: true });
});

describe('chromium: one visit keeps the game', () => {
    let game;
    before(async () => { game = await openGame(session, 1); });

    test('the first visit keeps every file of the folder, in one cache named by the release', async () => {
        await waitForWindow(game, Menu.width, Menu.height, 120000);
        assert.equal(await preloads(game), 3, 'a first visit preloads the program and its pictures');
        await workerActivated(game);
        const { names, files } = await kept(game);
        assert.equal(names.length, 1, `caches: ${names}`);
        assert.match(names[0], /^codepelmar-\d+\.\d+\.\d+-[0-9a-f]{16}$/);
        // The compressed copies are the server's to choose from, none of the game's files.
        // Of the pictures made for each density, the worker keeps those used at ratio 1 so
        // far: the menu's picture and the windows' file; About has not been opened.
        // The installed app's icons are the browser's to fetch when it installs the game.
        const notShown = ['MainMenu@2x.png', 'MainMenu@3x.png', 'pictures/Windows@2x.rcc',
                          'pictures/AboutPhoto@1x.rcc', 'pictures/AboutPhoto@2x.rcc',
                          'AppIcon192.png', 'AppIcon512.png'];
        const expected = (await filesUnder(folder)).filter((file) =>
            file !== 'serviceworker.js' && !/\.(br|gz)$/.test(file) && !notShown.includes(file));
        assert.deepEqual(files, ['', ...expected].sort());
        assert.ok(files.includes('MainMenu.png'), `kept: ${files}`);
    });

    test('a picture first fetched on a later visit is kept as it passes: the About photograph', async () => {
        await game.page.reload({ waitUntil: 'load' });
        const menu = await waitForWindow(game, Menu.width, Menu.height, 120000);
        await click(game, menu, Menu.creditLine);
        const about = await waitForWindow(game, About.width, About.height);
        assert.ok((await kept(game)).files.includes('pictures/AboutPhoto@1x.rcc'));
        await click(game, about, About.ok);
        await waitForWindow(game, Menu.width, Menu.height);
    });

    test('Chromium finds the page installable, with a manifest it reads without error', async () => {
        const client = await game.page.createCDPSession();
        const { installabilityErrors } = await client.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, []);
        const { errors } = await client.send('Page.getAppManifest');
        assert.deepEqual(errors, []);
        await client.detach();
    });

    test('with the server stopped, a reload starts the game, and its documents open', async () => {
        stage('chromium: the server stopped, the page reloaded');
        const { port } = new URL(session.siteAddress);
        session.site.server.close();
        session.site.server.closeAllConnections();
        try {
            await game.page.reload({ waitUntil: 'load' });
            // A visit the worker serves has the program at hand.
            assert.equal(await preloads(game), 0, 'a visit the worker serves preloads the program');
            // The page's load waits for its picture.
            assert.equal(await game.page.evaluate(() => performance.getEntriesByName(
                new URL('MainMenu.png', location.href).href)[0]?.responseStatus), 200,
                         'the menu\'s picture offline');
            await waitForWindow(game, Menu.width, Menu.height, 120000);
            const text = await game.page.evaluate(async () => (await fetch('Help/CodePelmarEnglish.txt')).text());
            assert.equal(text, (await readFile(join(folder, 'Help/CodePelmarEnglish.txt'), 'utf8')).replace(/^\uFEFF/, ''));
            // About shows its photograph: the largest bottle's label, blue, stands at (505, 185).
            await click(game, await waitForWindow(game, Menu.width, Menu.height), Menu.creditLine);
            const about = await waitForWindow(game, About.width, About.height);
            const [[red, green, blue]] = await windowPixels(game, about, [[505, 185]]);
            assert.ok(blue > red + 60 && blue > green + 60, `the label is ${[red, green, blue]}`);
            await click(game, about, About.ok);
            await waitForWindow(game, Menu.width, Menu.height);
        } finally {
            session.site = await serveFolder(folder, Number(port));
        }
    });

    test('a new release on the server is kept beside the game and takes over at the next start, whole', async () => {
        stage('chromium: a new release');
        const { release, mark } = await putNewRelease(folder, (await kept(game)).names[0], '0123456789abcdef');
        // The game starts on the kept release; beside it, the new one is kept and waits, and
        // the page is not loaded again under the game, which still reads the old release.
        await game.page.reload({ waitUntil: 'load' });
        await waitForWindow(game, Menu.width, Menu.height, 120000);
        await game.page.evaluate(() => { window.notLoadedAgain = true; });
        await releaseWaits(game);
        assert.deepEqual(await game.page.evaluate(() => ({
            notLoadedAgain: window.notLoadedAgain === true, state: document.body.dataset.state,
        })), { notLoadedAgain: true, state: 'running' });
        assert.equal(await readsMark(game, mark), false, 'the game reads the new release');
        stage('chromium: the next start, on the new release');
        await game.page.reload({ waitUntil: 'load' });
        // The page hands over to the new release and starts again on it before it loads the
        // game. Only that second start runs the game: a screenshot taken across the page's
        // own reload never answers.
        await runsOn(game, release);
        await waitForWindow(game, Menu.width, Menu.height, 120000);
        assert.ok(await readsMark(game, mark), 'the new release keeps the old document');
        assert.ok(await readsMark(game, mark, 'MainMenu.png'), 'the new release keeps the old menu picture');
        assert.equal(await game.page.evaluate(() => navigator.serviceWorker.controller?.scriptURL),
                     new URL('serviceworker.js', session.siteAddress).href);
    });

    test('with the game in a second tab, a newer release waits until that tab is closed', async () => {
        stage('chromium: a newer release, the game in two tabs');
        const old = (await kept(game)).names[0];
        const other = await openGame(session, 1);
        await waitForWindow(other, Menu.width, Menu.height, 120000);
        // A tab behind another draws nothing: the first one comes to the front.
        await game.page.bringToFront();
        const { release, mark } = await putNewRelease(folder, old, 'fedcba9876543210');
        // The first reload finds the newer release, which waits; the second, which would
        // start on it were the tab alone, keeps both tabs on the old one.
        await game.page.reload({ waitUntil: 'load' });
        await waitForWindow(game, Menu.width, Menu.height, 120000);
        await releaseWaits(game);
        let starts = 0;
        const started = () => ++starts;
        game.page.on('load', started);
        await game.page.reload({ waitUntil: 'load' });
        await game.page.waitForFunction(() => document.body.dataset.state === 'running',
                                        { timeout: 120000, polling: 200 });
        game.page.off('load', started);
        assert.equal(starts, 1, 'the reloaded tab started again, on the newer release');
        await waitForWindow(game, Menu.width, Menu.height, 120000);
        for (const [name, tab] of [['the reloaded tab', game], ['the other tab', other]]) {
            assert.deepEqual(await tab.page.evaluate(async (old) => ({
                state: document.body.dataset.state, oldKept: (await caches.keys()).includes(old),
                worker: (await navigator.serviceWorker.getRegistration())?.waiting?.state,
            }), old), { state: 'running', oldKept: true, worker: 'installed' }, name);
            assert.equal(await readsMark(tab, mark), false, `${name} reads the newer release`);
        }
        stage('chromium: the second tab closed, the next start on the newer release');
        await closeTab(game, other.page);
        await game.page.reload({ waitUntil: 'load' });
        await runsOn(game, release);
        await waitForWindow(game, Menu.width, Menu.height, 120000);
        assert.ok(await readsMark(game, mark), 'the newer release keeps the old document');
    });
});

describe('chromium: a host that lets the browser reuse its answers unasked', () => {
    const cacheControl = 'max-age=3600';
    let ownFolder;
    let own;
    let game;
    before(async () => {
        stage(`chromium: the site served with Cache-Control: ${cacheControl}`);
        ownFolder = await mkdtemp(join(tmpdir(), 'codepelmar-site-'));
        await cp(site, ownFolder, { recursive: true });
        own = await startBrowser({ siteFolder: ownFolder, cacheControl });
        game = await openGame(own, 1);
        await waitForWindow(game, Menu.width, Menu.height, 120000);
        await workerActivated(game);
    });
    after(async () => {
        await own?.stop();
        if (ownFolder)
            await rm(ownFolder, { recursive: true, force: true });
    });

    test('a new release keeps its own files, never the copies the browser holds of the old one', async () => {
        assert.equal((await fetch(own.siteAddress)).headers.get('cache-control'), cacheControl);
        const { release, mark } = await putNewRelease(ownFolder, (await kept(game)).names[0], '0123456789abcdef');
        await game.page.reload({ waitUntil: 'load' });
        await waitForWindow(game, Menu.width, Menu.height, 120000);
        await releaseWaits(game);
        // The page is kept twice, as the folder's address and under its name; the picture is
        // the one the old release showed.
        const marked = await game.page.evaluate(async (release, mark) => {
            const cache = await caches.open(release);
            const files = ['./', 'index.html', 'Help/CodePelmarEnglish.txt', 'MainMenu.png'];
            return Object.fromEntries(await Promise.all(files.map(async (file) =>
                [file, (await (await cache.match(file))?.text())?.includes(mark) ?? 'not kept'])));
        }, release, mark);
        assert.deepEqual(marked, { './': true, 'index.html': true, 'Help/CodePelmarEnglish.txt': true,
                                   'MainMenu.png': true });
    });
});
