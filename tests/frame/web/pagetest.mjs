// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the game on its page in headless Chromium, at device pixel ratios 1 and 2.
// The windows are found and read from the screen's pixels and driven with the mouse and a
// finger, as a player does; a whole game is solved from the mugs.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
    Viewport, WindowGreen, click, distanceFromPicture, look, openGame, pixel, saveLook,
    shownWindow, startBrowser, tap, waitForWindow,
} from './pagedriver.mjs';

const shots = process.env.CODE_PELMAR_SHOTS ?? 'shots';
const helpFolder = join(process.env.CODE_PELMAR_SITE ?? '.', 'Help');

// The windows' sizes, and the points of their controls in window coordinates.
const Menu = { width: 408, height: 260, play: [112, 196], exit: [296, 196], help: [204, 236],
               credit: [300, 120], english: [330, 208], czech: [60, 208] };
const Board = { width: 737, height: 505, mainMenu: [168, 20], ok: [200, 150],
                arrowDown: [701, 277], helpEnglish: [100, 476] };
const Result = { width: 181, height: 167, mainMenu: [88, 28], newGame: [88, 68] };
const About = { width: 643, height: 433, ok: [589, 401], mail: [100, 104] };

// The palette: a point of each kind's bottle that nothing covers.
function palettePoint(kind) {
    const rowTops = [32, 120, 208, 296, 392];
    const index = kind - 1;
    return [index % 2 === 0 ? 20 : 64, rowTops[Math.floor(index / 2)] + 44];
}

// Holes and mugs stand on a pitch of 96 px in the board area, which starts at (249, 9) and
// scrolls by a row per arrow click.
function holeTopLeft(column, row, scrolled) {
    return [249 + 48 + 96 * column, 9 + 8 + 96 * (row - scrolled)];
}

const Verdicts = ['RightMug', 'ElsewhereMug', 'WrongMug'];

// The words of a line of white text in a rectangle of the last look, in CSS pixels: the
// device pixel columns each word's ink spans, left to right. A word ends at a gap of more
// than two blank columns a CSS pixel, a space being five.
async function wordsOfLine(game, rect) {
    const s = game.scale;
    return game.session.decoder.evaluate((x0, y0, x1, y1, gap) => {
        const { width, data } = window.shot;
        const words = [];
        let word = null;
        for (let x = x0; x < x1; ++x) {
            let ink = false;
            for (let y = y0; y < y1 && !ink; ++y) {
                const i = (y * width + x) * 4;
                ink = data[i] > 160 && data[i + 1] > 160 && data[i + 2] > 160;
            }
            if (ink && word && x - word.right <= gap)
                word.right = x;
            else if (ink)
                words.push(word = { left: x, right: x });
        }
        return words.map(({ left, right }) => ({ left, width: right - left + 1 }));
    }, rect.x * s, rect.y * s, (rect.x + rect.width) * s, (rect.y + rect.height) * s, 3 * s);
}

// Reads the verdict mug of a hole: the mug picture nearest to what the screen shows, once
// one is near.
async function readMug(game, board, column, row, scrolled) {
    const [x, y] = holeTopLeft(column, row, scrolled);
    const at = { x: (board.x + x - 16) * game.scale, y: (board.y + y + 40) * game.scale };
    const suffix = game.scale === 2 ? '@2x' : '';
    const end = Date.now() + 5000;
    let distances;
    do {
        await look(game);
        distances = [];
        for (const name of Verdicts)
            distances.push(await distanceFromPicture(game, `${name}${suffix}.png`, at));
        const nearest = distances.indexOf(Math.min(...distances));
        if (distances[nearest] < 8)
            return Verdicts[nearest];
    } while (Date.now() < end);
    throw new Error(`mug ${column + 1} of row ${row + 1} shows no verdict: ${distances}`);
}

// Plays rows until the code is found, from what the mugs say: a green mug fixes its column,
// any other rules its bottle out of that column. Kinds go in alternately with the left and
// the right button, chosen with the same button in the palette. Returns the winning row.
async function solve(game, board) {
    const candidates = Array.from({ length: 4 }, () => [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]);
    const found = [null, null, null, null];
    let scrolled = 0;
    for (let row = 0; row < 10; ++row) {
        while (row - scrolled > 4) {
            await click(game, board, Board.arrowDown);
            ++scrolled;
        }
        const guess = found.map((kind, column) => kind ?? candidates[column][0]);
        for (let column = 0; column < 4; ++column) {
            const button = column % 2 === 0 ? 'left' : 'right';
            await click(game, board, palettePoint(guess[column]), button);
            const [x, y] = holeTopLeft(column, row, scrolled);
            await click(game, board, [x + 60, y + 20], button);
        }
        await click(game, board, Board.ok);
        // A winning row gives way to the result window at once.
        await new Promise((resolve) => setTimeout(resolve, 300));
        await look(game);
        const shown = await shownWindow(game);
        if (shown?.width === Result.width && shown?.height === Result.height)
            return row + 1;
        for (let column = 0; column < 4; ++column) {
            if (await readMug(game, board, column, row, scrolled) === 'RightMug')
                found[column] = guess[column];
            else
                candidates[column] = candidates[column].filter((kind) => kind !== guess[column]);
        }
        assert.ok(found.includes(null), `row ${row + 1} shows four green mugs, yet the board stays`);
    }
    throw new Error('the code was not found in ten rows');
}

async function assertNoScrolling(game) {
    const overflow = await game.page.evaluate(() => ({
        width: document.documentElement.scrollWidth, height: document.documentElement.scrollHeight,
    }));
    assert.deepEqual(overflow, { width: Viewport.width, height: Viewport.height });
}

async function pageState(game) {
    return game.page.evaluate(() => document.body.dataset.state);
}

// A tab the game opened, closed again; the game's own tab comes to the front, where the
// browser paints it.
async function closeTab(game, tab) {
    await tab.close();
    await game.page.bringToFront();
}

async function openedAddresses(game) {
    return game.page.evaluate(() => window.openedAddresses);
}

let session;
before(async () => { session = await startBrowser(); });
after(async () => { await session?.stop(); });

for (const scale of [1, 2]) {
    describe(`at a device pixel ratio of ${scale}`, () => {
        let game;
        before(async () => { game = await openGame(session, scale); });
        after(async () => { await game?.page.close(); });

        test('the menu appears centred at its size on its ground, and nothing scrolls', async () => {
            const menu = await waitForWindow(game, Menu.width, Menu.height, 120000);
            assert.equal(menu.deviceWidth, Menu.width * scale);
            assert.deepEqual(await pixel(game, (menu.x + 4) * scale, (menu.y + 150) * scale), WindowGreen);
            assert.equal(await pageState(game), 'running');
            await assertNoScrolling(game);
            await saveLook(game, shots, 'menu');
        });

        test('the right button opens no browser menu over the game', async () => {
            const prevented = await game.page.evaluate(() => {
                const event = new MouseEvent('contextmenu', { bubbles: true, cancelable: true, button: 2 });
                document.querySelector('canvas').dispatchEvent(event);
                return event.defaultPrevented;
            });
            assert.ok(prevented);
        });

        test('"English" opens the English document in a new tab', async () => {
            const menu = await shownWindow(game);
            await click(game, menu, Menu.help);
            await new Promise((resolve) => setTimeout(resolve, 500));
            await saveLook(game, shots, 'menu-language');
            const opened = new Promise((resolve) => session.browser.once('targetcreated', resolve));
            await click(game, menu, Menu.english);
            const tab = await (await opened).page();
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
            let board = await waitForWindow(game, Board.width, Board.height);
            await saveLook(game, shots, 'board');
            const rows = await solve(game, board);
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
            const opened = new Promise((resolve) => session.browser.once('targetcreated', resolve));
            await click(game, board, Board.helpEnglish);
            await closeTab(game, await (await opened).page());
            await click(game, board, Board.mainMenu);
            menu = await waitForWindow(game, Menu.width, Menu.height);
            assert.equal((await openedAddresses(game)).at(-1), 'Help/CodePelmarEnglish.txt');
        });

        test('About opens with a tap, its address is a mail link, and OK leads back', async () => {
            const menu = await waitForWindow(game, Menu.width, Menu.height);
            await tap(game, menu, Menu.credit);
            const about = await waitForWindow(game, About.width, About.height);
            await saveLook(game, shots, 'about');
            await click(game, about, About.mail);
            await new Promise((resolve) => setTimeout(resolve, 300));
            assert.match((await openedAddresses(game)).at(-1), /^mailto:[^@]+@[^@]+$/);
            await click(game, about, About.ok);
            await waitForWindow(game, Menu.width, Menu.height);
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
            await click(game, menu, Menu.exit);
            await game.page.waitForFunction(() => document.body.dataset.state === 'ended');
            assert.ok(await game.page.evaluate(() => !document.getElementById('again').hidden));
            await saveLook(game, shots, 'ended');
            assert.deepEqual(game.errors, []);
        });
    });
}
