// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the page on a network that answers late or never, in headless Chromium. The
// site is served through a server in front of it that holds the requests for the files
// named, unanswered, as a weak signal does, or stalls their answers halfway: on a first
// visit the progress bar shows how far the program's download has got; a visited page
// starts the game from what its worker kept, and the worker's check for a new release goes
// out beside the game, not in front of it. In Chromium only, as the page's other worker
// tests.
import assert from 'node:assert/strict';
import { createServer, request as forward } from 'node:http';
import { after, before, describe, test } from 'node:test';

import { openGame, stage, startBrowser, waitForWindow, waitUntil } from '../../../harness/web/pagedriver.mjs';
import { Menu } from './pagegame.mjs';

// Passes every request on to the site's server, but holds those that `holds` picks, and
// lists every path it was asked for and every path it holds. The answers to those that
// `stalls` picks stop after the first half of their bytes until `resume()`.
async function holdingServer(siteAddress) {
    const held = new Map();
    const asked = [];
    const stalled = [];
    const front = {
        holds: () => false,
        stalls: () => false,
        asked,
        held,
        resume() {
            stalled.splice(0).forEach((rest) => rest());
        },
        close() {
            front.resume();
            for (const response of held.keys())
                response.destroy();
            server.close();
            server.closeAllConnections();
        },
    };
    const server = createServer((request, response) => {
        const path = new URL(request.url, 'http://localhost').pathname;
        asked.push(path);
        if (front.holds(path)) {
            held.set(response, path);
            return;
        }
        const onward = forward(new URL(request.url, siteAddress),
                               { method: request.method, headers: request.headers }, (answer) => {
            response.writeHead(answer.statusCode, answer.headers);
            if (front.stalls(path))
                stallHalfway(answer, response, stalled);
            else
                answer.pipe(response);
        });
        onward.on('error', () => response.destroy());
        request.pipe(onward);
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    front.address = `http://127.0.0.1:${server.address().port}/`;
    return front;
}

// Sends the first half of the answer's body, and the rest once the function that it adds to
// `stalled` is called.
function stallHalfway(answer, response, stalled) {
    let toSend = Math.floor(Number(answer.headers['content-length']) / 2);
    answer.on('data', function sendFirstHalf(chunk) {
        response.write(chunk.subarray(0, toSend));
        if (chunk.length < toSend) {
            toSend -= chunk.length;
            return;
        }
        answer.off('data', sendFirstHalf);
        answer.pause();
        stalled.push(() => {
            response.write(chunk.subarray(toSend));
            answer.pipe(response);
        });
    });
}

let session;
let front;
before(async () => {
    stage('engine chromium, a slow network');
    session = await startBrowser();
    front = await holdingServer(session.siteAddress);
    session.siteAddress = front.address;
});
after(async () => {
    front?.close();
    await session?.stop();
});

describe('chromium: a first visit tells how far the download has got', () => {
    let context;
    after(async () => {
        front.stalls = () => false;
        front.resume();
        await context?.close();
    });

    test('with the program stalled halfway, the progress bar stands between its ends', async () => {
        // A profile of its own, which has never been here.
        context = await session.browser.createBrowserContext();
        front.stalls = (path) => path.endsWith('.wasm');
        const game = await openGame({ ...session, browser: context }, 1);
        let bar;
        await waitUntil(async () => {
            bar = await game.page.evaluate(() => ({
                shown: !document.getElementById('progress').hidden,
                value: document.getElementById('progress').value,
                percent: document.getElementById('percent').textContent,
            }));
            const percent = Number(bar.percent.match(/^(\d+) %$/)?.[1]);
            return bar.shown && bar.value > 0 && bar.value < 1 && percent > 0 && percent < 100;
        }, 'the progress bar never stood between its ends', 60000, () => JSON.stringify(bar));
        stage(`chromium: the program stalled at ${bar.percent} (${bar.value})`);
        front.resume();
        await waitForWindow(game, Menu.width, Menu.height, 120000);
        assert.deepEqual(game.errors, []);
    });
});

describe('chromium: a visited page starts without waiting on the network', () => {
    let game;
    before(async () => {
        game = await openGame(session, 1);
        await waitForWindow(game, Menu.width, Menu.height, 120000);
        await game.page.waitForFunction(async () =>
            (await navigator.serviceWorker.getRegistration())?.active?.state === 'activated',
            { timeout: 120000, polling: 200 });
    });

    // The network answering first, for the time it takes beside the others.
    const cases = [
        { name: 'the network answering', holds: () => false },
        { name: 'the worker\'s script unanswered', holds: (path) => path === '/serviceworker.js' },
        { name: 'every file unanswered', holds: () => true },
        { name: 'the server stopped', stop: true },
    ];
    for (const { name, holds, stop } of cases) {
        test(`with ${name}, a reload shows the menu from what the worker kept`, async () => {
            front.holds = holds ?? (() => false);
            if (stop)
                front.close();
            front.asked.length = 0;
            const started = Date.now();
            await game.page.reload({ waitUntil: 'load' });
            await waitForWindow(game, Menu.width, Menu.height, 120000);
            const elapsed = Date.now() - started;
            const heldPaths = () => [...front.held.values()];
            if (holds?.('/serviceworker.js')) {
                // The check for a new release goes out once the game runs (or still waits from
                // the reload before), and stays unanswered.
                await waitUntil(() => heldPaths().includes('/serviceworker.js'),
                                'the check for a new release did not reach the server', 30000,
                                () => `the server holds ${heldPaths().join(' ') || 'nothing'}`);
            }
            assert.equal(await game.page.evaluate(() => document.body.dataset.state), 'running');
            stage(`chromium, ${name}: the menu ${elapsed} ms after the reload; `
                  + `asked for ${[...new Set(front.asked)].join(' ') || 'nothing'}, holding ${heldPaths().join(' ') || 'nothing'}`);
        });
    }
});
