// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a Qt Test suite built for the browser under node: the suite's module is started with
// the arguments given, its log goes to the terminal, and its status becomes node's.
//
//     node tests/nodesuite.cjs SUITE.js [suite arguments]
'use strict';
const fs = require('node:fs');
const path = require('node:path');

const [suite, ...suiteArguments] = process.argv.slice(2);
if (!suite) {
    console.error('usage: node tests/nodesuite.cjs SUITE.js [suite arguments]');
    process.exit(2);
}
// A suite that never reports its status has failed.
process.exitCode = 1;
// Qt's locale reads the browser's languages, which node 20 has none of: the suite runs in
// English.
globalThis.navigator ??= { languages: ['en-US'] };
const createSuite = require(path.resolve(suite));
createSuite({
    arguments: suiteArguments,
    // Handed over read, since the loader would fetch it by a URL, as in a browser.
    wasmBinary: fs.readFileSync(suite.replace(/\.js$/, '.wasm')),
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    onExit: (status) => { process.exitCode = status; },
}).catch((error) => console.error(`${suite} did not run: ${error}`));
