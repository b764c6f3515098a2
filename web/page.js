// The page around the game's module: where the module finds its files and where its
// console lines go. The backend (engine/web/library.js) does the rest.
'use strict';
var Module = {
  locateFile: function(path) { return path; },
  print: function(text) { console.log(text); },
  printErr: function(text) { console.warn(text); },
};
