// Keeps the game's page and every file it loads, so that it starts and plays offline. The
// cache is named by the build's content and holds that build's files only; a new build's
// worker fills a cache of its own whole before it takes over, and then drops the old one,
// so a page of one build never meets a wasm of another. Served first from the cache.
'use strict';

const cacheName = /* the cache */ null;
const files = /* the files */ null;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('burger-') && n !== cacheName).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's address may carry a query (?trace): the page is the same.
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(request)));
});
