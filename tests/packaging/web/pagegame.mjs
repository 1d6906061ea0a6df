// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the game's windows as the page tests know them, and a whole game played from
// the screen's pixels, in any browser and at any scale the game is drawn at.
import assert from 'node:assert/strict';

import { click, distanceFromPicture, look, shownWindow, tap } from '../../../harness/web/pagedriver.mjs';

// The windows' sizes, and the points of their controls in window coordinates.
export const Menu = { width: 408, height: 260, play: [112, 196], exit: [296, 196], help: [204, 236],
               credit: [300, 120], english: [330, 208], czech: [60, 208] };
export const Board = { width: 737, height: 505, mainMenu: [168, 20], ok: [200, 150],
                arrowDown: [701, 277], helpEnglish: [100, 476] };
export const Result = { width: 181, height: 167, mainMenu: [88, 28], newGame: [88, 68] };
export const About = { width: 643, height: 433, ok: [589, 401], mail: [100, 104] };

// The palette: a point of each kind's bottle that nothing covers.
export function palettePoint(kind) {
    const rowTops = [32, 120, 208, 296, 392];
    const index = kind - 1;
    return [index % 2 === 0 ? 20 : 64, rowTops[Math.floor(index / 2)] + 44];
}

// Holes and mugs stand on a pitch of 96 px in the board area, which starts at (249, 9) and
// scrolls by a row per arrow click.
export function holeTopLeft(column, row, scrolled) {
    return [249 + 48 + 96 * column, 9 + 8 + 96 * (row - scrolled)];
}

const Verdicts = ['RightMug', 'ElsewhereMug', 'WrongMug'];

// Reads the verdict mug of a hole: the mug picture nearest to what the screen shows, once
// one is near.
// Where the game is drawn at a scale below 1, the mug's picture is resized as the screen
// shows it, and the blank mug is among the candidates, so that a mug not yet judged is not
// taken for a verdict.
async function readMug(game, board, column, row, scrolled) {
    const [x, y] = holeTopLeft(column, row, scrolled);
    const density = game.scale * board.scale;
    const at = { x: Math.round((board.x + (x - 16) * board.scale) * game.scale),
                 y: Math.round((board.y + (y + 40) * board.scale) * game.scale) };
    const pictureDensity = density > 1 ? 2 : 1;
    const suffix = pictureDensity === 2 ? '@2x' : '';
    const zoom = density / pictureDensity;
    const names = zoom === 1 ? Verdicts : [...Verdicts, 'BlankMug'];
    const limit = zoom === 1 ? 8 : 30;
    const end = Date.now() + 5000;
    let distances;
    do {
        await look(game);
        distances = [];
        for (const name of names)
            distances.push(await distanceFromPicture(game, `${name}${suffix}.png`, at, undefined, zoom));
        const nearest = distances.indexOf(Math.min(...distances));
        if (distances[nearest] < limit && names[nearest] !== 'BlankMug')
            return names[nearest];
    } while (Date.now() < end);
    throw new Error(`mug ${column + 1} of row ${row + 1} shows no verdict: ${distances}`);
}

// Plays rows until the code is found, from what the mugs say: a green mug fixes its column,
// any other rules its bottle out of that column. Kinds go in alternately with the left and
// the right button, chosen with the same button in the palette, or, with `taps`, all with a
// finger. Returns the winning row.
export async function solve(game, board, { taps = false } = {}) {
    const press = (point, button) => taps ? tap(game, board, point) : click(game, board, point, button);
    const candidates = Array.from({ length: 4 }, () => [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]);
    const found = [null, null, null, null];
    let scrolled = 0;
    for (let row = 0; row < 10; ++row) {
        while (row - scrolled > 4) {
            await press(Board.arrowDown, 'left');
            ++scrolled;
        }
        const guess = found.map((kind, column) => kind ?? candidates[column][0]);
        for (let column = 0; column < 4; ++column) {
            const button = column % 2 === 0 ? 'left' : 'right';
            await press(palettePoint(guess[column]), button);
            const [x, y] = holeTopLeft(column, row, scrolled);
            await press([x + 60, y + 20], button);
        }
        await press(Board.ok, 'left');
        // A winning row gives way to the result window at once.
        await new Promise((resolve) => setTimeout(resolve, 300));
        await look(game);
        const shown = await shownWindow(game);
        const near = (a, b) => Math.abs(a - b) <= 3;
        if (shown && near(shown.deviceWidth, Result.width * board.scale * game.scale)
            && near(shown.deviceHeight, Result.height * board.scale * game.scale))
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

export async function assertNoScrolling(game) {
    const overflow = await game.page.evaluate(() => ({
        width: document.documentElement.scrollWidth, height: document.documentElement.scrollHeight,
    }));
    assert.deepEqual(overflow, { width: game.viewport.width, height: game.viewport.height });
}

export async function pageState(game) {
    return game.page.evaluate(() => document.body.dataset.state);
}

// The next tab the browser opens; the service worker's own targets, which come and go as it
// starts and stops, are passed over.
export function nextTab(session) {
    return new Promise((resolve) => {
        const opened = async (target) => {
            if (target.type() !== 'page')
                return;
            session.browser.off('targetcreated', opened);
            resolve(await target.page());
        };
        session.browser.on('targetcreated', opened);
    });
}

// A tab the game opened, closed again; the game's own tab comes to the front, where the
// browser paints it.
export async function closeTab(game, tab) {
    await tab.close();
    await game.page.bringToFront();
}

export async function openedAddresses(game) {
    return game.page.evaluate(() => window.openedAddresses);
}

