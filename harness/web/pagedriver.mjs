// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar tests: the page in Chromium or Firefox, seen and played as a player does, from
// the screen's pixels and with the mouse. Pictures and screenshots are decoded by the browser
// itself, in a tab of their own.
import puppeteer from 'puppeteer-core';
import { mkdir, readFile, writeFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { join } from 'node:path';

import { serveFolder } from '../webserver.mjs';

export const WindowGreen = [0, 128, 0];

export const Viewport = { width: 1024, height: 768 };

function required(name) {
    const value = process.env[name];
    if (!value)
        throw new Error(`${name} is not set: the test is run by ctest in the browser build`);
    return value;
}

// Prints where the run stands, so that a log shows it as it goes.
export function stage(text) {
    console.log(`page test: ${text}`);
}

// The engine a test file plays the page in: CODE_PELMAR_ENGINE, Chromium unless it says
// firefox.
export const Engine = process.env.CODE_PELMAR_ENGINE === 'firefox' ? 'firefox' : 'chromium';

// The site and the pictures served on 127.0.0.1, and a browser. Chromium runs without a
// window, with SwiftShader for WebGL; Firefox runs in a window on the X server that DISPLAY
// names, where Mesa draws it. `withoutWebGL` asks for a browser as a hardened set-up has it:
// Chromium with its 3D APIs turned off, Firefox headless, without a display, and with WebGL
// turned off. The site is served with the Cache-Control given, if any.
export async function startBrowser({ engine = Engine, withoutWebGL = false,
                                     siteFolder = required('CODE_PELMAR_SITE'), cacheControl } = {}) {
    const site = await serveFolder(siteFolder, 0, { cacheControl });
    const pictures = await serveFolder(required('CODE_PELMAR_PICTURES'));
    const browser = engine === 'firefox'
        ? await puppeteer.launch({
            browser: 'firefox',
            executablePath: required('CODE_PELMAR_FIREFOX'),
            headless: withoutWebGL,
            ...(withoutWebGL ? { env: { ...process.env, DISPLAY: '' } } : {}),
            extraPrefsFirefox: { 'browser.shell.checkDefaultBrowser': false,
                                 ...(withoutWebGL ? { 'webgl.disabled': true } : {}) },
        })
        : await puppeteer.launch({
            executablePath: required('CODE_PELMAR_CHROMIUM'),
            headless: true,
            args: ['--no-sandbox', '--no-first-run', '--disable-quic',
                   '--disable-background-networking', '--disable-component-update', '--disable-sync',
                   ...(withoutWebGL ? ['--disable-3d-apis']
                                    : ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'])],
        });
    const decoder = await browser.newPage();
    await decoder.goto(pictures.address + 'EmptyHole.png');
    return {
        browser,
        engine,
        decoder,
        site,
        siteAddress: site.address,
        // The site's server may have been stopped and started again by then.
        async stop() {
            await browser.close();
            this.site.server.close();
            this.site.server.closeAllConnections();
            pictures.server.close();
        },
    };
}

// A tab on the page in the viewport given (the desktop's by default) at the device pixel
// ratio given, recording every error its console reports, every text its note shows
// (notesSeen) and every address the game hands to window.open, before the address is opened.
// In Chromium the viewport has touch unless `touch` says otherwise; a phone's viewport is a
// mobile one. With `holdProgram`, the program is held back until game.releaseProgram(), so
// that the page can be looked at before the game is live.
export async function openGame(session, ratio, viewport = Viewport,
                               { phone = false, touch = true, holdProgram = false } = {}) {
    const page = await session.browser.newPage();
    const errors = [];
    page.on('console', (message) => {
        if (message.type() === 'error')
            errors.push(`console: ${message.text()}`);
    });
    page.on('pageerror', (error) => errors.push(`page: ${error.message}`));
    page.on('requestfailed', (request) => errors.push(`request: ${request.url()} (${request.failure()?.errorText})`));
    // Every address the page fetched, relative to the site, as it asked for it.
    const fetched = [];
    page.on('response', (response) => {
        if (response.status() >= 400)
            errors.push(`${response.status()}: ${response.url()}`);
        if (response.url().startsWith(session.siteAddress))
            fetched.push(response.url().slice(session.siteAddress.length));
    });
    await page.evaluateOnNewDocument(() => {
        // Every text the page's note shows, as it shows it, with the download's percentage,
        // watched from before the page's first element.
        window.notesSeen = [];
        new MutationObserver(() => {
            const message = document.getElementById('message');
            if (!message)
                return;
            const text = [message.innerHTML.replace(/\s+/g, ' ').trim(),
                          document.getElementById('percent')?.textContent ?? ''].filter(Boolean).join(' ');
            if (window.notesSeen.at(-1) !== text)
                window.notesSeen.push(text);
        }).observe(document, { childList: true, subtree: true, characterData: true });
        window.openedAddresses = [];
        const open = window.open.bind(window);
        window.open = (address, ...rest) => {
            window.openedAddresses.push(String(address));
            return String(address).startsWith('mailto:') ? null : open(address, ...rest);
        };
    });
    const game = { page, errors, fetched, scale: ratio, session, viewport, phone, touch, gameScale: null };
    if (holdProgram) {
        // Qt's loader fetches the program with fetch(), which waits for the release.
        await page.evaluateOnNewDocument(() => {
            const released = new Promise((resolve) => { window.releaseProgram = resolve; });
            const fetchNow = window.fetch.bind(window);
            window.fetch = (resource, ...rest) => (String(resource?.url ?? resource).endsWith('.wasm')
                ? released.then(() => fetchNow(resource, ...rest)) : fetchNow(resource, ...rest));
        });
        game.releaseProgram = () => page.evaluate(() => window.releaseProgram());
    }
    await setViewport(game, viewport);
    await page.goto(session.siteAddress, { waitUntil: 'load' });
    // The page's ground, which the canvas shows where no window is, as the page sets it.
    game.ground = await page.evaluate(
        () => getComputedStyle(document.body).backgroundColor.match(/\d+/g).slice(0, 3).map(Number));
    return game;
}

// Turns the device, resizes the browser's window or moves it to a screen of another ratio
// (game.scale): the game is fitted again.
export async function setViewport(game, viewport) {
    const { width, height } = game.page.viewport() ?? {};
    const ratioAlone = viewport.width === width && viewport.height === height;
    game.viewport = viewport;
    game.gameScale = null;
    // Firefox's WebDriver BiDi emulates no touch screen.
    const touch = game.session.engine === 'chromium' ? { hasTouch: game.touch } : {};
    await game.page.setViewport({ ...viewport, deviceScaleFactor: game.scale, ...touch,
                                  ...(game.phone ? { isMobile: true } : {}) });
    // A browser tells the page's media queries of each change of ratio; Chromium's emulation
    // of one, of the first alone. Where the ratio changed alone, the page is told as its own
    // watch of the ratio tells Qt: by a resize.
    if (ratioAlone)
        await game.page.evaluate(() => window.dispatchEvent(new Event('resize')));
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
    const place = game.phone ? `-${game.viewport.width}x${game.viewport.height}` : '';
    await writeFile(join(folder, `${game.session.engine}-${name}${place}@${game.scale}x.png`),
                    await game.page.screenshot());
}

// What axe-core, the accessibility checker pinned beside this file, finds wrong with the page
// as it stands, of serious or critical impact: a line for each rule and the elements it names.
export async function accessibilityFaults(game) {
    const checker = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
    await game.page.evaluate(checker);
    return game.page.evaluate(async () => (await window.axe.run(document)).violations
        .filter((violation) => ['serious', 'critical'].includes(violation.impact))
        .map((violation) => `${violation.id} (${violation.impact}): `
             + violation.nodes.map((node) => node.target.join(' ')).join(', ')));
}

// The last look, kept to be compared with a later one (distanceFromKeptLook).
export async function keepLook(game) {
    await game.session.decoder.evaluate(() => { window.keptShot = window.shot; });
}

// How far a rectangle of the last look, in CSS pixels, is from the same rectangle of the kept
// one: the mean difference of a colour channel, 0 when they are equal.
export async function distanceFromKeptLook(game, rect) {
    const s = game.scale;
    return game.session.decoder.evaluate((x0, y0, x1, y1) => {
        const { width, data } = window.shot;
        const kept = window.keptShot.data;
        let sum = 0;
        for (let y = y0; y < y1; ++y) {
            for (let x = x0; x < x1; ++x) {
                const i = (y * width + x) * 4;
                for (let k = 0; k < 3; ++k)
                    sum += Math.abs(data[i + k] - kept[i + k]);
            }
        }
        return sum / ((x1 - x0) * (y1 - y0) * 3);
    }, Math.round(rect.x * s), Math.round(rect.y * s), Math.round((rect.x + rect.width) * s),
       Math.round((rect.y + rect.height) * s));
}

// The device pixel of the last look at (x, y).
export async function pixel(game, x, y) {
    return game.session.decoder.evaluate((x, y) => {
        const i = (y * window.shot.width + x) * 4;
        return Array.from(window.shot.data.slice(i, i + 3));
    }, x, y);
}

// The device pixels of a fresh look at points of the window shown at `window`, given in the
// window's own pixels.
export async function windowPixels(game, window, points) {
    await look(game);
    const pixels = [];
    for (const [x, y] of points)
        pixels.push(await pixel(game, Math.round((window.x + x * window.scale) * game.scale),
                                Math.round((window.y + y * window.scale) * game.scale)));
    return pixels;
}

// Asks until the condition answers with something other than false, null or undefined, about
// ten times a second, and returns that answer. When it has not within the time given, fails
// with what did not happen and, where `lastSeen` is given, what it tells of the last ask.
export async function waitUntil(condition, what, limitMs = 10000, lastSeen = null) {
    const end = Date.now() + limitMs;
    for (;;) {
        const answer = await condition();
        if (answer)
            return answer;
        if (Date.now() >= end)
            throw new Error(`${what} within ${limitMs / 1000} s${lastSeen ? `: ${lastSeen()}` : ''}`);
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
}

// The words of a line of white text in a rectangle of the last look, in CSS pixels: the
// device pixel columns each word's ink spans, left to right. A word ends at a gap of more
// than two blank columns a CSS pixel, a space being five.
export async function wordsOfLine(game, rect) {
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
    }, game.ground);
    if (!box)
        return null;
    const s = game.scale;
    return { x: box.x / s, y: box.y / s, width: box.width / s, height: box.height / s,
             deviceWidth: box.width, deviceHeight: box.height };
}

// Looks, once the game is live, until one window of the size given is on screen, centred as
// Qt centres it, and returns it with the scale it is drawn at. On the desktop that scale is
// 1, exactly; where the
// game is fitted to a smaller viewport, the window is its size at one scale in both
// directions, the same for every window until the viewport changes, whole inside the
// viewport and centred, to the 3 device pixels that its resampled edges may blur.
export async function waitForWindow(game, width, height, limitMs = 30000) {
    const centred = (area, size) => Math.floor((area - 1) / 2) - Math.floor((size - 1) / 2);
    const { viewport, scale: ratio } = game;
    let shown = null;
    const placed = async () => {
        // Until the game is live, the menu's picture stands where the menu will.
        if (await game.page.evaluate(() => !!document.getElementById('menupicture')))
            return null;
        await look(game);
        shown = await shownWindow(game);
        if (shown && !game.phone) {
            if (shown.width === width && shown.height === height
                && shown.x === centred(viewport.width, width) && shown.y === centred(viewport.height, height))
                return { ...shown, scale: 1 };
        } else if (shown) {
            const scale = shown.deviceWidth / (width * ratio);
            const near = (a, b) => Math.abs(a - b) <= 3;
            if (near(shown.deviceHeight, height * ratio * scale)
                && (game.gameScale === null || near(shown.deviceWidth, width * ratio * game.gameScale))
                && near(shown.x * ratio, (viewport.width * ratio - shown.deviceWidth) / 2)
                && near(shown.y * ratio, (viewport.height * ratio - shown.deviceHeight) / 2)
                && shown.x >= 0 && shown.y >= 0 && shown.x + shown.width <= viewport.width
                && shown.y + shown.height <= viewport.height) {
                game.gameScale ??= scale;
                return { ...shown, scale: game.gameScale };
            }
        }
        return null;
    };
    return waitUntil(placed, `no centred ${width} x ${height} window appeared in ${viewport.width} x ${viewport.height}`
                             + `${game.phone ? `, at the game's scale ${game.gameScale}` : ''}`,
                     limitMs, () => `on screen ${JSON.stringify(shown)}`);
}

// How far a region of the last look is from a picture file drawn at its top-left corner,
// device pixel for device pixel, counting only the picture's opaque pixels: the mean
// difference of a colour channel, 0 when they are equal. A zoom other than 1 first resizes the
// picture smoothly, as a screen of another density shows it.
export async function distanceFromPicture(game, file, at, region, zoom = 1) {
    return game.session.decoder.evaluate(async (file, at, region, zoom) => {
        const original = await createImageBitmap(await (await fetch(file)).blob());
        const picture = { width: Math.round(original.width * zoom), height: Math.round(original.height * zoom) };
        const canvas = new OffscreenCanvas(picture.width, picture.height);
        const context = canvas.getContext('2d');
        context.imageSmoothingQuality = 'high';
        context.drawImage(original, 0, 0, picture.width, picture.height);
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
    }, file, at, region ?? null, zoom);
}

// Presses and releases a mouse button at a point of the window shown at `window`, given in
// the window's own pixels, which the game's scale maps onto the page's.
export async function click(game, window, point, button = 'left') {
    await game.page.mouse.click(window.x + point[0] * window.scale, window.y + point[1] * window.scale,
                                { button, delay: 30 });
}

export async function tap(game, window, point) {
    await game.page.touchscreen.tap(window.x + point[0] * window.scale, window.y + point[1] * window.scale);
}
