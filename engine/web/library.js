// The browser's side of the web backend: the canvas, pictures, the font, sound, local
// storage, links and the input listeners. The module calls the nrjs_ functions; the
// listeners call the module's nr_ exports. Nothing of the game is here.
//
// The site beside the module holds "files.json" (the list of files under "assets/") and
// "fonts/" (the system font as web fonts, cut to the characters the game draws).

mergeInto(LibraryManager.library, {
  $NR__deps: ['malloc'],
  $NR: {
    canvas: null,
    ctx: null,
    files: null,      // Set of the site's asset paths, once known
    fontsLoaded: false,
    preparing: false,
    ready: false,
    images: [],       // id -> {bitmap, state: 0 loading, 1 ready, 2 broken}, null once let go
    imageIds: {},     // url -> id
    loading: 0,
    redraw: false,
    firstFrames: null,  // the first-frames table's text, fetched after the first frame
    measure: null,    // a 2D context for measuring texts
    widths: {},
    firstCompleteFrame: null,
    audio: null,      // AudioContext
    playable: {},     // media type -> whether the browser says it can play it
    buffers: {},      // url -> {buffer, waiting: [fn]} once asked for
    channels: {},     // channel -> {gain, source, pending}
    pointerId: null,
    lastPointer: [0, 0],
    guardPushed: false,
    touched: false,
    paused: false,    // the page asks to be turned upright: no frames, no sound
    face: 'NimblerootSans',

    // A PNG's or JPEG's size from its header, or null when the header says none.
    pictureSize: function(b) {
      if (b.length >= 24 && b[0] === 0x89 && b[1] === 0x50 && b[2] === 0x4e && b[3] === 0x47) {
        const word = function(at) {
          return ((b[at] << 24) >>> 0) + (b[at + 1] << 16) + (b[at + 2] << 8) + b[at + 3];
        };
        return {w: word(16), h: word(20)};
      }
      if (b.length < 4 || b[0] !== 0xff || b[1] !== 0xd8) return null;
      // JPEG: the first start-of-frame segment, skipping the others by their lengths.
      let at = 2;
      while (at + 9 <= b.length) {
        if (b[at] !== 0xff) return null;
        const marker = b[at + 1];
        if (marker === 0xff) {
          at++;
          continue;
        }
        const length = (b[at + 2] << 8) + b[at + 3];
        const frame = marker >= 0xc0 && marker <= 0xcf && marker !== 0xc4 && marker !== 0xc8 &&
                      marker !== 0xcc;
        if (frame) return {w: (b[at + 7] << 8) + b[at + 8], h: (b[at + 5] << 8) + b[at + 6]};
        at += 2 + length;
      }
      return null;
    },

    // A copy of a string in the module's memory, for the module to free.
    toC: function(str) {
      const size = lengthBytesUTF8(str) + 1;
      const ptr = _malloc(size);
      stringToUTF8(str, ptr, size);
      return ptr;
    },

    colour: function(r, g, b, a) {
      const c = function(v) { return Math.round(Math.min(Math.max(v, 0), 1) * 255); };
      return 'rgba(' + c(r) + ',' + c(g) + ',' + c(b) + ',' + Math.min(Math.max(a, 0), 1) + ')';
    },
    // The font on a context, laid out glyph by glyph without kerning or ligatures, as the
    // window's font library measures it.
    setFont: function(ctx, size, bold) {
      ctx.font = (bold ? 'bold ' : '') + size + 'px ' + NR.face + ', sans-serif';
      ctx.fontKerning = 'none';
      ctx.textRendering = 'optimizeSpeed';
    },
    // Ascent and height of a line at 256 px, in whole pixels as the window's font library
    // rounds them, so that a line takes the same room in both.
    lineMetrics: function(bold) {
      const key = bold ? 'bold' : 'regular';
      if (NR.widths[key]) return NR.widths[key];
      const m = NR.measure;
      NR.setFont(m, 256, bold);
      const t = m.measureText('Hg');
      const ascent = Math.ceil(t.fontBoundingBoxAscent || 256 * 0.93);
      const descent = Math.ceil(t.fontBoundingBoxDescent || 256 * 0.24);
      return (NR.widths[key] = {ascent: ascent, height: ascent + descent});
    },
    prepare: function() {
      NR.preparing = true;
      NR.canvas = document.getElementById('canvas');
      NR.ctx = NR.canvas.getContext('2d');
      NR.measure = document.createElement('canvas').getContext('2d');
      const faces = [
        new FontFace(NR.face, 'url(fonts/DejaVuSans.woff2)'),
        new FontFace(NR.face, 'url(fonts/DejaVuSans-Bold.woff2)', {weight: 'bold'}),
      ];
      const fonts = Promise.all(faces.map(function(f) { return f.load(); })).then(
          function(loaded) {
            loaded.forEach(function(f) { document.fonts.add(f); });
            NR.fontsLoaded = true;
          },
          function(e) { console.error('nimbleroot: the web font did not load: ' + e); });
      const files = fetch('files.json')
          .then(function(r) {
            if (!r.ok) throw new Error('HTTP ' + r.status);
            return r.json();
          })
          .then(function(list) { NR.files = new Set(list.assets || []); },
                function(e) {
                  console.error('nimbleroot: "files.json" did not load (' + e +
                                '); every picture is drawn as a placeholder');
                  NR.files = new Set();
                });
      Promise.all([fonts, files]).then(function() { NR.ready = true; });
      NR.followTurn();
    },
    // The page's own style shows its "turn your phone upright" message on a phone held
    // sideways; while it shows, the game waits as it does out of sight.
    followTurn: function() {
      const message = document.getElementById('turn');
      if (!message) return;
      const check = function() {
        const was = NR.paused;
        NR.paused = getComputedStyle(message).display !== 'none';
        if (NR.paused === was) return;
        if (NR.paused) {
          if (NR.audio) NR.audio.suspend();
        } else {
          if (NR.audio && NR.touched && NR.audioBusy() && !document.hidden) NR.audio.resume();
          Module['_nr_wake']();
        }
      };
      window.addEventListener('resize', check);
      window.matchMedia('(orientation: landscape)').addEventListener('change', check);
      check();
    },
    unlockAudio: function() {
      NR.touched = true;
      if (NR.audio && NR.audio.state === 'suspended' && NR.audioBusy()) NR.audio.resume();
    },
    // A running audio context with nothing to play still renders silence on its thread:
    // it is suspended while no channel plays or waits to, and resumed to play.
    audioBusy: function() {
      for (const n in NR.channels) {
        if (NR.channels[n].source || NR.channels[n].pending) return true;
      }
      return false;
    },
    audioIdle: function() {
      if (NR.audio && NR.audio.state === 'running' && !NR.audioBusy()) NR.audio.suspend();
    },
    ensureAudio: function() {
      if (NR.audio) return NR.audio;
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return null;
      NR.audio = new Context();
      NR.audioIdle();
      return NR.audio;
    },
    channel: function(n) {
      const ctx = NR.ensureAudio();
      if (!ctx) return null;
      if (!NR.channels[n]) {
        const gain = ctx.createGain();
        gain.connect(ctx.destination);
        NR.channels[n] = {gain: gain, source: null, pending: null};
      }
      return NR.channels[n];
    },
    // The mark our sound tool puts before an AAC stream (an ID3v2 tag with the text frames
    // SOUND_START and SOUND_LENGTH, in sample frames of the decoded stream), and the ADTS
    // frames after it: {data, start, length, rate, frames}, or null for a file without.
    soundMark: function(bytes) {
      const b = new Uint8Array(bytes);
      if (b.length < 10 || b[0] !== 0x49 || b[1] !== 0x44 || b[2] !== 0x33) return null;
      const syncsafe = function(at) {
        return (b[at] << 21) | (b[at + 1] << 14) | (b[at + 2] << 7) | b[at + 3];
      };
      const size = 10 + syncsafe(6);
      if (size > b.length) return null;
      const mark = {start: 0, length: -1};
      const text = new TextDecoder();
      for (let at = 10; at + 10 <= size && b[at] !== 0;) {
        const id = String.fromCharCode(b[at], b[at + 1], b[at + 2], b[at + 3]);
        const length = b[3] === 4 ? syncsafe(at + 4) : (b[at + 4] << 24 | b[at + 5] << 16 |
                                                         b[at + 6] << 8 | b[at + 7]);
        if (length < 0 || at + 10 + length > size) break;
        if (id === 'TXXX' && length > 1) {
          const body = text.decode(b.subarray(at + 11, at + 10 + length)).split('\0');
          const value = Number(body[1]);
          if (Number.isInteger(value) && value >= 0) {
            if (body[0] === 'SOUND_START') mark.start = value;
            if (body[0] === 'SOUND_LENGTH' && value > 0) mark.length = value;
          }
        }
        at += 10 + length;
      }
      const rates = [96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000,
                     11025, 8000, 7350];
      let frames = 0, rate = 0;
      for (let at = size; at + 7 <= b.length && b[at] === 0xff && (b[at + 1] & 0xf6) === 0xf0;) {
        if (!rate) rate = rates[(b[at + 2] >> 2) & 0xf] || 0;
        const length = ((b[at + 3] & 3) << 11) | (b[at + 4] << 3) | (b[at + 5] >> 5);
        if (length < 7) break;
        ++frames;
        at += length;
      }
      if (!rate) return null;
      mark.data = bytes.slice(size);  // no decoder need see the tag
      mark.rate = rate;
      mark.frames = frames;
      return mark;
    },
    // Where the marked sound lies in what the browser decoded, in seconds. A browser that
    // already dropped the encoder's delay holds fewer samples than the frames decode to;
    // what it dropped came off the start.
    markedSpan: function(mark, buffer) {
      if (!mark) return {start: 0, end: buffer.duration};
      const dropped = Math.max(0, mark.frames * 1024 - Math.round(buffer.duration * mark.rate));
      const start = Math.max(0, mark.start - dropped) / mark.rate;
      const end = mark.length > 0 ? start + mark.length / mark.rate : buffer.duration;
      return {start: Math.min(start, buffer.duration), end: Math.min(end, buffer.duration)};
    },
    sound: function(url, then) {
      let entry = NR.buffers[url];
      if (!entry) {
        entry = NR.buffers[url] = {buffer: null, span: null, failed: false, waiting: []};
        fetch(url)
            .then(function(r) {
              if (!r.ok) throw new Error('HTTP ' + r.status);
              return r.arrayBuffer();
            })
            .then(function(bytes) {
              const mark = NR.soundMark(bytes);
              return new Promise(function(resolve, reject) {
                NR.audio.decodeAudioData(mark ? mark.data : bytes, function(buffer) {
                  resolve({buffer: buffer, span: NR.markedSpan(mark, buffer)});
                }, reject);
              });
            })
            .then(function(decoded) {
              entry.buffer = decoded.buffer;
              entry.span = decoded.span;
            }, function(e) {
              entry.failed = true;
              console.error('nimbleroot: cannot play "' + url + '": ' + e);
            })
            .then(function() {
              const waiting = entry.waiting;
              entry.waiting = [];
              waiting.forEach(function(fn) { fn(entry); });
            });
      }
      if (entry.buffer || entry.failed) then(entry);
      else entry.waiting.push(then);
    },
    stopChannel: function(c) {
      c.pending = null;
      if (c.source) {
        const s = c.source;
        c.source = null;
        s.onended = null;
        try { s.stop(); } catch (e) { /* never started */ }
      }
      NR.audioIdle();
    },
    // Canvas pixels of a pointer event.
    pixels: function(e) {
      const r = NR.canvas.getBoundingClientRect();
      const sx = r.width > 0 ? NR.canvas.width / r.width : 1;
      const sy = r.height > 0 ? NR.canvas.height / r.height : 1;
      return [(e.clientX - r.left) * sx, (e.clientY - r.top) * sy];
    },
    pushGuard: function() {
      // The browser's back gesture comes back to the game as a history step; Chromium only
      // honours entries made after the user did something, so it is made on the first touch.
      if (NR.guardPushed) return;
      NR.guardPushed = true;
      history.pushState({nimbleroot: true}, '');
    },
  },

  nrjs_ready__deps: ['$NR'],
  nrjs_ready: function() {
    if (!NR.preparing) NR.prepare();
    return NR.ready ? 1 : 0;
  },

  nrjs_font_loaded__deps: ['$NR'],
  nrjs_font_loaded: function() { return NR.fontsLoaded ? 1 : 0; },

  // Keeps the canvas as large as the window in device pixels; 1 when its size changed.
  nrjs_fit_canvas__deps: ['$NR'],
  nrjs_fit_canvas: function() {
    const dpr = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(window.innerWidth * dpr));
    const h = Math.max(1, Math.round(window.innerHeight * dpr));
    if (NR.canvas.width === w && NR.canvas.height === h) return 0;
    NR.canvas.width = w;
    NR.canvas.height = h;
    return 1;
  },
  nrjs_canvas_width__deps: ['$NR'],
  nrjs_canvas_width: function() { return NR.canvas.width; },
  nrjs_canvas_height__deps: ['$NR'],
  nrjs_canvas_height: function() { return NR.canvas.height; },

  nrjs_take_redraw__deps: ['$NR'],
  nrjs_take_redraw: function() {
    const r = NR.redraw;
    NR.redraw = false;
    return r ? 1 : 0;
  },

  nrjs_take_first_frames__deps: ['$NR'],
  nrjs_take_first_frames: function() {
    if (NR.firstFrames === null) return 0;
    const text = NR.firstFrames;
    NR.firstFrames = undefined;  // handed over once
    return text === undefined ? 0 : NR.toC(text);
  },

  nrjs_asset_exists__deps: ['$NR'],
  nrjs_asset_exists: function(path) { return NR.files.has(UTF8ToString(path)) ? 1 : 0; },

  nrjs_console_error: function(message) { console.error(UTF8ToString(message)); },

  nrjs_attach_input__deps: ['$NR'],
  nrjs_attach_input: function() {
    const canvas = NR.canvas;
    canvas.addEventListener('pointerdown', function(e) {
      e.preventDefault();
      NR.unlockAudio();
      NR.pushGuard();
      if (NR.pointerId !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
      NR.pointerId = e.pointerId;
      try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* not capturable */ }
      const p = NR.lastPointer = NR.pixels(e);
      Module['_nr_pointer'](0, p[0], p[1]);
    });
    canvas.addEventListener('pointermove', function(e) {
      if (e.pointerId !== NR.pointerId) return;
      e.preventDefault();
      // The browser hands moves over once a frame; the ones in between still count, or a
      // quick finger would leave what it drags behind.
      let moves = e.getCoalescedEvents ? e.getCoalescedEvents() : [];
      if (moves.length === 0) moves = [e];
      moves.forEach(function(m) {
        const p = NR.lastPointer = NR.pixels(m);
        Module['_nr_pointer'](1, p[0], p[1]);
      });
    });
    const lift = function(e) {
      if (e.pointerId !== NR.pointerId) return;
      e.preventDefault();
      NR.pointerId = null;
      // A cancelled touch ends where it was last seen.
      const p = e.type === 'pointercancel' ? NR.lastPointer : NR.pixels(e);
      Module['_nr_pointer'](2, p[0], p[1]);
    };
    canvas.addEventListener('pointerup', lift);
    canvas.addEventListener('pointercancel', lift);
    // No long-press menu, no double-tap zoom, no scrolling of the page under the finger.
    canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    canvas.addEventListener('touchstart', function(e) { e.preventDefault(); }, {passive: false});
    // Escape answers an open alert (the button that changes nothing) and is otherwise the
    // back key; the browser's own back (gesture, button or key) comes as a history step below.
    window.addEventListener('keydown', function(e) {
      NR.unlockAudio();
      if (e.key !== 'Escape' || NR.paused) return;
      e.preventDefault();
      if (!e.repeat) Module['_nr_escape'](1);
    });
    window.addEventListener('keyup', function(e) {
      if (e.key !== 'Escape' || NR.paused) return;
      e.preventDefault();
      Module['_nr_escape'](0);
    });
    // A page out of sight is silent, as an app in the background; its clock stops with the
    // browser's frames.
    // The loop sleeps while nothing moves; a new size or a page come back in sight is
    // drawn again.
    window.addEventListener('resize', function() { Module['_nr_wake'](); });
    document.addEventListener('visibilitychange', function() {
      if (!document.hidden) Module['_nr_wake']();
      if (!NR.audio) return;
      if (document.hidden) NR.audio.suspend();
      else if (NR.touched && NR.audioBusy() && !NR.paused) NR.audio.resume();
    });
    window.addEventListener('popstate', function() {
      if (!NR.guardPushed) return;
      NR.guardPushed = false;
      if (NR.paused) {  // the game waits: the step is taken back
        NR.pushGuard();
        return;
      }
      Module['_nr_back'](1);
      if (Module['_nr_back'](0)) {
        history.back();  // the game has no use for the key: the browser goes back
      } else {
        NR.pushGuard();
      }
    });
    window.nimbleroot = {
      state: function() { return JSON.parse(UTF8ToString(Module['_nr_state']())); },
      firstCompleteFrame: function() { return NR.firstCompleteFrame; },
      // What this device draws and plays: {sharp, sound}.
      device: function() { return JSON.parse(UTF8ToString(Module['_nr_device']())); },
      // The animation frames the game has asked for so far, whether one is pending, and the
      // pictures the page holds.
      frames: function() {
        return {asked: Module['_nr_frames_asked'](), pending: Module['_nr_frame_pending']() === 1};
      },
      picturesHeld: function() {
        return NR.images.filter(function(e) { return e !== null; }).map(function(e) { return e.url; });
      },
      // The sound as the browser has it: whether it may play, the channels playing, and
      // the stretch of each decoded file that is played (and looped), in seconds.
      sound: function() {
        const playing = [];
        for (const n in NR.channels) {
          if (NR.channels[n].source) playing.push(Number(n));
        }
        const spans = {};
        for (const url in NR.buffers) {
          const span = NR.buffers[url].span;
          if (span) spans[url] = [span.start, span.end];
        }
        return {context: NR.audio ? NR.audio.state : 'none', playing: playing, spans: spans};
      },
    };
  },

  // Local storage as the documents folder: one key per file name. Texts go to the
  // module as bytes of a given length, UTF-8 with a lone surrogate written as the three
  // bytes it would take (so any text, U+0000 and lone surrogates included, comes back
  // exactly as it was stored), and come back from it the same way.
  $NRStorage__deps: ['malloc'],
  $NRStorage: {
    failed: {},  // keys whose saving failed, told once

    // The code point at i of a text: a surrogate pair is one, a lone surrogate stands
    // for itself.
    pointAt: function(text, i) {
      const c = text.charCodeAt(i);
      if (c >= 0xd800 && c <= 0xdbff && i + 1 < text.length) {
        const d = text.charCodeAt(i + 1);
        if (d >= 0xdc00 && d <= 0xdfff) return 0x10000 + ((c - 0xd800) << 10) + (d - 0xdc00);
      }
      return c;
    },
    // The text's bytes in the module's memory, for the module to free; their count at
    // lengthPtr.
    toBytes: function(text, lengthPtr) {
      let n = 0;
      for (let i = 0; i < text.length; ++i) {
        const p = NRStorage.pointAt(text, i);
        n += p < 0x80 ? 1 : p < 0x800 ? 2 : p < 0x10000 ? 3 : 4;
        if (p >= 0x10000) ++i;
      }
      const ptr = _malloc(n + 1);
      let at = ptr;
      for (let i = 0; i < text.length; ++i) {
        const p = NRStorage.pointAt(text, i);
        if (p < 0x80) {
          HEAPU8[at++] = p;
        } else if (p < 0x800) {
          HEAPU8[at++] = 0xc0 | (p >> 6);
          HEAPU8[at++] = 0x80 | (p & 63);
        } else if (p < 0x10000) {
          HEAPU8[at++] = 0xe0 | (p >> 12);
          HEAPU8[at++] = 0x80 | ((p >> 6) & 63);
          HEAPU8[at++] = 0x80 | (p & 63);
        } else {
          HEAPU8[at++] = 0xf0 | (p >> 18);
          HEAPU8[at++] = 0x80 | ((p >> 12) & 63);
          HEAPU8[at++] = 0x80 | ((p >> 6) & 63);
          HEAPU8[at++] = 0x80 | (p & 63);
          ++i;
        }
      }
      HEAPU8[at] = 0;
      HEAP32[lengthPtr >> 2] = n;
      return ptr;
    },
    // The text of length bytes at ptr, read as toBytes writes them; a byte that fits no
    // sequence stands for U+FFFD.
    fromBytes: function(ptr, length) {
      const units = [];
      const parts = [];
      const more = function(i) { return i < length && (HEAPU8[ptr + i] & 0xc0) === 0x80; };
      for (let i = 0; i < length;) {
        const b = HEAPU8[ptr + i];
        let p = 0xfffd, n = 1;
        if (b < 0x80) {
          p = b;
        } else if (b >= 0xc2 && b <= 0xdf && more(i + 1)) {
          p = ((b & 0x1f) << 6) | (HEAPU8[ptr + i + 1] & 63);
          n = 2;
        } else if (b >= 0xe0 && b <= 0xef && more(i + 1) && more(i + 2)) {
          const q = ((b & 0x0f) << 12) | ((HEAPU8[ptr + i + 1] & 63) << 6) |
                    (HEAPU8[ptr + i + 2] & 63);
          if (q >= 0x800) { p = q; n = 3; }
        } else if (b >= 0xf0 && b <= 0xf4 && more(i + 1) && more(i + 2) && more(i + 3)) {
          const q = ((b & 0x07) << 18) | ((HEAPU8[ptr + i + 1] & 63) << 12) |
                    ((HEAPU8[ptr + i + 2] & 63) << 6) | (HEAPU8[ptr + i + 3] & 63);
          if (q >= 0x10000 && q <= 0x10ffff) { p = q; n = 4; }
        }
        if (p >= 0x10000) {
          units.push(0xd800 + ((p - 0x10000) >> 10), 0xdc00 + ((p - 0x10000) & 0x3ff));
        } else {
          units.push(p);
        }
        i += n;
        if (units.length >= 8192) {
          parts.push(String.fromCharCode.apply(null, units));
          units.length = 0;
        }
      }
      parts.push(String.fromCharCode.apply(null, units));
      return parts.join('');
    },
  },
  nrjs_storage_get__deps: ['$NRStorage'],
  nrjs_storage_get: function(key, lengthPtr) {
    let v = null;
    try { v = localStorage.getItem(UTF8ToString(key)); } catch (e) { v = null; }
    return v === null ? 0 : NRStorage.toBytes(v, lengthPtr);
  },
  nrjs_storage_set__deps: ['$NRStorage'],
  nrjs_storage_set: function(key, bytes, length) {
    const k = UTF8ToString(key);
    try {
      localStorage.setItem(k, NRStorage.fromBytes(bytes, length));
      delete NRStorage.failed[k];
      return 1;
    } catch (e) {
      if (!NRStorage.failed[k]) console.error('nimbleroot: cannot keep "' + k + '" in local storage: ' + e);
      NRStorage.failed[k] = true;
      return 0;
    }
  },
  nrjs_storage_remove: function(key) {
    try { localStorage.removeItem(UTF8ToString(key)); } catch (e) { /* nothing kept */ }
  },
  // Another tab of the page changed local storage: the module looks at what it keeps.
  nrjs_storage_watch: function() {
    window.addEventListener('storage', function(e) {
      if (e.storageArea === null || e.storageArea === localStorage) {
        Module['_nr_storage_changed']();
      }
    });
  },

  nrjs_open: function(link) {
    const url = UTF8ToString(link);
    // Web pages, and the site's own ones named without a scheme (its guide), open in a new
    // tab so the game stays where it is.
    if (/^https?:/i.test(url) || !/^[a-z][a-z0-9+.-]*:/i.test(url)) {
      window.open(url, '_blank', 'noopener');
    } else {
      window.location.href = url;  // mailto: and sms: go to the phone's own apps
    }
  },

  // The title follows the screen; page.js hears of each new one.
  nrjs_set_title: function(title) {
    document.title = UTF8ToString(title);
    // Heard once the frame is done, so that a listener may ask the module what it likes.
    queueMicrotask(function() { window.dispatchEvent(new Event('nimbleroot:screen')); });
  },
  // Each announcement is a line added to the live region, so that the same words said
  // twice are read twice; the last few lines are kept.
  nrjs_announce: function(text) {
    const region = document.getElementById('announcer');
    if (!region) return;
    const line = document.createElement('p');
    line.textContent = UTF8ToString(text);
    region.appendChild(line);
    while (region.childNodes.length > 3) region.removeChild(region.firstChild);
  },
  nrjs_paused__deps: ['$NR'],
  nrjs_paused: function() { return NR.paused ? 1 : 0; },

  // Drawing. Colours come as four numbers from 0 to 1.
  nrjs_begin__deps: ['$NR'],
  nrjs_begin: function() {
    const c = NR.ctx;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = 1;
    c.globalCompositeOperation = 'source-over';
    c.filter = 'none';
    c.fillStyle = '#000';
    c.fillRect(0, 0, NR.canvas.width, NR.canvas.height);
    c.imageSmoothingEnabled = true;
    c.imageSmoothingQuality = 'high';
  },
  nrjs_item__deps: ['$NR'],
  nrjs_item: function(a, b, c, d, e, f, alpha, add, clipped, x0, y0, x1, y1) {
    const ctx = NR.ctx;
    ctx.save();
    if (clipped) {
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.beginPath();
      ctx.rect(x0, y0, x1 - x0, y1 - y0);
      ctx.clip();
    }
    ctx.setTransform(a, b, c, d, e, f);
    ctx.globalAlpha = Math.min(Math.max(alpha, 0), 1);
    ctx.globalCompositeOperation = add ? 'lighter' : 'source-over';
  },
  nrjs_end_item__deps: ['$NR'],
  nrjs_end_item: function() { NR.ctx.restore(); },
  nrjs_end_frame__deps: ['$NR'],
  nrjs_end_frame: function() {
    if (NR.firstCompleteFrame === null && NR.loading === 0) {
      NR.firstCompleteFrame = performance.now();
      window.dispatchEvent(new Event('nimbleroot:drawn'));
      // What the next scenes show first is loaded after the menu, not before it.
      fetch('assets/firstframes.txt')
          .then(function(r) {
            if (!r.ok) throw new Error('HTTP ' + r.status);
            return r.text();
          })
          .then(function(text) { NR.firstFrames = text; },
                function(e) {
                  console.warn('nimbleroot: "assets/firstframes.txt" did not load (' + e +
                               '); pictures load as they are shown');
                  NR.firstFrames = '';
                })
          .then(function() { Module['_nr_wake'](); });
    }
  },

  // Pictures are fetched and decoded into bitmaps the page owns, so that letting one go
  // frees its pixels at once (an image element's decoded pixels stay in the browser's
  // caches long after the element has gone).
  nrjs_image_id__deps: ['$NR'],
  nrjs_image_id: function(urlPtr) {
    const url = UTF8ToString(urlPtr);
    if (NR.imageIds[url] !== undefined) return NR.imageIds[url];
    const id = NR.images.length;
    // wanted: asked to be drawn while it was still loading, so its coming in is drawn.
    const entry = {bitmap: null, state: 0, url: url, wanted: false, dropped: false};
    NR.images.push(entry);
    NR.imageIds[url] = id;
    NR.loading++;
    fetch(url)
        .then(function(r) {
          if (!r.ok) throw new Error('HTTP ' + r.status);
          return r.arrayBuffer();
        })
        .then(function(bytes) {
          // The size is read from the header before anything is decoded, so a picture
          // beyond the window's limits (engine/sdl/picturefile.h) is never decoded.
          const size = NR.pictureSize(new Uint8Array(bytes));
          if (size && (size.w > 8192 || size.h > 8192 || size.w * size.h > 4 * 768 * 1136)) {
            throw new Error('it claims ' + size.w + ' by ' + size.h +
                            ' pixels, more than a picture may have');
          }
          return createImageBitmap(new Blob([bytes]));
        })
        .then(function(bitmap) {
          if (entry.dropped) {
            bitmap.close();
            return;
          }
          entry.bitmap = bitmap;
          entry.state = 1;
          NR.loading--;
          // The loop may be asleep: a picture come in wakes it to be drawn.
          if (!entry.wanted) return;
          NR.redraw = true;
          Module['_nr_wake']();
        }, function(e) {
          if (entry.dropped) return;
          entry.state = 2;
          NR.loading--;
          NR.redraw = true;
          console.error('nimbleroot: cannot decode "' + url + '" (' + e.message + '); drawn as a placeholder');
          Module['_nr_wake']();
        });
    return id;
  },
  // A picture no scene names any more: its bitmap is closed, which frees its pixels.
  nrjs_image_release__deps: ['$NR'],
  nrjs_image_release: function(id) {
    const entry = NR.images[id];
    if (!entry) return;
    if (entry.state === 0) NR.loading--;
    entry.dropped = true;
    if (entry.bitmap) entry.bitmap.close();
    entry.bitmap = null;
    delete NR.imageIds[entry.url];
    NR.images[id] = null;
  },
  // 0 drawn, 1 still loading (nothing drawn), 2 undecodable (nothing drawn).
  nrjs_image__deps: ['$NR'],
  nrjs_image: function(id, w, h, ax, ay, brightness, vignette, sw, sr, sg, sb, sa) {
    const entry = NR.images[id];
    if (entry && entry.state === 0) entry.wanted = true;
    if (!entry || entry.state !== 1) return entry && entry.state === 2 ? 2 : 1;
    const ctx = NR.ctx;
    const x = -ax * w, y = -ay * h;
    if (brightness !== 1) ctx.filter = 'brightness(' + brightness + ')';
    if (vignette > 0) {
      // Darkened towards the rim where the picture itself is drawn, as on the window.
      const t = ctx.getTransform();
      const scale = Math.sqrt(Math.abs(t.a * t.d - t.b * t.c));
      const pw = Math.max(1, Math.ceil(w * scale)), ph = Math.max(1, Math.ceil(h * scale));
      const off = document.createElement('canvas');
      off.width = pw;
      off.height = ph;
      const o = off.getContext('2d');
      o.drawImage(entry.bitmap, 0, 0, pw, ph);
      o.globalCompositeOperation = 'source-atop';
      const g = o.createRadialGradient(pw / 2, ph / 2, 0, pw / 2, ph / 2, Math.hypot(pw, ph) / 2);
      g.addColorStop(0, 'rgba(0,0,0,0)');
      g.addColorStop(1, 'rgba(0,0,0,' + Math.min(vignette, 1) + ')');
      o.fillStyle = g;
      o.fillRect(0, 0, pw, ph);
      ctx.drawImage(off, x, y, w, h);
    } else {
      ctx.drawImage(entry.bitmap, x, y, w, h);
    }
    ctx.filter = 'none';
    if (sw > 0) {
      ctx.strokeStyle = NR.colour(sr, sg, sb, sa);
      ctx.lineWidth = sw;
      ctx.strokeRect(x, y, w, h);
    }
    return 0;
  },
  nrjs_placeholder__deps: ['$NR'],
  nrjs_placeholder: function(w, h, ax, ay, brightness, edge) {
    const ctx = NR.ctx;
    const x = -ax * w, y = -ay * h;
    const k = Math.min(0.62 * brightness, 1);
    ctx.fillStyle = NR.colour(k, k, k, 1);
    ctx.fillRect(x, y, w, h);
    ctx.strokeStyle = NR.colour(0.3, 0.3, 0.3, 1);
    ctx.lineWidth = edge;
    ctx.strokeRect(x + edge / 2, y + edge / 2, Math.max(w - edge, 0), Math.max(h - edge, 0));
  },

  nrjs_text__deps: ['$NR'],
  nrjs_text: function(textPtr, size, bold, cx, cy, r, g, b, a) {
    const ctx = NR.ctx;
    const m = NR.lineMetrics(bold);
    NR.setFont(ctx, size, bold);
    ctx.textAlign = 'center';
    ctx.textBaseline = 'alphabetic';
    ctx.fillStyle = NR.colour(r, g, b, a);
    ctx.fillText(UTF8ToString(textPtr), cx, cy + (m.ascent - m.height / 2) * size / 256);
  },

  nrjs_rect__deps: ['$NR'],
  nrjs_rect: function(w, h, ax, ay, radius, fr, fg, fb, fa, sr, sg, sb, sa, sw) {
    const ctx = NR.ctx;
    const x = -ax * w, y = -ay * h;
    ctx.beginPath();
    if (radius > 0) {
      const rr = Math.min(radius, w / 2, h / 2);
      ctx.moveTo(x + rr, y);
      ctx.arcTo(x + w, y, x + w, y + h, rr);
      ctx.arcTo(x + w, y + h, x, y + h, rr);
      ctx.arcTo(x, y + h, x, y, rr);
      ctx.arcTo(x, y, x + w, y, rr);
      ctx.closePath();
    } else {
      ctx.rect(x, y, w, h);
    }
    if (fa > 0) {
      ctx.fillStyle = NR.colour(fr, fg, fb, fa);
      ctx.fill();
    }
    if (sw > 0 && sa > 0) {
      ctx.strokeStyle = NR.colour(sr, sg, sb, sa);
      ctx.lineWidth = sw;
      ctx.stroke();
    }
  },
  nrjs_circle__deps: ['$NR'],
  nrjs_circle: function(radius, fr, fg, fb, fa, sr, sg, sb, sa, sw, vignette) {
    const ctx = NR.ctx;
    ctx.beginPath();
    ctx.arc(0, 0, Math.max(radius, 0), 0, 2 * Math.PI);
    if (fa > 0) {
      ctx.fillStyle = NR.colour(fr, fg, fb, fa);
      ctx.fill();
      if (vignette > 0 && radius > 0) {
        const g = ctx.createRadialGradient(0, 0, 0, 0, 0, radius);
        g.addColorStop(0, 'rgba(0,0,0,0)');
        g.addColorStop(1, 'rgba(0,0,0,' + Math.min(vignette, 1) + ')');
        ctx.fillStyle = g;
        ctx.fill();
      }
    }
    if (sw > 0 && sa > 0) {
      ctx.strokeStyle = NR.colour(sr, sg, sb, sa);
      ctx.lineWidth = sw;
      ctx.stroke();
    }
  },
  // Points as x, y pairs of doubles in the module's memory.
  nrjs_path__deps: ['$NR'],
  nrjs_path: function(points, count, closed, fr, fg, fb, fa, sr, sg, sb, sa, sw) {
    if (count < 2) return;
    const ctx = NR.ctx;
    const at = points >> 3;
    ctx.beginPath();
    ctx.moveTo(HEAPF64[at], HEAPF64[at + 1]);
    for (let i = 1; i < count; ++i) ctx.lineTo(HEAPF64[at + 2 * i], HEAPF64[at + 2 * i + 1]);
    if (closed) ctx.closePath();
    if (closed && fa > 0) {
      ctx.fillStyle = NR.colour(fr, fg, fb, fa);
      ctx.fill();
    }
    if (sw > 0 && sa > 0) {
      ctx.strokeStyle = NR.colour(sr, sg, sb, sa);
      ctx.lineWidth = sw;
      // Round corners and square-cut ends, as the window draws lines.
      ctx.lineJoin = 'round';
      ctx.lineCap = 'butt';
      ctx.stroke();
    }
  },

  // The width of a line of text at 256 px.
  nrjs_measure__deps: ['$NR'],
  nrjs_measure: function(textPtr, bold) {
    NR.setFont(NR.measure, 256, bold);
    return NR.measure.measureText(UTF8ToString(textPtr)).width;
  },
  nrjs_line_height__deps: ['$NR'],
  nrjs_line_height: function(bold) { return NR.lineMetrics(bold).height; },

  // Sound: one source at a time per channel, through the channel's gain.
  nrjs_audio_volume__deps: ['$NR'],
  nrjs_audio_volume: function(n, volume) {
    const c = NR.channel(n);
    if (c) c.gain.gain.value = Math.min(Math.max(volume, 0), 1);
  },
  nrjs_audio_can_play__deps: ['$NR'],
  nrjs_audio_can_play: function(typePtr) {
    const type = UTF8ToString(typePtr);
    if (!(type in NR.playable)) {
      const probe = document.createElement('audio');
      NR.playable[type] = !!(probe.canPlayType && probe.canPlayType(type) !== '');
    }
    return NR.playable[type] ? 1 : 0;
  },
  nrjs_audio_play__deps: ['$NR'],
  nrjs_audio_play: function(n, urlPtr, loops) {
    const c = NR.channel(n);
    if (!c) return;
    NR.stopChannel(c);
    const url = UTF8ToString(urlPtr);
    const request = {};
    c.pending = request;
    NR.sound(url, function(entry) {
      if (c.pending !== request) return;  // stopped or replaced meanwhile
      c.pending = null;
      if (!entry.buffer) {
        NR.audioIdle();
        return;
      }
      const s = NR.audio.createBufferSource();
      s.buffer = entry.buffer;
      s.connect(c.gain);
      s.onended = function() {
        if (c.source === s) c.source = null;
        NR.audioIdle();
      };
      c.source = s;
      // Only the marked stretch is the sound; a loop repeats exactly that.
      const span = entry.span;
      if (NR.audio.state === 'suspended' && !document.hidden) NR.audio.resume();
      if (loops !== 0) {
        s.loop = true;
        s.loopStart = span.start;
        s.loopEnd = span.end;
        s.start(0, span.start);
        if (loops > 0) s.stop(NR.audio.currentTime + (span.end - span.start) * (loops + 1));
      } else {
        s.start(0, span.start, span.end - span.start);
      }
    });
  },
  nrjs_audio_stop__deps: ['$NR'],
  nrjs_audio_stop: function(n) {
    const c = NR.channels[n];
    if (c) NR.stopChannel(c);
  },
  nrjs_audio_playing__deps: ['$NR'],
  nrjs_audio_playing: function(n) {
    const c = NR.channels[n];
    return c && (c.source || c.pending) ? 1 : 0;
  },
});
