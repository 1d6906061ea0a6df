// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar benchmark: Lighthouse's view of pages of the browser build, side by side. Each
// page is served on 127.0.0.1 with its compressed copies and audited in headless Chromium as
// a desktop and as a phone, first visits all; the medians of the runs of the performance and
// accessibility scores and of the total blocking time are printed. The pages and the two
// kinds take turns, run after run. Prints figures; never fails on them.
//
//     node bench/webscores.mjs RUNS NAME=SITE [NAME=SITE ...]
import { LighthouseKinds, startLighthouse } from '../harness/web/lighthouse.mjs';
import { serveFolder } from '../harness/webserver.mjs';

const [runsArgument, ...pageArguments] = process.argv.slice(2);
const runs = Number(runsArgument);
if (!(runs > 0) || pageArguments.length === 0 || !pageArguments.every((page) => page.includes('='))) {
    console.error('usage: node bench/webscores.mjs RUNS NAME=SITE [NAME=SITE ...]');
    process.exit(2);
}
const started = performance.now();
const elapsed = () => `${((performance.now() - started) / 1000).toFixed(0)} s`;

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

const pages = [];
for (const argument of pageArguments) {
    const at = argument.indexOf('=');
    pages.push({ name: argument.slice(0, at), served: await serveFolder(argument.slice(at + 1)),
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
console.log('| page | kind | performance | accessibility | total blocking time, ms |');
console.log('|---|---|---:|---:|---:|');
for (const page of pages) {
    for (const kind of LighthouseKinds) {
        const of = (key) => median(page.audits[kind].map((audit) => audit[key])).toFixed(0);
        console.log(`| ${page.name} | ${kind} | ${of('performance')} | ${of('accessibility')} | ${of('blocking')} |`);
    }
}
