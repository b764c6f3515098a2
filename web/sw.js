// The service worker: every file of the site (the list in "files.json") kept in one cache
// named after the build, so that after one visit the game starts and plays with no
// network. A new build's worker fills a cache of its own, takes over and deletes the old
// ones. Local storage, where the game keeps its record, is never touched here.
'use strict';

const BUILD = '@BUILD@';  // put in by scripts/build-web
const PREFIX = 'nimbleroot-';
const CACHE = PREFIX + BUILD;

async function siteFiles() {
  const response = await fetch('files.json', {cache: 'no-store'});
  if (!response.ok) throw new Error('"files.json": HTTP ' + response.status);
  const list = await response.json();
  return ['./'].concat(list.site || [], list.assets || []);
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // All or nothing: a cache that misses a file would fail offline later.
    await cache.addAll(await siteFiles());
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(request, {ignoreSearch: true});
    return kept || fetch(request);
  })());
});
