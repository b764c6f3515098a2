// The page around the game's module: where the module finds its files, where its console
// lines go, and the service worker. The backend (engine/web/library.js) does the rest.
'use strict';

// What the service worker keeps for this device: the page tells it what the device draws
// and plays, the room reached and whether the browser asks to save data (Save-Data, or a
// 2G link); the worker keeps the rest of the rooms from there.
function deviceProfile() {
  const drawn = window.nimbleroot.device();
  const settings = window.nimbleroot.state().settings || {};
  const link = navigator.connection;
  const saving = !!link &&
      (link.saveData === true || /^(slow-)?2g$/.test(link.effectiveType || ''));
  return {sharp: drawn.sharp, sound: drawn.sound, saving: saving,
          reached: settings.lastLevelOpened || 1};
}

var keeping = {told: null, done: null, persistAsked: false};

// Asks the active worker to keep the rooms for the profile; resolves once it has.
function keep(registration) {
  const device = deviceProfile();
  const told = JSON.stringify(device);
  if (told === keeping.told && keeping.done) return keeping.done;
  keeping.told = told;
  keeping.done = new Promise(function(resolve) {
    const channel = new MessageChannel();
    channel.port1.onmessage = function(e) { resolve(e.data); };
    registration.active.postMessage({kind: 'keep', device: device}, [channel.port2]);
  });
  // Once the player has escaped a room the kept site is worth keeping: the browser is asked
  // not to clear it when it runs short of room.
  const storage = navigator.storage;
  if (device.reached > 1 && !keeping.persistAsked && storage && storage.persist) {
    keeping.persistAsked = true;
    storage.persist().catch(function() {});
  }
  return keeping.done;
}

// Once the menu is drawn the service worker is registered; nothing of what it keeps is
// fetched before the menu.
// The event comes from within the module's frame: what answers it runs once that is done.
window.addEventListener('nimbleroot:drawn', function() { queueMicrotask(startKeeping); },
                        {once: true});

function startKeeping() {
  if (!('serviceWorker' in navigator) || !window.caches) return;
  const device = JSON.stringify(deviceProfile());
  window.nimbleroot.kept = caches.open('nimbleroot.device')
      .then(function(c) { return c.put('profile', new Response(device)); })
      .then(function() { return navigator.serviceWorker.register('sw.js'); })
      .then(function() { return navigator.serviceWorker.ready; })
      .then(function(registration) {
        // A new screen may be a room further on; a new build's worker takes the rooms over.
        window.addEventListener('nimbleroot:screen', function() { keep(registration); });
        navigator.serviceWorker.addEventListener('controllerchange', function() {
          keeping.told = null;
          navigator.serviceWorker.ready.then(keep);
        });
        return keep(registration);
      })
      .catch(function(e) {
        console.warn('nimbleroot: no play without a network (' + e + ')');
      });
  // What was kept last, once kept: {kept: true}, or {kept: false, error}.
  window.nimbleroot.keeping = function() { return keeping.done || window.nimbleroot.kept; };
}

var Module = {
  locateFile: function(path) { return path; },
  print: function(text) { console.log(text); },
  printErr: function(text) { console.warn(text); },
};
