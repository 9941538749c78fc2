'use strict';
// Keeps a copy of the whole site, so that after the first visit the game starts with no network.
//
// The site's build fills in the files and a version that changes with any of them. A new version makes a new
// worker, which fetches every file afresh before it takes over; until then the old copy serves, whole, so
// that a page never mixes the files of two versions.

const version = '@VERSION@';
const files = @FILES@;
const cacheName = 'minnow-' + version;

self.addEventListener('install', (event) => {
    event.waitUntil((async () => {
        const cache = await caches.open(cacheName);
        await cache.addAll(files.map((file) => new Request(file, {cache: 'reload'})));
        await self.skipWaiting();
    })());
});

self.addEventListener('activate', (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys()) {
            if (name.startsWith('minnow-') && name !== cacheName) {
                await caches.delete(name);
            }
        }
        await self.clients.claim();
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
