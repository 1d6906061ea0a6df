// SPDX-FileCopyrightText: 2026 Pelmar Studio
// SPDX-License-Identifier: GPL-3.0-or-later
// Code Pelmar: the compressed copies of the page's files, as the site server hands them out
// by the request's Accept-Encoding, and as the build lays them beside the files; the
// validators it sends and the 304s it answers them with; the log it keeps for a benchmark;
// the paths that climb out of its folder, which it never serves.
import assert from 'node:assert/strict';
import { Agent, request } from 'node:http';
import { mkdir, mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { after, before, describe, test } from 'node:test';

import { serveFolder } from '../../../harness/webserver.mjs';

// What the server answers: status, the headers that matter here and the body. The path is
// sent as it is written, unnormalised, as any client may send it.
function fetchRaw(address, path, acceptEncoding, method = 'GET', validators = {}) {
    return new Promise((resolve, reject) => {
        const headers = { ...(acceptEncoding === undefined ? {} : { 'Accept-Encoding': acceptEncoding }),
                          ...validators };
        request(address, { path: `/${path}`, method, headers }, (response) => {
            const chunks = [];
            response.on('data', (chunk) => chunks.push(chunk));
            response.on('end', () => resolve({
                status: response.statusCode,
                type: response.headers['content-type'],
                encoding: response.headers['content-encoding'],
                vary: response.headers.vary,
                length: Number(response.headers['content-length']),
                tag: response.headers.etag,
                modified: response.headers['last-modified'],
                cacheControl: response.headers['cache-control'],
                body: Buffer.concat(chunks).toString(),
            }));
        }).on('error', reject).end();
    });
}

describe('the server picks the copy the request accepts', () => {
    let folder;
    let served;
    before(async () => {
        folder = await mkdtemp(join(tmpdir(), 'codepelmar-encodings-'));
        const files = {
            'game.wasm': 'whole', 'game.wasm.br': 'brotli copy', 'game.wasm.gz': 'gzip copy',
            'loader.js': 'whole', 'loader.js.gz': 'gzip copy', 'icon.png': 'whole',
        };
        for (const [name, body] of Object.entries(files))
            await writeFile(join(folder, name), body);
        served = await serveFolder(folder);
    });
    after(async () => {
        served?.server.close();
        await rm(folder, { recursive: true, force: true });
    });

    const cases = [
        // [file, Accept-Encoding, the encoding served (none: the file itself), its body]
        ['game.wasm', 'gzip, deflate, br', 'br', 'brotli copy'],
        ['game.wasm', 'gzip;q=1.0, br;q=0.5', 'br', 'brotli copy'],
        ['game.wasm', 'gzip', 'gzip', 'gzip copy'],
        ['game.wasm', 'br;q=0, gzip', 'gzip', 'gzip copy'],
        ['game.wasm', '*', 'br', 'brotli copy'],
        ['game.wasm', 'gzip;q=0, *', 'br', 'brotli copy'],
        ['game.wasm', 'identity', undefined, 'whole'],
        ['game.wasm', 'br;q=0, gzip;q=0', undefined, 'whole'],
        ['game.wasm', undefined, undefined, 'whole'],
        ['loader.js', 'br', undefined, 'whole'],
        ['loader.js', 'gzip, br', 'gzip', 'gzip copy'],
        ['icon.png', 'gzip, br', undefined, 'whole'],
    ];
    const types = { wasm: 'application/wasm', js: 'text/javascript; charset=utf-8', png: 'image/png' };
    for (const [file, accepted, encoding, body] of cases) {
        test(`${file} for "${accepted ?? 'no Accept-Encoding'}": ${encoding ?? 'the file itself'}`, async () => {
            const answer = await fetchRaw(served.address, file, accepted);
            assert.equal(answer.status, 200);
            assert.equal(answer.encoding, encoding);
            assert.equal(answer.body, body);
            assert.equal(answer.length, body.length);
            assert.equal(answer.type, types[file.split('.').pop()]);
            assert.equal(answer.vary, 'Accept-Encoding');
        });
    }

    test('HEAD tells the length of the copy it would send, and sends nothing', async () => {
        const answer = await fetchRaw(served.address, 'game.wasm', 'br', 'HEAD');
        assert.equal(answer.encoding, 'br');
        assert.equal(answer.length, 'brotli copy'.length);
        assert.equal(answer.body, '');
    });
});

describe('the server answers a revalidation', () => {
    let folder;
    let served;
    before(async () => {
        folder = await mkdtemp(join(tmpdir(), 'codepelmar-validators-'));
        await writeFile(join(folder, 'game.wasm'), 'whole');
        await writeFile(join(folder, 'game.wasm.br'), 'brotli copy');
        served = await serveFolder(folder);
    });
    after(async () => {
        served?.server.close();
        await rm(folder, { recursive: true, force: true });
    });

    test('each copy has its own tag, a date and no-cache', async () => {
        const whole = await fetchRaw(served.address, 'game.wasm', 'identity');
        const brotli = await fetchRaw(served.address, 'game.wasm', 'br');
        for (const answer of [whole, brotli]) {
            assert.match(answer.tag, /^"[A-Za-z0-9_-]{16,}"$/);
            assert.ok(!Number.isNaN(Date.parse(answer.modified)), answer.modified);
            assert.equal(answer.cacheControl, 'no-cache');
        }
        assert.notEqual(whole.tag, brotli.tag);
        assert.equal((await fetchRaw(served.address, 'game.wasm', 'br')).tag, brotli.tag);
    });

    // [what the request sends, given the brotli copy's tag and date, the status answered]
    const cases = [
        ['its tag', ({ tag }) => ({ 'If-None-Match': tag }), 304],
        ['its tag, weak, among others', ({ tag }) => ({ 'If-None-Match': `"other", W/${tag}` }), 304],
        ['any tag', () => ({ 'If-None-Match': '*' }), 304],
        ['another tag', () => ({ 'If-None-Match': '"other"' }), 200],
        ['its date', ({ modified }) => ({ 'If-Modified-Since': modified }), 304],
        ['a later date', () => ({ 'If-Modified-Since': new Date(Date.now() + 3600e3).toUTCString() }), 304],
        ['an earlier date', ({ modified }) => ({ 'If-Modified-Since': new Date(Date.parse(modified) - 1000).toUTCString() }), 200],
        ['no date', () => ({ 'If-Modified-Since': 'never' }), 200],
        ['another tag and its date: the tag decides', ({ modified }) =>
            ({ 'If-None-Match': '"other"', 'If-Modified-Since': modified }), 200],
        ['the uncompressed file\'s tag', ({ wholeTag }) => ({ 'If-None-Match': wholeTag }), 200],
    ];
    for (const [name, validators, status] of cases) {
        test(`the brotli copy asked for with ${name}: ${status}`, async () => {
            const first = await fetchRaw(served.address, 'game.wasm', 'br');
            const wholeTag = (await fetchRaw(served.address, 'game.wasm', 'identity')).tag;
            const answer = await fetchRaw(served.address, 'game.wasm', 'br', 'GET',
                                          validators({ ...first, wholeTag }));
            assert.equal(answer.status, status);
            assert.equal(answer.tag, first.tag);
            assert.equal(answer.cacheControl, 'no-cache');
            assert.equal(answer.body, status === 304 ? '' : 'brotli copy');
        });
    }

    test('a changed file is sent again', async () => {
        const first = await fetchRaw(served.address, 'game.wasm', 'identity');
        await writeFile(join(folder, 'game.wasm'), 'changed');
        const answer = await fetchRaw(served.address, 'game.wasm', 'identity', 'GET',
                                      { 'If-None-Match': first.tag });
        assert.equal(answer.status, 200);
        assert.equal(answer.body, 'changed');
    });
});

describe('the server logs each answer as sent', () => {
    let folder;
    let served;
    const log = [];
    before(async () => {
        folder = await mkdtemp(join(tmpdir(), 'codepelmar-log-'));
        await writeFile(join(folder, 'game.wasm'), 'whole');
        await writeFile(join(folder, 'game.wasm.br'), 'brotli copy');
        await writeFile(join(folder, 'game.wasm.gz'), 'gzip copy');
        await writeFile(join(folder, 'index.html'), 'the page');
        served = await serveFolder(folder, 0, { log: (answer) => log.push(answer) });
    });
    after(async () => {
        served?.server.close();
        await rm(folder, { recursive: true, force: true });
    });

    // The bytes a response took on its connection, headers and all, as the client read them;
    // the requests go one after another on one kept connection, as a browser's do.
    const agent = new Agent({ keepAlive: true, maxSockets: 1 });
    const readBefore = new WeakMap();
    function fetchCounted(path, acceptEncoding, method, validators) {
        return new Promise((resolve, reject) => {
            const headers = { 'Accept-Encoding': acceptEncoding, ...validators };
            const asked = request(served.address, { path, method, headers, agent }, (response) => {
                response.resume();
                response.on('end', () => {
                    const { socket } = asked;
                    const read = socket.bytesRead - (readBefore.get(socket) ?? 0);
                    readBefore.set(socket, socket.bytesRead);
                    resolve({ status: response.statusCode, read });
                });
            });
            asked.on('error', reject).end();
        });
    }

    // [path, Accept-Encoding, method, validators given the tag of the brotli copy,
    //  what the log says of it: path, status, encoding, body]
    const cases = [
        ['/game.wasm', 'gzip, br', 'GET', () => ({}), ['/game.wasm', 200, 'br', 'brotli copy'.length]],
        ['/game.wasm', 'gzip', 'GET', () => ({}), ['/game.wasm', 200, 'gzip', 'gzip copy'.length]],
        ['/game.wasm', 'identity', 'GET', () => ({}), ['/game.wasm', 200, 'identity', 'whole'.length]],
        ['/game.wasm', 'br', 'HEAD', () => ({}), ['/game.wasm', 200, undefined, 0]],
        ['/game.wasm', 'br', 'GET', (tag) => ({ 'If-None-Match': tag }), ['/game.wasm', 304, undefined, 0]],
        ['/', 'br', 'GET', () => ({}), ['/index.html', 200, 'identity', 'the page'.length]],
        ['/missing.js', 'br', 'GET', () => ({}), ['/missing.js', 404, undefined, 0]],
        ['/%zz', 'br', 'GET', () => ({}), ['/%zz', 400, undefined, 0]],
    ];
    test('a line for each answer: its path, status, encoding, body, and the bytes the client read', async () => {
        const tag = (await fetchRaw(served.address, 'game.wasm', 'br')).tag;
        log.length = 0;
        const read = [];
        for (const [path, accepted, method, validators] of cases)
            read.push(await fetchCounted(path, accepted, method, validators(tag)));
        await waitForLines(log, cases.length);
        assert.deepEqual(log.map(({ path, status, encoding, body }) => [path, status, encoding, body]),
                         cases.map((each) => each[4]));
        assert.deepEqual(log.map((line) => line.sent), read.map((answer) => answer.read));
        assert.deepEqual(log.map((line) => line.acceptEncoding), cases.map((each) => each[1]));
        for (const line of log)
            assert.ok(line.sent > line.body + 100, `${line.path}: ${line.sent} B sent for ${line.body} B of body`);
    });
});

// A line is logged as the server closes its answer, which may come after the client has read it.
async function waitForLines(log, count) {
    for (let tries = 0; log.length < count && tries < 100; ++tries)
        await new Promise((resolve) => setImmediate(resolve));
    assert.equal(log.length, count, 'lines logged');
}

describe('the server keeps to its folder', () => {
    // The folder served, beside a file and a folder whose name begins as the served one's.
    let outside;
    let served;
    before(async () => {
        outside = await mkdtemp(join(tmpdir(), 'codepelmar-outside-'));
        await mkdir(join(outside, 'site'));
        await mkdir(join(outside, 'site-other'));
        await writeFile(join(outside, 'site', 'index.html'), 'the page');
        await writeFile(join(outside, 'secret.txt'), 'secret');
        await writeFile(join(outside, 'site-other', 'secret.txt'), 'secret');
        served = await serveFolder(join(outside, 'site'));
    });
    after(async () => {
        served?.server.close();
        await rm(outside, { recursive: true, force: true });
    });

    test('the folder\'s own file is served', async () => {
        assert.equal((await fetchRaw(served.address, 'index.html')).body, 'the page');
    });

    // Paths that name a file outside the folder once decoded, or twice, or with a backslash
    // for a slash; OUTSIDE stands for the folder around the served one, encoded.
    const climbs = [
        '../secret.txt',
        '..%2fsecret.txt',
        '%2e%2e%2fsecret.txt',
        '%2e%2e/secret.txt',
        '..%5csecret.txt',
        '%252e%252e%252fsecret.txt',
        'x%2f..%2f..%2fsecret.txt',
        '..%2fsite-other%2fsecret.txt',
        'OUTSIDE%2fsecret.txt',
    ];
    for (const path of climbs) {
        test(`/${path}: 404`, async () => {
            const answer = await fetchRaw(served.address, path.replace('OUTSIDE', encodeURIComponent(outside)));
            assert.equal(answer.status, 404);
            assert.equal(answer.body, '');
        });
    }
});

describe('the built page holds its copies', () => {
    const site = process.env.CODE_PELMAR_SITE;
    let files;
    before(async () => {
        assert.ok(site, 'CODE_PELMAR_SITE names the built page');
        files = (await readdir(site, { recursive: true, withFileTypes: true }))
            .filter((entry) => entry.isFile())
            .map((entry) => relative(site, join(entry.path ?? entry.parentPath, entry.name)));
    });

    test('the program, the scripts and the page have both copies', () => {
        for (const file of ['CodePelmar.wasm', 'CodePelmar.js', 'qtloader.js', 'serviceworker.js', 'index.html'])
            for (const suffix of ['.br', '.gz'])
                assert.ok(files.includes(file + suffix), `${file}${suffix} is missing`);
    });

    test('every copy unpacks to its file', async () => {
        const unpack = { '.br': brotliDecompressSync, '.gz': gunzipSync };
        const copies = files.filter((file) => /\.(br|gz)$/.test(file));
        assert.ok(copies.length >= 10, `${copies.length} copies`);
        for (const copy of copies) {
            const suffix = copy.slice(-3);
            const whole = await readFile(join(site, copy.slice(0, -3)));
            assert.ok(unpack[suffix](await readFile(join(site, copy))).equals(whole), copy);
        }
    });

    test('the gzip copies carry no name and no time, so that builds agree', async () => {
        for (const copy of files.filter((file) => file.endsWith('.gz'))) {
            const header = (await readFile(join(site, copy))).subarray(0, 10);
            assert.equal(header[3] & 0x08, 0, `${copy} carries a name`);
            assert.equal(header.readUInt32LE(4), 0, `${copy} carries a time`);
        }
    });

    test('every file of the page answers its revalidation with a 304', async () => {
        const served = await serveFolder(site);
        try {
            for (const file of files.filter((name) => !/\.(br|gz)$/.test(name))) {
                const path = file.split('/').map(encodeURIComponent).join('/');
                const first = await fetchRaw(served.address, path, 'gzip, deflate, br');
                assert.equal(first.status, 200, file);
                for (const validators of [{ 'If-None-Match': first.tag }, { 'If-Modified-Since': first.modified }]) {
                    const again = await fetchRaw(served.address, path, 'gzip, deflate, br', 'GET', validators);
                    assert.equal(again.status, 304, `${file} with ${Object.keys(validators)}`);
                }
            }
        } finally {
            served.server.close();
        }
    });

    test('the service worker keeps none of the copies', async () => {
        const worker = await readFile(join(site, 'serviceworker.js'), 'utf8');
        const kept = [...worker.matchAll(/^ {4}'([^']*)',$/gm)].map((match) => match[1]);
        assert.ok(kept.includes('CodePelmar.wasm'));
        assert.deepEqual(kept.filter((file) => /\.(br|gz)$/.test(file)), []);
    });
});
