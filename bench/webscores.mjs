// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar benchmark: Lighthouse's view of pages of the browser build, side by side. Each
// page is served on 127.0.0.1 with its compressed copies and audited in headless Chromium as
// a desktop and as a phone, first visits all; the medians of the runs of the performance,
// accessibility and best practices scores, of the total blocking time and of the longest
// main-thread task, observed and simulated (harness/web/lighthouse.mjs), are printed. The
// pages and the two kinds take turns, run after run. Prints figures; never fails on them.
//
//     node bench/webscores.mjs RUNS NAME=SITE [NAME=SITE ...]
import { LighthouseKinds, startLighthouse } from '../harness/web/lighthouse.mjs';
import { serveFolder } from '../harness/webserver.mjs';
import { median, pageRuns } from './pageruns.mjs';

const { runs, pages: named, elapsed } = pageRuns('bench/webscores.mjs');
const pages = [];
for (const { name, site } of named) {
    pages.push({ name, served: await serveFolder(site),
                 audits: Object.fromEntries(LighthouseKinds.map((kind) => [kind, []])) });
}

const lighthouse = await startLighthouse(process.env.CODE_PELMAR_CHROMIUM ?? '/usr/bin/chromium');
let version;
try {
    for (let run = 1; run <= runs; ++run) {
        for (const page of pages) {
            for (const kind of LighthouseKinds) {
                const audit = await lighthouse.audit(page.served.address, kind);
                page.audits[kind].push(audit);
                version = audit.version;
            }
        }
        console.log(`Lighthouse run ${run} of ${runs} (${elapsed()})`);
    }
} finally {
    await lighthouse.stop();
    for (const page of pages)
        page.served.server.close();
}

console.log(`\nLighthouse ${version}, medians of ${runs} runs\n`);
console.log('| page | kind | performance | accessibility | best practices | total blocking time, ms '
            + '| longest task, observed, ms | longest task, simulated, ms |');
console.log('|---|---|---:|---:|---:|---:|---:|---:|');
for (const page of pages) {
    for (const kind of LighthouseKinds) {
        const of = (key) => median(page.audits[kind].map((audit) => audit[key])).toFixed(0);
        console.log(`| ${page.name} | ${kind} | ${of('performance')} | ${of('accessibility')} | ${of('bestPractices')} `
                    + `| ${of('blocking')} | ${of('longestObserved')} | ${of('longestSimulated')} |`);
    }
}
