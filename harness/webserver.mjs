// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: a static server for the browser build's folder, on 127.0.0.1 only, with the
// types a browser needs: application/wasm for streaming compilation, UTF-8 for the texts.
// Where the folder holds a file's compressed copies beside it (X.br, X.gz), it serves the
// one the request accepts, brotli before gzip, as a host that serves pre-compressed files
// does: with the original's type, its Content-Encoding and Vary: Accept-Encoding.
// Each answer carries an ETag (a hash of the bytes sent) and a Last-Modified, and a request
// that names them (If-None-Match, else If-Modified-Since) gets a bodiless 304 when they still
// hold. Every file is sent with Cache-Control: no-cache: no name in the folder carries its
// content, so the browser asks before it reuses a copy, and one revalidation costs a 304.
// A test may serve another Cache-Control, as a host that lets copies be reused unasked, and a
// benchmark may keep the server's log: a line for each answer once it is sent.
//
//     node harness/webserver.mjs FOLDER [PORT]    prints the address, serves until stopped
import { createServer } from 'node:http';
import { createHash } from 'node:crypto';
import { readFile, stat } from 'node:fs/promises';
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

// The compressed copies a folder may hold beside a file, in the order they are preferred.
const encodings = [
    { name: 'br', suffix: '.br' },
    { name: 'gzip', suffix: '.gz' },
];

// The encodings a request's Accept-Encoding allows: those it names without q=0, and with
// "*" those it does not name.
function acceptedEncodings(header) {
    const weights = new Map();
    for (const part of (header ?? '').split(',')) {
        const [name, ...parameters] = part.trim().toLowerCase().split(';');
        if (!name)
            continue;
        const weight = parameters.map((parameter) => parameter.trim().match(/^q=([0-9.]+)$/))
            .find(Boolean);
        weights.set(name, weight ? Number(weight[1]) : 1);
    }
    const allows = (name) => (weights.get(name) ?? (weights.get('*') ?? 0)) > 0;
    return encodings.filter(({ name }) => allows(name));
}

// The file's body, its encoding and when it was last changed: the first compressed copy the
// request accepts that the folder holds, else the file itself. Rejects where the file is
// missing.
async function chosenBody(file, acceptEncoding) {
    for (const { name, suffix } of acceptedEncodings(acceptEncoding)) {
        try {
            const [body, { mtime }] = await Promise.all([readFile(file + suffix), stat(file + suffix)]);
            return { body, encoding: name, modified: mtime };
        } catch {
            // No such copy: the next one, or the file itself.
        }
    }
    const [body, { mtime }] = await Promise.all([readFile(file), stat(file)]);
    return { body, encoding: undefined, modified: mtime };
}

// Whether the request's validators still match what would be sent. If-None-Match is asked
// first and alone, as HTTP has it; If-Modified-Since is to the second.
function stillFresh(headers, tag, modified) {
    const tags = headers['if-none-match'];
    if (tags !== undefined)
        return tags.trim() === '*'
            || tags.split(',').some((each) => each.trim().replace(/^W\//, '') === tag);
    const since = Date.parse(headers['if-modified-since'] ?? '');
    return !Number.isNaN(since) && Math.floor(modified.getTime() / 1000) * 1000 <= since;
}

// Serves the folder, with the Cache-Control given; resolves with the server and its address
// once it listens. Where `log` is given, it is called with each answer once it is sent: the
// path asked for, the status, the Accept-Encoding asked, the body's encoding and length (0
// for a bodiless answer) and the bytes the answer took on its connection, headers and all.
// A connection carries one answer at a time, as browsers ask over HTTP/1.1.
export function serveFolder(folder, port = 0, { cacheControl = 'no-cache', log } = {}) {
    const root = resolve(folder);
    const server = createServer(async (request, response) => {
        let path;
        const answer = { encoding: undefined, body: 0 };
        if (log) {
            const { socket } = request;
            const before = socket.bytesWritten;
            response.on('close', () => log({
                path: path ?? request.url, status: response.statusCode,
                acceptEncoding: request.headers['accept-encoding'], ...answer,
                sent: socket.bytesWritten - before,
            }));
        }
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
            const { body, encoding, modified } = await chosenBody(file, request.headers['accept-encoding']);
            const tag = `"${createHash('sha256').update(body).digest('base64url').slice(0, 22)}"`;
            const validators = {
                'ETag': tag,
                'Last-Modified': modified.toUTCString(),
                'Cache-Control': cacheControl,
                'Vary': 'Accept-Encoding',
            };
            if (stillFresh(request.headers, tag, modified)) {
                response.writeHead(304, validators).end();
                return;
            }
            response.writeHead(200, {
                'Content-Type': types[extname(file)] ?? 'application/octet-stream',
                'Content-Length': body.length,
                ...validators,
                ...(encoding ? { 'Content-Encoding': encoding } : {}),
            });
            if (request.method !== 'HEAD')
                Object.assign(answer, { encoding: encoding ?? 'identity', body: body.length });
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
        console.error('usage: node harness/webserver.mjs FOLDER [PORT]');
        process.exit(2);
    }
    const { address } = await serveFolder(folder, Number(port ?? 0));
    console.log(`Code Pelmar is served at ${address} (Ctrl+C stops)`);
}
