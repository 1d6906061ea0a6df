// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: Lighthouse, pinned beside the page tests, driving a headless Chromium through
// its debugging port, as a desktop (its desktop preset) or as a phone (its defaults).
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';
import puppeteer from 'puppeteer-core';

export const LighthouseKinds = ['desktop', 'mobile'];

// Chromium drawing WebGL with SwiftShader, as in the page tests. audit(address, kind) answers
// with Lighthouse's performance and accessibility scores out of 100, its total blocking time
// in ms and its version. Lighthouse clears the page's storage first: each audit is a first
// visit.
export async function startLighthouse(chromium) {
    const browser = await puppeteer.launch({
        executablePath: chromium,
        headless: true,
        args: ['--no-sandbox', '--no-first-run', '--disable-quic', '--remote-debugging-port=0',
               '--disable-background-networking', '--disable-component-update', '--disable-sync',
               '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
    });
    const port = Number(new URL(browser.wsEndpoint()).port);
    return {
        async audit(address, kind) {
            const { lhr } = await lighthouse(address, {
                port, output: 'json', logLevel: 'error', onlyCategories: ['performance', 'accessibility'],
            }, kind === 'desktop' ? desktopConfig : undefined);
            if (lhr.runtimeError)
                throw new Error(`Lighthouse, ${kind}, ${address}: ${lhr.runtimeError.message}`);
            return {
                performance: lhr.categories.performance.score * 100,
                accessibility: lhr.categories.accessibility.score * 100,
                blocking: lhr.audits['total-blocking-time'].numericValue,
                version: lhr.lighthouseVersion,
            };
        },
        stop: () => browser.close(),
    };
}
