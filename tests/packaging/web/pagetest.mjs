// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the game on its page in a desktop browser, at device pixel ratios 1 and 2, in
// the engine that CODE_PELMAR_ENGINE names: headless Chromium, or Firefox in a window. The
// windows are found and read from the screen's pixels and driven with the mouse and a
// finger, as a player does; a whole game is solved from the mugs, and once more in a browser
// with WebGL turned off, which Qt's platform draws without. Each ratio's page fetches the
// pictures made for its density alone.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
    Engine, WindowGreen, accessibilityFaults, click, distanceFromPicture, look, openGame, pixel,
    saveLook, stage, startBrowser, tap, waitForWindow, waitUntil, windowPixels, wordsOfLine,
} from '../../../harness/web/pagedriver.mjs';
import {
    About, Board, Menu, Result, assertMenuAsPictured, assertNoScrolling, menuPictureWhileLoading, closeTab, nextTab, openedAddresses, pageState, picturesOfOtherDensity, solve,
} from './pagegame.mjs';

const shots = process.env.CODE_PELMAR_SHOTS ?? 'shots';
const helpFolder = join(process.env.CODE_PELMAR_SITE ?? '.', 'Help');

// Firefox's WebDriver BiDi emulates no touch screen: there a finger's tap is a click.
const tapOrClick = Engine === 'chromium' ? tap : click;

let session;
before(async () => {
    stage(`engine ${Engine}`);
    session = await startBrowser();
});
after(async () => { await session?.stop(); });

for (const scale of [1, 2]) {
    describe(`${Engine}, at a device pixel ratio of ${scale}`, () => {
        let game;
        before(async () => {
            stage(`${Engine}: viewport 1024 x 768 at a device pixel ratio of ${scale}`);
            game = await openGame(session, scale, undefined, { holdProgram: true });
        });
        after(async () => { await game?.page.close(); });

        test('the menu appears centred at its size on its ground, where its picture stood, and nothing scrolls', async () => {
            stage(`${Engine} @${scale}x: the menu's picture while the game loads`);
            const picture = await menuPictureWhileLoading(game);
            await saveLook(game, shots, 'menu-picture');
            stage(`${Engine} @${scale}x: window menu`);
            const menu = await waitForWindow(game, Menu.width, Menu.height, 120000);
            await assertMenuAsPictured(game, menu, picture);
            assert.equal(menu.deviceWidth, Menu.width * scale);
            assert.deepEqual(await pixel(game, (menu.x + 4) * scale, (menu.y + 150) * scale), WindowGreen);
            assert.equal(await pageState(game), 'running');
            await assertNoScrolling(game);
            await saveLook(game, shots, 'menu');
        });

        test('while it loaded, the note told each stage in order, in Czech and English', async () => {
            const seen = await game.page.evaluate(() => window.notesSeen);
            const stages = [/^<span lang="cs">Stahuje se hra…<\/span> \/ Downloading the game…/,
                            /^<span lang="cs">Hra se překládá…<\/span> \/ Compiling the game…$/,
                            /^<span lang="cs">Hra se spouští…<\/span> \/ Starting the game…$/];
            const reached = stages.map((text) => seen.findIndex((note) => text.test(note)));
            assert.ok(reached.every((at, i) => at >= 0 && (i === 0 || at > reached[i - 1])),
                      `the notes seen: ${JSON.stringify(seen)}`);
            const percentages = seen.map((note) => note.match(/Downloading the game… (\d+) %$/)?.[1])
                .filter(Boolean).map(Number);
            assert.ok(percentages.length > 0 && percentages.every((value, i) => value <= 100
                      && (i === 0 || value >= percentages[i - 1])), `the percentages: ${percentages}`);
        });

        if (scale === 1) {
            test('a screen reader finds the game named, its notes live, and nothing axe-core calls serious', async () => {
                assert.deepEqual(await accessibilityFaults(game), []);
                assert.deepEqual(await game.page.evaluate(() => ({
                    language: document.documentElement.lang,
                    screen: [document.getElementById('screen').getAttribute('role'),
                             /code-breaking game.*mouse/s.test(document.getElementById('screen').ariaLabel)],
                    note: document.getElementById('message').getAttribute('role'),
                    textInputs: document.querySelectorAll('input').length,
                })), { language: 'en', screen: ['application', true], note: 'status', textInputs: 0 });
            });
        }

        test('the right button opens no browser menu over the game', async () => {
            const prevented = await game.page.evaluate(() => {
                const event = new MouseEvent('contextmenu', { bubbles: true, cancelable: true, button: 2 });
                document.getElementById('screen').dispatchEvent(event);
                return event.defaultPrevented;
            });
            assert.ok(prevented);
        });

        test('"English" opens the English document in a new tab', async () => {
            const menu = await waitForWindow(game, Menu.width, Menu.height);
            // The language frame opens over the menu's three buttons.
            const choices = [Menu.czech, Menu.english, Menu.cancel];
            const closed = JSON.stringify(await windowPixels(game, menu, choices));
            await click(game, menu, Menu.help);
            await waitUntil(async () => JSON.stringify(await windowPixels(game, menu, choices)) !== closed,
                            'the language frame did not open');
            await saveLook(game, shots, 'menu-language');
            const opened = nextTab(session);
            await click(game, menu, Menu.english);
            const tab = await opened;
            await tab.waitForFunction(() => document.readyState === 'complete' && document.body);
            const text = await tab.evaluate(() => document.body.innerText);
            const firstLine = (await readFile(join(helpFolder, 'CodePelmarEnglish.txt'), 'utf8'))
                .replace(/^\uFEFF/, '').split(/\r?\n/)[0];
            assert.ok(text.startsWith(firstLine), `the tab begins: ${text.slice(0, 80)}`);
            await closeTab(game, tab);
            assert.deepEqual(await openedAddresses(game), ['Help/CodePelmarEnglish.txt']);
        });

        test('a whole game: Play, solve the code from the mugs, the result, New game, Main menu', async () => {
            let menu = await waitForWindow(game, Menu.width, Menu.height);
            await click(game, menu, Menu.play);
            stage(`${Engine} @${scale}x: window board`);
            let board = await waitForWindow(game, Board.width, Board.height);
            await saveLook(game, shots, 'board');
            const rows = await solve(game, board);
            stage(`${Engine} @${scale}x: window result, after ${rows} rows`);
            const result = await waitForWindow(game, Result.width, Result.height);
            await saveLook(game, shots, `result-row${rows}`);
            // The sentence stands in white from (8, 96); its second line, from 117, reads
            // "have", the marks, "marks.". Solved in row N, the game gives 11 - N marks, and
            // each of their digits' ink is 5 to 11 CSS pixels wide in the face standing in.
            await look(game);
            const words = await wordsOfLine(game,
                { x: result.x + 8, y: result.y + 118, width: 169, height: 20 });
            const digits = String(11 - rows).length;
            assert.equal(words.length, 3, `the line of the marks reads ${JSON.stringify(words)}`);
            const number = words[1];
            assert.ok(number.width > 4 * digits * scale && number.width <= 11 * digits * scale,
                `the marks are ${number.width} device pixels wide for ${digits} digits`);
            await click(game, result, Result.newGame);
            board = await waitForWindow(game, Board.width, Board.height);
            const opened = nextTab(session);
            await click(game, board, Board.helpEnglish);
            await closeTab(game, await opened);
            await click(game, board, Board.mainMenu);
            menu = await waitForWindow(game, Menu.width, Menu.height);
            assert.equal((await openedAddresses(game)).at(-1), 'Help/CodePelmarEnglish.txt');
        });

        test('About opens with a tap, its address is a mail link, and OK leads back', async () => {
            const menu = await waitForWindow(game, Menu.width, Menu.height);
            stage(`${Engine} @${scale}x: window about`);
            await tapOrClick(game, menu, Menu.creditLine);
            const about = await waitForWindow(game, About.width, About.height);
            await saveLook(game, shots, 'about');
            const openedBefore = (await openedAddresses(game)).length;
            await click(game, about, About.contactAddress);
            await waitUntil(async () => (await openedAddresses(game)).length > openedBefore,
                            'the contact address opened nothing');
            assert.match((await openedAddresses(game)).at(-1), /^mailto:[^@]+@[^@]+$/);
            await click(game, about, About.ok);
            await waitForWindow(game, Menu.width, Menu.height);
        });

        test('the page fetched the pictures made for its density, and none of another', () => {
            const set = scale > 1 ? '2x' : '1x';
            for (const part of ['Windows', 'AboutPhoto'])
                assert.ok(game.fetched.some((address) => address.startsWith(`pictures/${part}@${set}.rcc?`)),
                          `no pictures/${part}@${set}.rcc among ${game.fetched}`);
            assert.deepEqual(picturesOfOtherDensity(game, scale > 1), []);
        });

        if (scale === 2) {
            test('the palette draws each bottle from its @2x picture', async () => {
                const menu = await waitForWindow(game, Menu.width, Menu.height);
                await click(game, menu, Menu.play);
                const board = await waitForWindow(game, Board.width, Board.height);
                await look(game);
                // Bottle 2's box starts 8 px left of the window, 32 px down; from 48 px
                // on, nothing covers it.
                const distance = await distanceFromPicture(game, 'Bottle2@2x.png',
                    { x: (board.x - 8) * 2, y: (board.y + 32) * 2 },
                    { x: 58 * 2, y: 12 * 2, width: 28 * 2, height: 74 * 2 });
                assert.equal(distance, 0);
                await click(game, board, Board.mainMenu);
                await waitForWindow(game, Menu.width, Menu.height);
            });
        }

        test('Exit ends the program, and the page offers a new start', async () => {
            const menu = await waitForWindow(game, Menu.width, Menu.height);
            stage(`${Engine} @${scale}x: the page's end note`);
            await click(game, menu, Menu.exit);
            await game.page.waitForFunction(() => document.body.dataset.state === 'ended');
            assert.ok(await game.page.evaluate(() => !document.getElementById('again').hidden));
            await saveLook(game, shots, 'ended');
            assert.deepEqual(game.errors, []);
        });
    });
}

describe(`${Engine} without WebGL`, () => {
    let bare;
    let game;
    before(async () => {
        stage(`${Engine}: WebGL turned off`);
        bare = await startBrowser({ withoutWebGL: true });
        game = await openGame(bare, 1);
    });
    after(async () => { await bare?.stop(); });

    test('a whole game: Play, solve the code, the result, Main menu, Exit', async () => {
        assert.equal(await game.page.evaluate(() => !!document.createElement('canvas').getContext('webgl')),
                     false, `this ${Engine} draws WebGL: the test needs one without it`);
        let menu = await waitForWindow(game, Menu.width, Menu.height, 120000);
        assert.deepEqual(await pixel(game, menu.x + 4, menu.y + 150), WindowGreen);
        await click(game, menu, Menu.play);
        const board = await waitForWindow(game, Board.width, Board.height);
        const rows = await solve(game, board);
        stage(`${Engine} without WebGL: window result, after ${rows} rows`);
        const result = await waitForWindow(game, Result.width, Result.height);
        await saveLook(game, shots, 'no-webgl-result');
        await click(game, result, Result.mainMenu);
        menu = await waitForWindow(game, Menu.width, Menu.height);
        await click(game, menu, Menu.exit);
        await game.page.waitForFunction(() => document.body.dataset.state === 'ended');
        assert.deepEqual(game.errors, []);
    });
});
