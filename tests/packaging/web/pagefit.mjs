// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the page on the viewports players have, in the engine that CODE_PELMAR_ENGINE
// names. At each row of the table every window stands where the test's own table of
// placements puts it, whole, centred, at the one scale the game is fitted to, and is drawn as
// designed, its pictures checked where they stand; a press places a bottle where it is
// aimed. Then, in the middle of a game, the phone turns, the desktop window resizes and the
// ratio changes alone, each there and back, and every window stays whole on its ground, the
// board keeping what it showed; and the result window follows the page through every row of
// the table. Firefox's WebDriver BiDi sets the size and ratio but emulates no touch screen and
// no phone: there every row is clicked.
import assert from 'node:assert/strict';
import { mkdir, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
    Engine, WindowGreen, click, distanceFromKeptLook, distanceFromPicture, keepLook as keepLookForComparison,
    look, openGame, pixel, setViewport, shownWindow, stage, startBrowser, tap, waitUntil,
} from '../../../harness/web/pagedriver.mjs';
import {
    About, Board, Menu, Result, holeTopLeft, menuPictureWhileLoading, palettePoint, solve,
} from './pagegame.mjs';

const shots = process.env.CODE_PELMAR_SHOTS ?? 'shots';
const touchScreens = Engine === 'chromium';

// Phones upright and across, a tablet, and desktop windows, one smaller than the board.
const Viewports = [
    { width: 360, height: 640, ratio: 2, phone: true },
    { width: 320, height: 568, ratio: 2, phone: true },
    { width: 412, height: 915, ratio: 2.625, phone: true },
    { width: 390, height: 844, ratio: 3, phone: true },
    { width: 844, height: 390, ratio: 3, phone: true },
    { width: 768, height: 1024, ratio: 2, phone: true },
    { width: 700, height: 480, ratio: 1, phone: false },
    { width: 1366, height: 768, ratio: 1, phone: false },
    { width: 1920, height: 1080, ratio: 1.25, phone: false },
    { width: 1920, height: 1080, ratio: 1.5, phone: false },
].map((row) => ({ ...row, touch: row.phone && touchScreens }));

const named = (row) => `${row.width} x ${row.height} @${row.ratio}`;

// Where the game stands in each viewport of the tests, in CSS pixels: the scale it is drawn
// at, and each window's top-left corner. These are the test's own expected values, worked out
// by hand from the viewport and the windows' sizes (the menu 408 x 260, the board 737 x 505,
// About 643 x 433, the result window 181 x 167) as follows. The scale is the largest at which
// the board fits, never above 1: 360 x 640 gives 360 / 737 = 0.48847. Qt's screen is the
// viewport at that scale, in whole pixels of Qt's: 737 x 1310. Qt centres a window on it
// in whole pixels, an odd pixel left over going to the left or top (QRect::center): the menu
// at (737 - 1) / 2 - (408 - 1) / 2 = 368 - 203 = 165 and (1310 - 1) / 2 - (260 - 1) / 2
// = 654 - 129 = 525, rounding each half down, and never left of or above the screen. The
// scale brings that back to CSS pixels: 165 x 0.48847 = 80.60, 525 x 0.48847 = 256.45.
const Placements = {
    '360x640': { scale: 0.48847, menu: [80.60, 256.45], board: [0, 196.36], about: [22.96, 213.95], result: [135.79, 278.91] },
    '320x568': { scale: 0.43419, menu: [71.64, 227.52], board: [0, 174.11], about: [20.41, 189.74], result: [120.71, 247.49] },
    '412x915': { scale: 0.55902, menu: [92.24, 385.17], board: [0, 316.41], about: [26.27, 336.53], result: [155.41, 410.88] },
    '390x844': { scale: 0.52917, menu: [87.31, 353.49], board: [0, 288.40], about: [24.87, 307.45], result: [147.11, 377.83] },
    '844x390': { scale: 0.77228, menu: [264.89, 94.99], board: [137.47, 0], about: [173.76, 27.80], result: [352.16, 130.51] },
    '915x412': { scale: 0.81584, menu: [291.26, 100.35], board: [156.64, 0], about: [194.99, 29.37], result: [383.45, 137.88] },
    '768x1024': { scale: 1, menu: [180, 382], board: [15, 259], about: [62, 295], result: [293, 428] },
    '700x480': { scale: 0.94980, menu: [156.72, 116.82], board: [0, 0], about: [44.64, 34.19], result: [264.04, 160.52] },
    '1024x768': { scale: 1, menu: [308, 254], board: [143, 131], about: [190, 167], result: [421, 300] },
    '1366x768': { scale: 1, menu: [479, 254], board: [314, 131], about: [361, 167], result: [592, 300] },
    '1920x1080': { scale: 1, menu: [756, 410], board: [591, 287], about: [638, 323], result: [869, 456] },
};
const tableName = new Map([[Menu, 'menu'], [Board, 'board'], [About, 'about'], [Result, 'result']]);

// Where the table places a window in a row, in device pixels, with the density Qt draws it at.
function expectedBox(row, window) {
    const placement = Placements[`${row.width}x${row.height}`];
    const [x, y] = placement[tableName.get(window)];
    const density = row.ratio * placement.scale;
    return { x: x * row.ratio, y: y * row.ratio, width: window.width * density, height: window.height * density,
             density, scale: placement.scale };
}

// A window stands where the table places it when its corner is near the table's and its size
// within 4 device pixels, what resampled edges may add to it (the menu's picture at
// 412 x 915 at 2.625 comes 3.5 taller, the board at 844 x 390 at 3, a density of 2.32, 2.5
// wider). Where each pixel of Qt's is a whole number of device pixels, the corner is within
// a device pixel: a window one pixel of Qt's off is not. Elsewhere a corner may fall between
// device pixels, the edges are resampled, and below the scale of 1 Qt's screen is the
// viewport enlarged to a fraction of a pixel: the corner is within 2 device pixels (in
// Chromium the menu shows 1.5 above the table's at 412 x 915 at 3, in Firefox at
// 1920 x 1080 at 1.25).
function offTable(shown, box) {
    return { corner: Math.max(Math.abs(shown.x - box.x), Math.abs(shown.y - box.y)),
             size: Math.max(Math.abs(shown.width - box.width), Math.abs(shown.height - box.height)) };
}
const standsAt = (off, box) => off.corner < (Number.isInteger(box.density) ? 1 : 2) && off.size <= 4;

// Looks, once the game is live, until the window stands where the table places it, and
// returns it as click() and tap() take it: its corner in CSS pixels and its scale, with how
// far it is off the table's box.
async function waitForPlaced(game, row, window, name, limitMs = 60000) {
    const box = expectedBox(row, window);
    let shown = null;
    const placed = async () => {
        // Until the game is live, the menu's picture stands where the menu will.
        if (await game.page.evaluate(() => !!document.getElementById('menupicture')))
            return null;
        await look(game);
        const seen = await shownWindow(game);
        shown = seen && { x: seen.x * row.ratio, y: seen.y * row.ratio, width: seen.deviceWidth, height: seen.deviceHeight };
        const off = shown && offTable(shown, box);
        return off && standsAt(off, box) ? { x: box.x / row.ratio, y: box.y / row.ratio, scale: box.scale, box, off } : null;
    };
    return waitUntil(placed, `${name} did not stand where the table places it in ${named(row)}`, limitMs,
                     () => `expected ${JSON.stringify(box)}, on screen ${JSON.stringify(shown)}, in device pixels`);
}

// A picture of the design as a window shows it: its file, where it stands and how large it
// is drawn there, in window pixels, and the part of it to compare that nothing covers.
const picture = (name, x, y, width, height, part) => ({ name, x, y, width, height, part });

// Each hole is 88 px, its empty-hole picture of 40 stretched over it; its mug covers its
// lower left, the mug above its first two rows: the rest of it is compared.
const holePart = { x: 40, y: 2, width: 48, height: 86 };
function holePicture(name, column, row, scrolled = 0) {
    const [x, y] = holeTopLeft(column, row, scrolled);
    return picture(name, x, y, 88, 88, holePart);
}
// A mug stands beside its hole; the viewport cuts the lowest 2 px of the fifth row's.
function mugPicture(name, column, row, scrolled = 0) {
    const [x, y] = holeTopLeft(column, row, scrolled);
    const [right, down] = Board.mugFromHole;
    return picture(name, x + right, y + down, 55, 57, { x: 0, y: 0, width: 55, height: 54 });
}
const visibleHoles = Array.from({ length: 20 }, (_, i) => [i % 4, Math.floor(i / 4)]);

const Designed = {
    menu: [picture('PlayButton', 32, 176, 160, 40), picture('ExitButton', 216, 176, 160, 40),
           picture('HelpButton', 124, 216, 160, 40)],
    about: [picture('OkButton', 536, 368, 106, 67)],
    result: [picture('MainMenuButton', 8, 8, 160, 40), picture('NewGameButton', 8, 48, 160, 40)],
    board: [picture('MainMenuButton', 88, 0, 160, 40), picture('ArrowUp', 681, 209, 40, 40),
            picture('ArrowDown', 681, 257, 40, 40),
            ...visibleHoles.map(([column, row]) => holePicture('EmptyHole', column, row)),
            ...visibleHoles.map(([column, row]) => mugPicture('BlankMug', column, row))],
};

// The widths of the pictures' 1x files.
const PictureWidths = { EmptyHole: 40, BlankMug: 55, RightMug: 55, WrongMug: 55, ElsewhereMug: 55,
    PlayButton: 160, ExitButton: 160, HelpButton: 160, OkButton: 106, MainMenuButton: 160,
    NewGameButton: 160, ArrowUp: 40, ArrowDown: 40,
    ...Object.fromEntries(Array.from({ length: 10 }, (_, k) => [`Bottle${k + 1}`, 88])) };

// How far the last look is from a picture of the design where the window shows it: the
// file Qt draws at its density, resized to the device pixels it takes on the screen.
async function distanceFromDesign(game, placed, item) {
    const { density } = placed.box;
    const set = Math.max(1, density) > 1 ? 2 : 1;
    const file = `${item.name}${set === 2 ? '@2x' : ''}.png`;
    const zoom = item.width * density / (PictureWidths[item.name] * set);
    const at = { x: Math.round(placed.box.x + item.x * density), y: Math.round(placed.box.y + item.y * density) };
    const part = item.part ?? { x: 0, y: 0, width: item.width, height: item.height };
    const region = { x: Math.round(part.x * density), y: Math.round(part.y * density),
                     width: Math.floor(part.width * density), height: Math.floor(part.height * density) };
    return distanceFromPicture(game, file, at, region, zoom);
}

// A picture drawn where it belongs stays within this of the screen, resampled as it may be;
// a missing, cut or white one is far beyond it.
const Drawn = 30;

async function assertDrawnAsDesigned(game, placed, items, name) {
    const distances = [];
    for (const item of items)
        distances.push(await distanceFromDesign(game, placed, item));
    const worst = Math.max(...distances);
    const at = distances.indexOf(worst);
    assert.ok(worst < Drawn, `${name}: ${items[at].name} at (${items[at].x}, ${items[at].y}) is ${worst} from its picture`);
    return worst;
}

// The picture among `names` nearest to what the screen shows in a picture's place.
async function nearest(game, placed, item, names) {
    const distances = [];
    for (const name of names)
        distances.push(await distanceFromDesign(game, placed, { ...item, name }));
    return names[distances.indexOf(Math.min(...distances))];
}

async function keepLook(game, row, window) {
    await mkdir(shots, { recursive: true });
    await writeFile(join(shots, `${game.session.engine}-fit-${row.width}x${row.height}@${row.ratio}x-${window}.png`),
                    await game.page.screenshot());
}

const press = (game, row, window, point) =>
    (row.touch ? tap : click)(game, window, point);

async function openAt(session, row, { holdProgram = false } = {}) {
    return openGame(session, row.ratio, { width: row.width, height: row.height },
                    { phone: row.phone && touchScreens, touch: row.touch, holdProgram });
}

// What the board shows in its two top visible rows: the picture in each hole, and the mugs
// under the first.
const Kinds = Array.from({ length: 10 }, (_, k) => `Bottle${k + 1}`);
const Mugs = ['BlankMug', 'RightMug', 'WrongMug', 'ElsewhereMug'];
async function readBoard(game, placed) {
    await look(game);
    const holes = [];
    const mugs = [];
    for (const [column, row] of visibleHoles.slice(0, 8))
        holes.push(await nearest(game, placed, holePicture('EmptyHole', column, row), ['EmptyHole', ...Kinds]));
    for (const [column, row] of visibleHoles.slice(0, 4))
        mugs.push(await nearest(game, placed, mugPicture('BlankMug', column, row), Mugs));
    return { holes, mugs };
}

let session;
before(async () => {
    stage(`engine ${Engine}, the table of viewports`);
    session = await startBrowser();
});
after(async () => { await session?.stop(); });

describe(`${Engine}: every window whole, centred and drawn at every viewport`, () => {
    for (const row of Viewports) {
        test(`${named(row)}${row.touch ? ', touch' : ''}`, async () => {
            const game = await openAt(session, row, { holdProgram: true });
            try {
                // The page places the menu's picture, until the game is live, where the table
                // places the menu.
                const picture = await menuPictureWhileLoading(game);
                const menuBox = expectedBox(row, Menu);
                const pictureOff = offTable({ x: picture.x * row.ratio, y: picture.y * row.ratio,
                                              width: picture.deviceWidth, height: picture.deviceHeight }, menuBox);
                assert.ok(standsAt(pictureOff, menuBox), `the menu's picture stands at ${JSON.stringify(picture)} in CSS `
                          + `pixels, ${JSON.stringify(pictureOff)} device pixels off ${JSON.stringify(menuBox)}`);
                let menu = await waitForPlaced(game, row, Menu, 'the menu', 120000);
                const worst = { menu: await assertDrawnAsDesigned(game, menu, Designed.menu, 'the menu') };
                await keepLook(game, row, 'menu');
                await press(game, row, menu, Menu.play);
                const board = await waitForPlaced(game, row, Board, 'the board');
                worst.board = await assertDrawnAsDesigned(game, board, Designed.board, 'the board');
                await keepLook(game, row, 'board');
                // Bottle 3 into the first hole, each with a press.
                await press(game, row, board, palettePoint(3));
                const [x, y] = holeTopLeft(0, 0, 0);
                await press(game, row, board, [x + 60, y + 20]);
                await waitUntil(async () => {
                    await look(game);
                    return await nearest(game, board, holePicture('EmptyHole', 0, 0), ['EmptyHole', 'Bottle3']) === 'Bottle3';
                }, 'the press placed no bottle in the first hole');
                await keepLook(game, row, 'board-placed');
                await press(game, row, board, Board.mainMenu);
                menu = await waitForPlaced(game, row, Menu, 'the menu');
                await press(game, row, menu, Menu.creditLine);
                const about = await waitForPlaced(game, row, About, 'About');
                worst.about = await assertDrawnAsDesigned(game, about, Designed.about, 'About');
                await keepLook(game, row, 'about');
                await press(game, row, about, About.ok);
                await waitForPlaced(game, row, Menu, 'the menu');
                assert.deepEqual(game.errors, []);
                const { density, scale } = board.box;
                stage(`${Engine} ${named(row)}: scale ${scale.toFixed(3)}, Qt's density ${Math.max(1, density).toFixed(3)}`
                      + `${density < 1 ? `, shrunk by ${density.toFixed(3)}` : ''}; menu, board, About where the table`
                      + ` places them, the menu's picture before them, corners within`
                      + ` ${Math.max(...[pictureOff, menu.off, board.off, about.off].map((off) => off.corner)).toFixed(2)}`
                      + ` and sizes within ${Math.max(...[pictureOff, menu.off, board.off, about.off].map((off) => off.size)).toFixed(2)}`
                      + ' device px;'
                      + ` farthest picture ${Object.entries(worst).map(([w, d]) => `${w} ${d.toFixed(1)}`).join(', ')};`
                      + ` a ${row.touch ? 'tap' : 'click'} placed a bottle`);
            } finally {
                await game.page.close();
            }
        });
    }
});

// Changed from `from` to `to` and back in the middle of a game, with two judged rows, two
// bottles in the third and the board scrolled down a row: the board, the menu and About each
// go there and back, and after each change stand where a page opened there places them,
// drawn as designed on their own ground, the board showing what it showed; back where they
// started, they look as they did before.
const Changes = [
    { name: 'a phone turned', shots: 'turned', from: { width: 412, height: 915, ratio: 3, phone: true },
      to: { width: 915, height: 412, ratio: 3, phone: true } },
    { name: 'a desktop window resized', shots: 'resized', from: { width: 1024, height: 768, ratio: 1, phone: false },
      to: { width: 700, height: 480, ratio: 1, phone: false } },
    // A browser's window moved to a screen of another density, its size kept.
    { name: 'the ratio changed alone', shots: 'ratio', from: { width: 1024, height: 768, ratio: 1, phone: false },
      to: { width: 1024, height: 768, ratio: 2, phone: false } },
].map((change) => ({ ...change, from: { ...change.from, touch: change.from.phone && touchScreens },
                     to: { ...change.to, touch: change.to.phone && touchScreens } }));

// Points of each window's own ground, in window pixels, that no control covers: the board's
// corners and its foot, the menu's lower corners, beside its buttons and below its title.
const GroundPoints = {
    menu: [[3, 200], [404, 200], [3, 256], [404, 256], [200, 140]],
    board: [[3, 3], [733, 3], [3, 501], [733, 501], [226, 500]],
};

async function assertOnItsGround(game, placed, points, name) {
    await look(game);
    const { x, y, density } = placed.box;
    for (const [px, py] of points) {
        const seen = await pixel(game, Math.round(x + (px + 0.5) * density), Math.round(y + (py + 0.5) * density));
        assert.ok(seen.every((channel, k) => Math.abs(channel - WindowGreen[k]) <= 8),
                  `${name}: its ground at (${px}, ${py}) is ${seen}, not ${WindowGreen}`);
    }
}

// Where a look back where the window started may differ from the one before the change, as
// the mean difference of a colour channel: a second page opened there differs by 0.
const SameLook = 1;

describe(`${Engine}: turning, resizing and changing the ratio in the middle of a game, there and back`, () => {
    for (const change of Changes) {
        test(`${change.name}, ${named(change.from)} to ${named(change.to)} and back`, async () => {
            const { from, to } = change;
            const game = await openAt(session, from);
            // Changes the viewport and the ratio as the browser's window and screen do, and
            // waits for the window to stand where the table places it there.
            const changeTo = async (row, window, name) => {
                game.scale = row.ratio;
                await setViewport(game, { width: row.width, height: row.height });
                return waitForPlaced(game, row, window, name);
            };
            // The window shown goes to `to` and back: after each change it stands where the
            // table places it and passes `check`, and back at `from` it looks as before.
            const thereAndBack = async (placed, window, name, check) => {
                await look(game);
                await keepLookForComparison(game);
                const shot = (row, when) => keepLook(game, row, `${tableName.get(window)}-${change.shots}-${when}`);
                await shot(from, 'before');
                stage(`${Engine} ${change.name}: ${name} to ${named(to)}`);
                const there = await changeTo(to, window, `${name} at ${named(to)}`);
                await shot(to, 'there');
                await check(there, `${name} at ${named(to)}`);
                stage(`${Engine} ${change.name}: ${name} back to ${named(from)}`);
                const back = await changeTo(from, window, `${name} back at ${named(from)}`);
                await shot(from, 'back');
                await check(back, `${name} back at ${named(from)}`);
                const area = { x: back.x, y: back.y, width: window.width * back.scale, height: window.height * back.scale };
                let distance;
                await waitUntil(async () => {
                    await look(game);
                    distance = await distanceFromKeptLook(game, area);
                    return distance < SameLook;
                }, `${name} back at ${named(from)} does not look as before the change`, 5000,
                () => `${distance.toFixed(1)} from it`);
                return back;
            };
            try {
                let menu = await waitForPlaced(game, from, Menu, 'the menu', 120000);
                const menuAsDesigned = async (placed, name) => {
                    await assertDrawnAsDesigned(game, placed, Designed.menu, name);
                    await assertOnItsGround(game, placed, GroundPoints.menu, name);
                };
                menu = await thereAndBack(menu, Menu, 'the menu', menuAsDesigned);
                await press(game, from, menu, Menu.play);
                let board = await waitForPlaced(game, from, Board, 'the board');
                const place = async (kind, column, row) => {
                    await press(game, from, board, palettePoint(kind));
                    const [x, y] = holeTopLeft(column, row, 0);
                    await press(game, from, board, [x + 60, y + 20]);
                };
                for (const row of [0, 1]) {
                    for (let column = 0; column < 4; ++column)
                        await place(4 * row + column + 1, column, row);
                    await press(game, from, board, Board.ok);
                }
                await place(9, 0, 2);
                await place(10, 1, 2);
                await press(game, from, board, Board.arrowDown);
                // Looked at until it is drawn scrolled a row down: the second row at the top,
                // judged, the third below it.
                const expected = 'Bottle5,Bottle6,Bottle7,Bottle8,Bottle9,Bottle10';
                let shown;
                await waitUntil(async () => {
                    shown = await readBoard(game, board);
                    return shown.holes.slice(0, 6).join() === expected && !shown.mugs.includes('BlankMug');
                }, 'the board was not drawn scrolled a row down', 20000,
                () => `it shows ${shown.holes}, the top row's mugs ${shown.mugs}`);
                await keepLook(game, from, 'board-midgame');
                stage(`${Engine} ${change.name}: the board showing ${shown.holes.join(' ')}`);
                board = await thereAndBack(board, Board, 'the board', async (placed, name) => {
                    await assertDrawnAsDesigned(game, placed, Designed.board.slice(0, 3), name);
                    await assertOnItsGround(game, placed, GroundPoints.board, name);
                    assert.deepEqual(await readBoard(game, placed), shown, `${name} shows another game`);
                });
                await press(game, from, board, Board.mainMenu);
                menu = await waitForPlaced(game, from, Menu, 'the menu');
                await press(game, from, menu, Menu.creditLine);
                const about = await waitForPlaced(game, from, About, 'About');
                await thereAndBack(about, About, 'About', (placed, name) =>
                    assertDrawnAsDesigned(game, placed, Designed.about, name));
                assert.deepEqual(game.errors, []);
            } finally {
                await game.page.close();
            }
        });
    }

    test('the result window follows the page through every row of the table', async () => {
        const start = { width: 1024, height: 768, ratio: 1, phone: false, touch: false };
        const game = await openAt(session, start);
        try {
            const menu = await waitForPlaced(game, start, Menu, 'the menu', 120000);
            await click(game, menu, Menu.play);
            const board = await waitForPlaced(game, start, Board, 'the board');
            const rows = await solve(game, board);
            await waitForPlaced(game, start, Result, 'the result window');
            stage(`${Engine}: the result window after ${rows} rows, through the table`);
            // The touch screen and the phone's viewport stay as they were: puppeteer would
            // load the page again to change them.
            for (const row of Viewports) {
                const at = { ...row, phone: false, touch: false };
                game.scale = row.ratio;
                await setViewport(game, { width: row.width, height: row.height });
                const result = await waitForPlaced(game, at, Result, 'the result window');
                await assertDrawnAsDesigned(game, result, Designed.result, `the result window in ${named(row)}`);
                await keepLook(game, at, 'result');
            }
            assert.deepEqual(game.errors, []);
        } finally {
            await game.page.close();
        }
    });
});
