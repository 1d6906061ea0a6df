// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the game's windows as the page tests know them, and a whole game played from
// the screen's pixels, in any browser and at any scale the game is drawn at.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join } from 'node:path';

import {
    click, distanceFromKeptLook, distanceFromPicture, keepLook, look, shownWindow, tap, waitUntil,
} from '../../../harness/web/pagedriver.mjs';
import { Board, Result } from '../../../harness/web/pagewindows.mjs';

export { About, Board, Menu, Result } from '../../../harness/web/pagewindows.mjs';

// The palette: a point of each kind's bottle that nothing covers.
export function palettePoint(kind) {
    return Board.palette[kind - 1];
}

// Holes and mugs stand on a pitch of a row in the board area, which starts at the viewport's
// inside and scrolls by a row per arrow click.
export function holeTopLeft(column, row, scrolled) {
    const [left, top] = Board.viewportInside;
    const [x, y] = Board.firstHoleInArea;
    return [left + x + Board.pitch * column, top + y + Board.pitch * (row - scrolled)];
}

const Verdicts = ['RightMug', 'ElsewhereMug', 'WrongMug'];

// The verdict a hole's mug shows in the last look: the mug picture nearest to what the screen
// shows, once one is near; null while none is.
// Where the game is drawn at a scale below 1, the mug's picture is resized as the screen
// shows it, and the blank mug is among the candidates, so that a mug not yet judged is not
// taken for a verdict.
async function mugVerdict(game, board, column, row, scrolled) {
    const [x, y] = holeTopLeft(column, row, scrolled);
    const density = game.scale * board.scale;
    const [mugX, mugY] = [x + Board.mugFromHole[0], y + Board.mugFromHole[1]];
    const at = { x: Math.round((board.x + mugX * board.scale) * game.scale),
                 y: Math.round((board.y + mugY * board.scale) * game.scale) };
    const pictureDensity = density > 1 ? 2 : 1;
    const suffix = pictureDensity === 2 ? '@2x' : '';
    const zoom = density / pictureDensity;
    const names = zoom === 1 ? Verdicts : [...Verdicts, 'BlankMug'];
    const limit = zoom === 1 ? 8 : 30;
    const distances = [];
    for (const name of names)
        distances.push(await distanceFromPicture(game, `${name}${suffix}.png`, at, undefined, zoom));
    const nearest = distances.indexOf(Math.min(...distances));
    return distances[nearest] < limit && names[nearest] !== 'BlankMug' ? names[nearest] : null;
}

// Looks until the row just sent is judged: on a win the result window takes the board's
// place at once, else the row's four mugs show their verdicts. Null on a win, else the
// verdicts.
async function judgement(game, board, row, scrolled) {
    let verdicts = [];
    const near = (a, b) => Math.abs(a - b) <= 3;
    const judged = async () => {
        await look(game);
        const shown = await shownWindow(game);
        if (shown && near(shown.deviceWidth, Result.width * board.scale * game.scale)
            && near(shown.deviceHeight, Result.height * board.scale * game.scale))
            return { won: true };
        verdicts = [];
        for (let column = 0; column < 4; ++column)
            verdicts.push(await mugVerdict(game, board, column, row, scrolled));
        // Four green mugs are a win whose result window is still to come.
        return !verdicts.includes(null) && verdicts.some((verdict) => verdict !== 'RightMug') ? { verdicts } : null;
    };
    // A look and the mugs' reading take seconds in a browser drawing without a GPU.
    const seen = await waitUntil(judged, `row ${row + 1} was not judged`, 20000,
                                 () => (verdicts.every((verdict) => verdict === 'RightMug')
                                     ? 'it shows four green mugs, yet the board stays'
                                     : `its mugs show ${verdicts}`));
    return seen.won ? null : seen.verdicts;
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
        while (row - scrolled >= Board.visibleRows) {
            await press(Board.arrowDown, 'left');
            ++scrolled;
        }
        const guess = found.map((kind, column) => kind ?? candidates[column][0]);
        for (let column = 0; column < 4; ++column) {
            const button = column % 2 === 0 ? 'left' : 'right';
            await press(palettePoint(guess[column]), button);
            const [x, y] = holeTopLeft(column, row, scrolled);
            await press([x + Board.holePress[0], y + Board.holePress[1]], button);
        }
        await press(Board.ok, 'left');
        const verdicts = await judgement(game, board, row, scrolled);
        if (!verdicts)
            return row + 1;
        for (let column = 0; column < 4; ++column) {
            if (verdicts[column] === 'RightMug')
                found[column] = guess[column];
            else
                candidates[column] = candidates[column].filter((kind) => kind !== guess[column]);
        }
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

// The pictures the page fetched that were made for another density than the one it draws
// at: at a density of 1, any made for more ("MainMenu@2x.png", "pictures/Windows@2x.rcc");
// above 1, any made for 1 of which the site has one for 2 ("MainMenu.png",
// "pictures/AboutPhoto@1x.rcc"; a tab's icon has none).
export function picturesOfOtherDensity(game, dense) {
    const site = process.env.CODE_PELMAR_SITE ?? '.';
    const densityOf = (file) => Number(file.match(/@(\d)x\.\w+$/)?.[1] ?? 1);
    const denser = (file) => (/@1x\.\w+$/.test(file) ? file.replace('@1x.', '@2x.')
                                                      : file.replace(/(\.\w+)$/, '@2x$1'));
    return game.fetched.map((address) => address.replace(/\?.*$/, ''))
        .filter((file) => /\.(png|jpg|rcc)$/.test(file))
        .filter((file) => (dense ? densityOf(file) === 1 && existsSync(join(site, denser(file)))
                                 : densityOf(file) > 1));
}


// Before the game is live, its program held back: the main menu's picture stands alone on the
// ground (the note set aside for the look), and a press on it acts on nothing but makes the
// note, which says that the game loads and stands below the picture, pulse. Releases the
// program; returns the picture's box in CSS pixels, its look kept.
export async function menuPictureWhileLoading(game) {
    await game.page.waitForFunction(() => {
        const picture = document.getElementById('menupicture');
        return picture?.complete && picture.naturalWidth > 0;
    });
    const setNoteAside = (aside) => game.page.evaluate((aside) => {
        document.getElementById('note').style.visibility = aside ? 'hidden' : '';
        return new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    }, aside);
    await setNoteAside(true);
    await look(game);
    const picture = await shownWindow(game);
    await keepLook(game);
    await setNoteAside(false);
    assert.ok(picture, 'no picture on the ground before the game is live');
    await game.page.mouse.click(picture.x + picture.width / 2, picture.y + picture.height / 2);
    assert.deepEqual(await game.page.evaluate(() => [
        document.body.dataset.state, document.getElementById('note').classList.contains('pulse'),
    ]), ['loading', true]);
    // The note stands below the picture, within the page.
    const parts = await game.page.evaluate(() => [...document.getElementById('note').children]
        .filter((part) => part.getClientRects().length > 0)
        .map((part) => ({ id: part.id, top: part.getBoundingClientRect().top, bottom: part.getBoundingClientRect().bottom })));
    assert.ok(parts.length > 0, 'the note shows nothing');
    for (const part of parts) {
        assert.ok(part.top >= picture.y + picture.height && part.bottom <= game.viewport.height,
                  `${part.id} at ${part.top} to ${part.bottom}, the picture at ${JSON.stringify(picture)}`);
    }
    await game.releaseProgram();
    return picture;
}

// The live menu stands where its picture stood, as large, to the 3 device pixels that a
// resampled edge may blur on a phone, and shows what it showed: the same pixels where the
// game is drawn at a density a picture was made at, and nearly the same where the browser
// resamples the nearest, as on a phone whose game is scaled down.
export async function assertMenuAsPictured(game, menu, picture) {
    const limit = game.phone ? 3 / game.scale : 0;
    for (const side of ['x', 'y', 'width', 'height'])
        assert.ok(Math.abs(menu[side] - picture[side]) <= limit,
                  `the picture at ${JSON.stringify(picture)}, the menu at ${JSON.stringify(menu)}`);
    await look(game);
    const distance = await distanceFromKeptLook(game, picture);
    assert.ok(distance < (game.phone ? 6 : 1), `the live menu is ${distance} from its picture`);
}
