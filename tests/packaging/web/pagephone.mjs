// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the page on a phone, in headless Chromium at a device pixel ratio of 3 with a
// touch screen, held across (844 x 390) and upright (390 x 844). Every window shows whole
// and centred at the one scale the game is drawn at, a whole game is played with taps
// alone, the page fetches the pictures of that density alone and the palette draws from
// them, and turning the phone fits the game again. In Chromium only: Firefox's WebDriver BiDi emulates neither a touch screen
// nor a phone's viewport.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
    distanceFromPicture, look, openGame, saveLook, setViewport, stage, startBrowser, tap,
    waitForWindow,
} from '../../../harness/web/pagedriver.mjs';
import {
    About, Board, Menu, Result, assertMenuAsPictured, assertNoScrolling, menuPictureWhileLoading,
    picturesOfOtherDensity, solve,
} from './pagegame.mjs';

const shots = process.env.CODE_PELMAR_SHOTS ?? 'shots';
const Ratio = 3;
const Across = { width: 844, height: 390 };
const Upright = { width: 390, height: 844 };

let session;
before(async () => {
    stage('engine chromium, as a phone');
    session = await startBrowser();
});
after(async () => { await session?.stop(); });

for (const [held, viewport, turned] of [['across', Across, Upright], ['upright', Upright, Across]]) {
    describe(`a phone held ${held}, ${viewport.width} x ${viewport.height} at a ratio of ${Ratio}`, () => {
        let game;
        before(async () => {
            stage(`phone: viewport ${viewport.width} x ${viewport.height} at a device pixel ratio of ${Ratio}`);
            game = await openGame(session, Ratio, viewport, { phone: true, holdProgram: true });
        });
        after(async () => { await game?.page.close(); });

        test('a whole game with taps alone, each window whole, centred and at one scale below 1, the menu where its picture stood', async () => {
            stage(`phone ${held}: the menu's picture while the game loads`);
            const picture = await menuPictureWhileLoading(game);
            stage(`phone ${held}: window menu`);
            let menu = await waitForWindow(game, Menu.width, Menu.height, 120000);
            await assertMenuAsPictured(game, menu, picture);
            assert.ok(menu.scale < 1, `the game is drawn at ${menu.scale}, where the board cannot fit at 1`);
            await assertNoScrolling(game);
            await saveLook(game, shots, 'menu');
            await tap(game, menu, Menu.play);
            stage(`phone ${held}: window board`);
            const board = await waitForWindow(game, Board.width, Board.height);
            await saveLook(game, shots, 'board');
            const rows = await solve(game, board, { taps: true });
            stage(`phone ${held}: window result, after ${rows} rows`);
            const result = await waitForWindow(game, Result.width, Result.height);
            await saveLook(game, shots, `result-row${rows}`);
            await tap(game, result, Result.mainMenu);
            menu = await waitForWindow(game, Menu.width, Menu.height);
            stage(`phone ${held}: window about`);
            await tap(game, menu, Menu.creditLine);
            const about = await waitForWindow(game, About.width, About.height);
            await saveLook(game, shots, 'about');
            await tap(game, about, About.ok);
            await waitForWindow(game, Menu.width, Menu.height);
            assert.deepEqual(game.errors, []);
            assert.deepEqual(picturesOfOtherDensity(game, true), []);
        });

        test('the palette draws from the pictures made for the density it is shown at', async () => {
            const menu = await waitForWindow(game, Menu.width, Menu.height);
            await tap(game, menu, Menu.play);
            const board = await waitForWindow(game, Board.width, Board.height);
            await look(game);
            // Bottle 2's box starts 8 px left of the window, 32 px down; from 48 px on, nothing
            // covers it. Each set, resized as the screen shows it, is compared with the screen.
            const density = Ratio * board.scale;
            const at = { x: Math.round((board.x - 8 * board.scale) * Ratio),
                         y: Math.round((board.y + 32 * board.scale) * Ratio) };
            const region = (set) => ({ x: 58 * set, y: 12 * set, width: 28 * set, height: 74 * set });
            const dense = await distanceFromPicture(game, 'Bottle2@2x.png', at, region(2), density / 2);
            const standard = await distanceFromPicture(game, 'Bottle2.png', at, region(1), density);
            assert.ok(density > 1 && dense < standard,
                      `at a density of ${density} the screen is ${dense} from the @2x picture, ${standard} from the 1x one`);
            await tap(game, board, Board.mainMenu);
            await waitForWindow(game, Menu.width, Menu.height);
        });

        test('turned, the game fits the new viewport, and presses still land', async () => {
            const before = await waitForWindow(game, Menu.width, Menu.height);
            stage(`phone ${held}: turned to ${turned.width} x ${turned.height}`);
            await setViewport(game, turned);
            const menu = await waitForWindow(game, Menu.width, Menu.height);
            assert.notEqual(menu.scale.toFixed(3), before.scale.toFixed(3));
            await saveLook(game, shots, 'menu-turned');
            await tap(game, menu, Menu.play);
            const board = await waitForWindow(game, Board.width, Board.height);
            await saveLook(game, shots, 'board-turned');
            await tap(game, board, Board.mainMenu);
            await waitForWindow(game, Menu.width, Menu.height);
            await assertNoScrolling(game);
            await setViewport(game, viewport);
            await waitForWindow(game, Menu.width, Menu.height);
            assert.deepEqual(game.errors, []);
        });
    });
}
