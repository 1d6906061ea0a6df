// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: a static server for the browser build's folder, on 127.0.0.1 only, with the
// types a browser needs: application/wasm for streaming compilation, UTF-8 for the texts.
//
//     node tools/webserver.mjs FOLDER [PORT]    prints the address, serves until stopped
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.txt': 'text/plain; charset=utf-8',
    '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
    '.css': 'text/css; charset=utf-8',
};

// Serves the folder; resolves with the server and its address once it listens.
export function serveFolder(folder, port = 0) {
    const root = resolve(folder);
    const server = createServer(async (request, response) => {
        let path;
        try {
            path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        } catch {
            response.writeHead(400).end();
            return;
        }
        if (path.endsWith('/'))
            path += 'index.html';
        // Only files inside the folder: a path that climbs out of it is not found.
        const file = normalize(join(root, path));
        if (!file.startsWith(root + sep) || !['GET', 'HEAD'].includes(request.method)) {
            response.writeHead(404).end();
            return;
        }
        try {
            const body = await readFile(file);
            response.writeHead(200, {
                'Content-Type': types[extname(file)] ?? 'application/octet-stream',
                'Content-Length': body.length,
            });
            response.end(request.method === 'HEAD' ? undefined : body);
        } catch {
            response.writeHead(404).end();
        }
    });
    return new Promise((resolvePromise, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', () => {
            const { port: bound } = server.address();
            resolvePromise({ server, address: `http://127.0.0.1:${bound}/` });
        });
    });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
    const [folder, port] = process.argv.slice(2);
    if (!folder) {
        console.error('usage: node tools/webserver.mjs FOLDER [PORT]');
        process.exit(2);
    }
    const { address } = await serveFolder(folder, Number(port ?? 0));
    console.log(`Code Pelmar is served at ${address} (Ctrl+C stops)`);
}
