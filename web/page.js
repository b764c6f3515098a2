// The page around the game's module: where the module finds its files, where its console
// lines go, and the service worker. The backend (engine/web/library.js) does the rest.
'use strict';

// Once the menu is drawn the service worker is registered, and it keeps the whole site for
// play without a network; nothing of that is fetched before the menu.
window.addEventListener('nimbleroot:drawn', function() {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('sw.js').catch(function(e) {
    console.warn('nimbleroot: no play without a network (' + e + ')');
  });
}, {once: true});

var Module = {
  locateFile: function(path) { return path; },
  print: function(text) { console.log(text); },
  printErr: function(text) { console.warn(text); },
};
