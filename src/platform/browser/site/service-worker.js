'use strict';
// Keeps a copy of the whole site, so that after the first visit the game starts with no network.
//
// The site's build fills in the files and a version that changes with any of them. A new version makes a new
// worker, which fetches every file afresh in the background and then waits: a page never mixes the files of
// two versions. It takes over when no page of the old one is open, or at a start of the game while no other
// page plays, which then starts again on the new files; only then does the old copy go.

const version = '@VERSION@';
const files = @FILES@;
const cacheName = 'minnow-' + version;

self.addEventListener('install', (event) => {
    event.waitUntil((async () => {
        const cache = await caches.open(cacheName);
        await cache.addAll(files.map((file) => new Request(file, {cache: 'reload'})));
    })());
});

self.addEventListener('activate', (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys()) {
            if (name.startsWith('minnow-') && name !== cacheName) {
                await caches.delete(name);
            }
        }
    })());
});

// A page that is starting asks the waiting worker whether it takes over, and the answer is yes unless another
// page is open.
self.addEventListener('message', (event) => {
    if (event.data !== 'starting' || !event.ports[0]) {
        return;
    }
    event.waitUntil((async () => {
        const pages = await self.clients.matchAll({type: 'window', includeUncontrolled: true});
        const alone = pages.every((page) => page.id === event.source.id);
        event.ports[0].postMessage(alone);
        if (alone) {
            await self.skipWaiting();
        }
    })());
});

self.addEventListener('fetch', (event) => {
    const url = new URL(event.request.url);
    if (event.request.method !== 'GET' || url.origin !== self.location.origin) {
        return;
    }
    event.respondWith((async () => {
        const cache = await caches.open(cacheName);
        const path = url.pathname.endsWith('/') ? new URL('index.html', url) : url;
        const kept = await cache.match(path, {ignoreSearch: true});
        return kept || fetch(event.request);
    })());
});
