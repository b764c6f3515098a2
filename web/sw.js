// The service worker: the files of the site this device uses (of the list in
// "files.json"), kept in one cache named after the build, so that after one visit the game
// starts and plays with no network. Only what the device draws and plays is fetched: the
// "@2x" pictures or the plain ones, the sounds in the format the browser plays, the
// guide's pages without their pictures (each kept once its page has shown it). The rooms
// come after the rest, in order from the room reached; where the browser asks to save data
// only the next five. A new build's worker fills a cache of its own, takes over and deletes
// the old ones. Local storage, where the game keeps its record, is never touched here.
'use strict';

const BUILD = '@BUILD@';  // put in by scripts/build-web
const PREFIX = 'nimbleroot-';
const CACHE = PREFIX + BUILD;
// What the page told of this device ({sharp, sound, saving, reached}): a cache of its own,
// which outlives the builds, read when a new worker installs.
const DEVICE = 'nimbleroot.device';
const AHEAD_WHEN_SAVING = 5;

const ROOM = /^assets\/doors\/door(\d+)\//;
const SHARP = /@2x(\.[^./]*)?$/;
const SOUND = /\.(ogg|aac)$/;
const GUIDE_PICTURE = /^guide\/.*\.(png|jpe?g|webp|gif|svg)$/i;

const sharpName = (file) => file.replace(/(\.[^./]*)?$/, '@2x$1');

// The files of the list this device uses: of a picture with an "@2x" twin the one it
// draws, of a sound in two formats the one it plays. Without a profile, every file.
function used(files, device) {
  if (!device) return files;
  const have = new Set(files);
  return files.filter((file) => {
    if (SHARP.test(file)) return device.sharp;
    if (device.sharp && have.has(sharpName(file))) return false;
    const sound = SOUND.exec(file);
    if (sound && sound[1] !== device.sound) {
      return !have.has(file.slice(0, -sound[1].length) + device.sound);
    }
    return true;
  });
}

// What to keep: {first, rooms}, first everything but the rooms' own files and the
// guide's pictures, rooms a Map from a room's number to its files.
function plan(list, device) {
  const first = ['./'];
  const rooms = new Map();
  for (const file of (list.site || []).filter((f) => !GUIDE_PICTURE.test(f))) first.push(file);
  for (const file of used(list.assets || [], device)) {
    const room = ROOM.exec(file);
    if (!room) {
      first.push(file);
      continue;
    }
    const n = Number(room[1]);
    if (!rooms.has(n)) rooms.set(n, []);
    rooms.get(n).push(file);
  }
  return {first, rooms};
}

// The rooms in the order they are kept: from the room reached to the last, then the ones
// before it; when saving data, the next few from the room reached only.
function roomOrder(rooms, device) {
  const reached = (device && device.reached) || 1;
  const numbers = [...rooms.keys()].sort((a, b) => a - b);
  const ahead = numbers.filter((n) => n >= reached);
  if (device && device.saving) return ahead.slice(0, AHEAD_WHEN_SAVING);
  return ahead.concat(numbers.filter((n) => n < reached));
}

async function readDevice() {
  const kept = await (await caches.open(DEVICE)).match('profile');
  if (!kept) return null;
  try {
    return await kept.json();
  } catch {
    return null;
  }
}

async function siteList(cache) {
  const kept = cache && await cache.match('files.json');
  const response = kept || await fetch('files.json', {cache: 'no-store'});
  if (!response.ok) throw new Error('"files.json": HTTP ' + response.status);
  return response.json();
}

// Keeps the files the cache does not hold yet, a few at a time.
async function keepAll(cache, files) {
  const missing = [];
  for (const file of files) {
    if (!(await cache.match(file))) missing.push(file);
  }
  let next = 0;
  const worker = async () => {
    while (next < missing.length) await cache.add(missing[next++]);
  };
  await Promise.all(Array.from({length: Math.min(6, missing.length)}, worker));
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    const device = await readDevice();
    // All or nothing: a cache that misses a file would fail offline later.
    await cache.addAll(plan(await siteList(null), device).first);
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

// The rooms, once the page has said what it draws and plays and where the player is. One
// filling at a time; each answers the page when its rooms are kept.
let filling = Promise.resolve();

async function keepRooms(device) {
  const cache = await caches.open(CACHE);
  const {first, rooms} = plan(await siteList(cache), device);
  await keepAll(cache, first);  // a page seen on another screen may use other pictures
  for (const n of roomOrder(rooms, device)) await keepAll(cache, rooms.get(n));
}

self.addEventListener('message', (event) => {
  const data = event.data || {};
  if (data.kind !== 'keep') return;
  const reply = event.ports[0];
  const done = filling.then(async () => {
    await (await caches.open(DEVICE)).put('profile', new Response(JSON.stringify(data.device)));
    await keepRooms(data.device);
  });
  filling = done.catch(() => {});
  event.waitUntil(done.then(() => reply && reply.postMessage({kept: true}), (e) => {
    if (reply) reply.postMessage({kept: false, error: String(e)});
  }));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The worker lives on until what came is in the cache.
  let stored = () => {};
  event.waitUntil(new Promise((resolve) => { stored = resolve; }));
  event.respondWith((async () => {
    try {
      const cache = await caches.open(CACHE);
      const kept = await cache.match(request, {ignoreSearch: true});
      if (kept) return kept;
      const response = await fetch(request);
      // What the device came to use beyond what was kept ahead (a guide's picture, a room
      // not reached yet) is kept as it comes.
      const file = request.url.slice(self.registration.scope.length).split(/[?#]/)[0];
      if (response.ok && response.type === 'basic' &&
          (GUIDE_PICTURE.test(file) || file.startsWith('assets/'))) {
        stored(cache.put(file, response.clone()).catch(() => {}));
      }
      return response;
    } finally {
      stored();
    }
  })());
});
