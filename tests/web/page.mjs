// What the browser test and the benchmarks share: the site served on loopback, and Debian's Chromium,
// headless with WebGL 2 on the processor, driven through playwright-core.

import {execFileSync} from 'node:child_process';
import {createReadStream, statSync} from 'node:fs';
import {createServer} from 'node:http';
import {extname, join, normalize, resolve, sep} from 'node:path';

import {chromium} from 'playwright-core';

const kinds = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript',
    '.mjs': 'text/javascript',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
};

/// Serves the files of `folder` on 127.0.0.1, at a port that the system picks, and nothing outside it.
export async function Serve(folder) {
    const root = resolve(folder);
    const server = createServer((request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
        const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
        let found = false;
        try {
            found = file.startsWith(root + sep) && statSync(file).isFile();
        } catch {
        }
        if (!found) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, {'Content-Type': kinds[extname(file)] ?? 'application/octet-stream',
                                 'Cache-Control': 'no-cache'});
        createReadStream(file).pipe(response);
    });
    await new Promise((done) => server.listen(0, '127.0.0.1', done));
    return {url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close()};
}

/// Where Debian's Chromium is, and how it runs headless, drawing WebGL 2 with SwiftShader.
export function Chromium() {
    const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();
    const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--enable-webgl',
                  '--ignore-gpu-blocklist'];
    if (process.getuid?.() === 0) {
        args.push('--no-sandbox');  // Chromium's sandbox refuses to run as root
    }
    return {executablePath, args};
}

export async function LaunchChromium() {
    return chromium.launch({...Chromium(), headless: false});
}

/// A phone held upright: 390 by 844 CSS pixels, with touch.
export const phone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 2, isMobile: true, hasTouch: true};

/// Waits until `condition` holds, checking every `every` ms, or throws after `seconds` with `what`.
export async function WaitFor(what, seconds, condition, every = 100) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
        const value = await Promise.resolve().then(condition).catch((error) => {
            // A page that starts again, as it does when a new version of the site takes over, ends whatever
            // was asked of it: that is no answer yet, and it is asked again.
            if (/Execution context was destroyed|navigation/i.test(error.message)) {
                return undefined;
            }
            throw error;
        });
        if (value) {
            return value;
        }
        if (Date.now() > end) {
            throw new Error(`Waited ${seconds} s in vain for ${what}`);
        }
        await new Promise((done) => setTimeout(done, every));
    }
}

/// Frames drawn so far, as the page counts them.
export function FramesDrawn(page) {
    return page.evaluate(() => window.Module?.framesDrawn ?? 0);
}

/// The save files that the browser holds for the game, by their path below its folder, as text.
export function StoredSaves(page) {
    return page.evaluate(async () => {
        const database = await new Promise((done, fail) => {
            const request = indexedDB.open('/minnow.files');
            request.onupgradeneeded = () => request.transaction.abort();
            request.onsuccess = () => done(request.result);
            request.onerror = (event) => {
                event.preventDefault();
                done(null);
            };
        });
        if (!database) {
            return {};
        }
        const store = database.transaction('files').objectStore('files');
        const read = (request) => new Promise((done, fail) => {
            request.onsuccess = () => done(request.result);
            request.onerror = () => fail(request.error);
        });
        const [names, contents] = await Promise.all([read(store.getAllKeys()), read(store.getAll())]);
        database.close();
        const decoder = new TextDecoder();
        return Object.fromEntries(names.map((name, at) => [name, decoder.decode(contents[at])]));
    });
}

/// Puts save files, by their path below the game's folder, in the browser's storage of `page`'s site, as the
/// game stores them. The game must not be running.
export function StoreSaves(page, files) {
    return page.evaluate(async (files) => {
        const database = await new Promise((done, fail) => {
            const request = indexedDB.open('/minnow.files', 1);
            request.onupgradeneeded = () => request.result.createObjectStore('files');
            request.onsuccess = () => done(request.result);
            request.onerror = () => fail(request.error);
        });
        const transaction = database.transaction('files', 'readwrite');
        for (const [name, values] of Object.entries(files)) {
            transaction.objectStore('files').put(new TextEncoder().encode(JSON.stringify(values) + '\n'), name);
        }
        await new Promise((done) => { transaction.oncomplete = done; });
        database.close();
    }, files);
}
