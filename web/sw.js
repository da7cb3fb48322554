// Keeps the game for starts with no network: every file of the page is cached at install and
// answered from the cache first. The build writes its version below, so a new build installs
// a new cache and drops the old one.
'use strict';
const version = '@SKYLIFT_PAGE_VERSION@';
const cacheName = 'skylift-' + version;
const files = ['./', 'index.html', 'page.js', 'skylift.js', 'skylift.wasm', 'skylift.data',
               'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', event => {
  event.waitUntil(caches.open(cacheName).then(cache => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(name => name.startsWith('skylift-') && name !== cacheName)
      .map(name => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  // The page's address carries settings in its query; the page itself is the same file.
  const navigation = request.mode === 'navigate';
  event.respondWith(caches.open(cacheName)
    .then(cache => cache.match(navigation ? 'index.html' : request, {ignoreSearch: navigation}))
    .then(cached => cached || fetch(request)));
});
