// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: Lighthouse, pinned beside the page tests, driving a headless Chromium through
// its debugging port, as a desktop (its desktop preset) or as a phone (its defaults).
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';
import puppeteer from 'puppeteer-core';

export const LighthouseKinds = ['desktop', 'mobile'];

// Chromium drawing WebGL with SwiftShader, as in the page tests. audit(address, kind) answers
// with Lighthouse's performance, accessibility and best practices scores out of 100, its total
// blocking time in ms, the longest main-thread task in ms as its trace has it (observed) and
// as its long-tasks audit gives it (simulated on Lighthouse's throttled device, as the total
// blocking time is; 0 where none took 50 ms), and its version. Lighthouse clears the page's
// storage first: each audit is a first visit.
export async function startLighthouse(chromium) {
    const browser = await puppeteer.launch({
        executablePath: chromium,
        headless: true,
        args: ['--no-sandbox', '--no-first-run', '--disable-quic', '--remote-debugging-port=0',
               '--disable-background-networking', '--disable-component-update', '--disable-sync',
               '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
    });
    const port = Number(new URL(browser.wsEndpoint()).port);
    const longest = (audit) => Math.max(0, ...(audit.details?.items ?? []).map((task) => task.duration));
    return {
        async audit(address, kind) {
            const { lhr } = await lighthouse(address, {
                port, output: 'json', logLevel: 'error',
                onlyCategories: ['performance', 'accessibility', 'best-practices'],
            }, kind === 'desktop' ? desktopConfig : undefined);
            if (lhr.runtimeError)
                throw new Error(`Lighthouse, ${kind}, ${address}: ${lhr.runtimeError.message}`);
            return {
                performance: lhr.categories.performance.score * 100,
                accessibility: lhr.categories.accessibility.score * 100,
                bestPractices: lhr.categories['best-practices'].score * 100,
                blocking: lhr.audits['total-blocking-time'].numericValue,
                longestObserved: longest(lhr.audits['main-thread-tasks']),
                longestSimulated: longest(lhr.audits['long-tasks']),
                version: lhr.lighthouseVersion,
            };
        },
        stop: () => browser.close(),
    };
}
