// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar benchmarks: the command line the page benchmarks share, RUNS NAME=SITE
// [NAME=SITE ...], with the time since the benchmark started, and the median they print.

// The runs and the named sites of the command line; a wrong one prints the usage and ends.
export function pageRuns(script) {
    const [runsArgument, ...pageArguments] = process.argv.slice(2);
    const runs = Number(runsArgument);
    if (!(runs > 0) || pageArguments.length === 0 || !pageArguments.every((page) => page.includes('='))) {
        console.error(`usage: node ${script} RUNS NAME=SITE [NAME=SITE ...]`);
        process.exit(2);
    }
    const started = performance.now();
    return {
        runs,
        pages: pageArguments.map((argument) => {
            const at = argument.indexOf('=');
            return { name: argument.slice(0, at), site: argument.slice(at + 1) };
        }),
        elapsed: () => `${((performance.now() - started) / 1000).toFixed(0)} s`,
    };
}

export function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}
