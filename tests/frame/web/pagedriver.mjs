// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar tests: the page in headless Chromium, seen and played as a player does, from
// the screen's pixels and with the mouse. Pictures and screenshots are decoded by the browser
// itself, in a tab of their own.
import puppeteer from 'puppeteer-core';
import { mkdir, writeFile } from 'node:fs/promises';
import { join } from 'node:path';

import { serveFolder } from '../../../tools/webserver.mjs';

// The page's ground, and the canvas's where no window is: the same dark grey.
export const PageGround = [51, 51, 51];
export const WindowGreen = [0, 128, 0];

export const Viewport = { width: 1024, height: 768 };

function required(name) {
    const value = process.env[name];
    if (!value)
        throw new Error(`${name} is not set: the test is run by ctest in the browser build`);
    return value;
}

// The site and the pictures served on 127.0.0.1, and a browser without a window. Chromium
// draws WebGL, which Qt's platform composes the windows with, in software.
export async function startBrowser() {
    const site = await serveFolder(required('CODE_PELMAR_SITE'));
    const pictures = await serveFolder(required('CODE_PELMAR_PICTURES'));
    const browser = await puppeteer.launch({
        executablePath: required('CODE_PELMAR_CHROMIUM'),
        headless: true,
        args: ['--no-sandbox', '--no-first-run', '--disable-quic',
               '--disable-background-networking', '--disable-component-update', '--disable-sync',
               '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
    });
    const decoder = await browser.newPage();
    await decoder.goto(pictures.address + 'EmptyHole.png');
    return {
        browser,
        decoder,
        siteAddress: site.address,
        async stop() {
            await browser.close();
            site.server.close();
            pictures.server.close();
        },
    };
}

// A tab on the page at the scale given, recording every error its console reports and every
// address the game hands to window.open, before the address is opened.
export async function openGame(session, scale) {
    const page = await session.browser.newPage();
    const errors = [];
    page.on('console', (message) => {
        if (message.type() === 'error')
            errors.push(`console: ${message.text()}`);
    });
    page.on('pageerror', (error) => errors.push(`page: ${error.message}`));
    page.on('requestfailed', (request) => errors.push(`request: ${request.url()}`));
    page.on('response', (response) => {
        if (response.status() >= 400)
            errors.push(`${response.status()}: ${response.url()}`);
    });
    await page.evaluateOnNewDocument(() => {
        window.openedAddresses = [];
        const open = window.open.bind(window);
        window.open = (address, ...rest) => {
            window.openedAddresses.push(String(address));
            return String(address).startsWith('mailto:') ? null : open(address, ...rest);
        };
    });
    await page.setViewport({ ...Viewport, deviceScaleFactor: scale, hasTouch: true });
    await page.goto(session.siteAddress, { waitUntil: 'load' });
    return { page, errors, scale, session };
}

// The screen as the player sees it, decoded in the decoder's tab and kept there.
export async function look(game) {
    const shot = await game.page.screenshot({ encoding: 'base64' });
    return game.session.decoder.evaluate(async (png) => {
        const picture = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
        const canvas = new OffscreenCanvas(picture.width, picture.height);
        const context = canvas.getContext('2d');
        context.drawImage(picture, 0, 0);
        window.shot = context.getImageData(0, 0, picture.width, picture.height);
        return { width: picture.width, height: picture.height };
    }, shot);
}

export async function saveLook(game, folder, name) {
    await mkdir(folder, { recursive: true });
    await writeFile(join(folder, `${name}@${game.scale}x.png`), await game.page.screenshot());
}

// The device pixel of the last look at (x, y).
export async function pixel(game, x, y) {
    return game.session.decoder.evaluate((x, y) => {
        const i = (y * window.shot.width + x) * 4;
        return Array.from(window.shot.data.slice(i, i + 3));
    }, x, y);
}

// How many device pixels of a rectangle of the last look, in CSS pixels, have the colour.
export async function countColour(game, rect, colour) {
    const s = game.scale;
    return game.session.decoder.evaluate((x0, y0, x1, y1, colour) => {
        const { width, data } = window.shot;
        let count = 0;
        for (let y = y0; y < y1; ++y)
            for (let x = x0; x < x1; ++x) {
                const i = (y * width + x) * 4;
                count += data[i] === colour[0] && data[i + 1] === colour[1] && data[i + 2] === colour[2];
            }
        return count;
    }, rect.x * s, rect.y * s, (rect.x + rect.width) * s, (rect.y + rect.height) * s, colour);
}

// The rectangle of the last look that differs from the page's ground, in CSS pixels: the one
// window on screen. Null when nothing but the ground is shown.
export async function shownWindow(game) {
    const box = await game.session.decoder.evaluate((ground) => {
        const { width, height, data } = window.shot;
        let left = width, top = height, right = -1, bottom = -1;
        for (let y = 0; y < height; ++y) {
            for (let x = 0; x < width; ++x) {
                const i = (y * width + x) * 4;
                if (data[i] !== ground[0] || data[i + 1] !== ground[1] || data[i + 2] !== ground[2]) {
                    left = Math.min(left, x); right = Math.max(right, x);
                    top = Math.min(top, y); bottom = Math.max(bottom, y);
                }
            }
        }
        return right < 0 ? null : { x: left, y: top, width: right - left + 1, height: bottom - top + 1 };
    }, PageGround);
    if (!box)
        return null;
    const s = game.scale;
    return { x: box.x / s, y: box.y / s, width: box.width / s, height: box.height / s,
             deviceWidth: box.width, deviceHeight: box.height };
}

// Looks until one window of the size given is on screen, centred as Qt centres it, and
// returns it.
export async function waitForWindow(game, width, height, limitMs = 30000) {
    const centred = (area, size) => Math.floor((area - 1) / 2) - Math.floor((size - 1) / 2);
    const end = Date.now() + limitMs;
    let shown = null;
    while (Date.now() < end) {
        await look(game);
        shown = await shownWindow(game);
        if (shown && shown.width === width && shown.height === height
            && shown.x === centred(Viewport.width, width) && shown.y === centred(Viewport.height, height))
            return shown;
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
    throw new Error(`no centred ${width} x ${height} window appeared; on screen: ${JSON.stringify(shown)}`);
}

// How far a region of the last look is from a picture file drawn at its top-left corner,
// device pixel for device pixel, counting only the picture's opaque pixels: the mean
// difference of a colour channel, 0 when they are equal.
export async function distanceFromPicture(game, file, at, region) {
    return game.session.decoder.evaluate(async (file, at, region) => {
        const picture = await createImageBitmap(await (await fetch(file)).blob());
        const canvas = new OffscreenCanvas(picture.width, picture.height);
        const context = canvas.getContext('2d');
        context.drawImage(picture, 0, 0);
        const own = context.getImageData(0, 0, picture.width, picture.height).data;
        const area = region ?? { x: 0, y: 0, width: picture.width, height: picture.height };
        const { width, data } = window.shot;
        let sum = 0, count = 0;
        for (let y = area.y; y < area.y + area.height; ++y) {
            for (let x = area.x; x < area.x + area.width; ++x) {
                const p = (y * picture.width + x) * 4;
                if (own[p + 3] !== 255)
                    continue;
                const s = ((at.y + y) * width + at.x + x) * 4;
                for (let k = 0; k < 3; ++k)
                    sum += Math.abs(own[p + k] - data[s + k]);
                count += 3;
            }
        }
        return sum / count;
    }, file, at, region ?? null);
}

// Presses and releases a mouse button at a point of the window shown at `window`.
export async function click(game, window, point, button = 'left') {
    await game.page.mouse.click(window.x + point[0], window.y + point[1], { button, delay: 30 });
}

export async function tap(game, window, point) {
    await game.page.touchscreen.tap(window.x + point[0], window.y + point[1]);
}
