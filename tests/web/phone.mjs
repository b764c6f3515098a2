// A phone in Chromium: the built site served on loopback, a portrait viewport with touch
// at a device pixel ratio of 3, and the game played with the finger at content points.

import {execFileSync} from 'node:child_process';
import {mkdirSync, readFileSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {after, before} from 'node:test';

import {chromium} from 'playwright-core';

import {nginxMissing, serveWithNginx} from './nginx.mjs';
import {serve} from './server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repo = path.resolve(here, '../..');
export const site = process.env.NIMBLEROOT_SITE || path.join(repo, 'build-web/site');
// How many rooms the game has: the whole-game script the solver makes from the table of
// rooms plays each of them under a "# Room N:" heading.
export const roomCount =
    readFileSync(path.join(repo, 'tests/scripts/whole_game.txt'), 'utf8').match(/^# Room \d+:/gm)
        .length;
export const artifacts = process.env.NIMBLEROOT_ARTIFACTS || path.join(repo, 'build-web/artifacts');

export const phone = {
  viewport: {width: 390, height: 844},
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
};

function chromiumOnPath() {
  try {
    return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'],
                        {encoding: 'utf8'}).trim().split('\n')[0];
  } catch {
    throw new Error('no chromium on the PATH (Debian package chromium; scripts/install-deps)');
  }
}

export function browserOptions() {
  return {
    executablePath: chromiumOnPath(),
    args: ['--disable-gpu', '--disable-dev-shm-usage', '--mute-audio'],
  };
}

// The servers the site is tried behind: the tests' own, and Debian's nginx with the
// shipped configuration. skip says why one cannot be had here.
export const servers = [
  {name: 'the test server', start: serve, skip: false},
  {name: 'nginx', start: serveWithNginx, skip: nginxMissing() || false},
];

export async function startBrowser(server = servers[0]) {
  mkdirSync(artifacts, {recursive: true});
  const running = await server.start(site);
  const browser = await chromium.launch(browserOptions());
  return {server: running, browser};
}

// The browser and the server for the tests of one file (or one describe block): started
// before them, stopped after.
export function browserForTests(server = servers[0]) {
  const env = {};
  before(async () => { Object.assign(env, await startBrowser(server)); });
  after(async () => {
    if (env.browser) {
      await env.browser.close();
      await env.server.close();
    }
  });
  return env;
}

// The level select's tile of room n, as the game lays them out.
export const tile = (n) => ({x: 55 * (((n - 1) % 5) + 1),
                             y: 80 + 55 * (Math.floor((n - 1) / 5) + 1)});

// The record a first start saves, with the sound off.
export const silentRecord = {
  soundOn: false, lastLevelOpened: 1, latesthighlight: '#RoomEscape : Find the way out',
  ratedUsOnAppStore: 'No', ratedUsCount: 1,
};

// From the menu, room 1 solved on its pad and left by its open door.
export async function solveRoom1(phone) {
  await phone.tap(160, 240);  // play
  await phone.scene('levels');
  await phone.tap(tile(1).x, tile(1).y);
  await phone.scene('level1');
  await phone.tap(50, 135);  // the keypad spot
  await phone.showing('assets/numpad/numpad.jpg');
  await phone.page.waitForTimeout(400);  // the pad slides in
  await phone.tap(185, 195);  // 3
  await phone.tap(207, 355);  // enter
  await phone.showing('assets/doors/door1/2_Door_open.jpg');
  await phone.tap(290, 40);  // the open door
  await phone.scene('level2');
}

// From the menu to the level select and back, once the house interstitial has loaded
// (well before two seconds of play): the menu comes on screen with it.
export async function revisitWithTheInterstitial(phone) {
  await phone.until('two seconds of play', (s) => s.time >= 2000);
  await phone.tap(160, 240);
  await phone.scene('levels');
  await phone.tap(50, 50);
  await phone.scene('menu');
  return phone.until('the interstitial', (s) => s.interstitial);
}

// A guide page shown whole, as a reader who opens every fold and scrolls to the end sees
// it: every picture loaded.
export async function showWhole(tab) {
  await tab.evaluate(() => {
    for (const d of document.querySelectorAll('details')) d.open = true;
    for (const i of document.images) i.loading = 'eager';
  });
  await tab.waitForFunction(() => [...document.images].every((i) => i.complete));
}

// Waits until the service worker of this build controls the page and has kept what the
// page asked it to keep.
export async function waitForKeeping(phone) {
  return phone.page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => {
        navigator.serviceWorker.addEventListener('controllerchange', resolve, {once: true});
      });
    }
    while (!window.nimbleroot.keeping) await new Promise((resolve) => setTimeout(resolve, 50));
    const kept = await window.nimbleroot.keeping();
    if (!kept || !kept.kept) throw new Error(`the worker kept nothing: ${JSON.stringify(kept)}`);
    const list = await (await fetch('files.json')).json();
    const names = (await caches.keys()).filter((n) => n.startsWith('nimbleroot-'));
    return {active: registration.active.state, caches: names, build: list.build};
  });
}

// A phone with nothing stored; only the served site is reached, every other request fails.
// With a profile folder the browser keeps one as a person's would (installing needs one).
// device is the phone's viewport, pixel ratio and touch.
export async function newPhone(env, open = true, profile = null, device = phone) {
  const context = profile
      ? await chromium.launchPersistentContext(profile, {...browserOptions(), ...device})
      : await env.browser.newContext(device);
  const blocked = [];
  await context.route((url) => !url.href.startsWith(env.server.url), (route) => {
    blocked.push(route.request().url());
    return route.abort();
  });
  const page = context.pages()[0] || await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(`console: ${m.text()}`);
  });
  const p = new Phone(context, page, env.server.url, problems);
  p.blocked = blocked;
  if (open) await p.open();
  return p;
}

export class Phone {
  constructor(context, page, url, problems) {
    this.context = context;
    this.page = page;
    this.url = url;
    this.problems = problems;
  }

  // Loads (or reloads) the page and waits until the menu is drawn with all its pictures.
  async open(reload = false) {
    if (reload) await this.page.reload();
    else await this.page.goto(this.url);
    await this.page.waitForFunction(
        () => window.nimbleroot && window.nimbleroot.firstCompleteFrame() !== null, null,
        {timeout: 20000});
    this.box = await this.page.evaluate(() => {
      const c = document.getElementById('canvas');
      return {cssW: window.innerWidth, cssH: window.innerHeight, pixelW: c.width,
              pixelH: c.height};
    });
  }

  // The letter-box worked out here on its own: 320 by 480 content, as large as fits, centred.
  toPage(x, y) {
    const {cssW, cssH} = this.box;
    const s = Math.min(cssW / 320, cssH / 480);
    return {x: (cssW - 320 * s) / 2 + x * s, y: (cssH - 480 * s) / 2 + y * s};
  }
  toPixels(x, y) {
    const p = this.toPage(x, y);
    const k = this.box.pixelW / this.box.cssW;
    return {x: Math.round(p.x * k), y: Math.round(p.y * k)};
  }

  state() { return this.page.evaluate(() => window.nimbleroot.state()); }
  stored() {
    return this.page.evaluate(() => {
      const v = localStorage.getItem('settings.json');
      return v === null ? null : JSON.parse(v);
    });
  }

  async until(what, test, timeout = 5000) {
    const end = Date.now() + timeout;
    let s;
    for (;;) {
      s = await this.state();
      if (test(s)) return s;
      if (Date.now() > end) {
        throw new Error(`timed out waiting for ${what}; on screen: ${JSON.stringify(s)}`);
      }
      await this.page.waitForTimeout(50);
    }
  }
  scene(name, timeout) { return this.until(`scene ${name}`, (s) => s.scene === name, timeout); }
  showing(image, timeout) {
    return this.until(image, (s) => s.images.includes(image), timeout);
  }

  async tap(x, y) {
    const p = this.toPage(x, y);
    await this.page.touchscreen.tap(p.x, p.y);
    await this.page.waitForTimeout(60);
  }

  // A finger pressed at one point and moved in small steps, a frame apart, to another.
  async drag(from, to, step = 8) {
    const cdp = await this.context.newCDPSession(this.page);
    const touch = (type, p) => cdp.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: p ? [{x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1}] : [],
    });
    const n = Math.max(1, Math.ceil(Math.max(Math.abs(to.x - from.x),
                                             Math.abs(to.y - from.y)) / step));
    await touch('touchStart', this.toPage(from.x, from.y));
    for (let i = 1; i <= n; ++i) {
      const x = from.x + (to.x - from.x) * i / n, y = from.y + (to.y - from.y) * i / n;
      await touch('touchMove', this.toPage(x, y));
      await this.page.waitForTimeout(16);
    }
    await touch('touchEnd', null);
    await cdp.detach();
    await this.page.waitForTimeout(60);
  }

  // The colour drawn on the canvas at a point given in canvas pixels.
  pixelAt(px, py) {
    return this.page.evaluate(([x, y]) => {
      const c = document.getElementById('canvas');
      return Array.from(c.getContext('2d').getImageData(x, y, 1, 1).data);
    }, [px, py]);
  }
  pixel(x, y) {
    const p = this.toPixels(x, y);
    return this.pixelAt(p.x, p.y);
  }

  // The colour of a picture file of the site at a point given as fractions of its size.
  filePixel(file, fx, fy) {
    return this.page.evaluate(async ([f, u, v]) => {
      const img = new Image();
      img.src = f;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.naturalWidth;
      c.height = img.naturalHeight;
      const ctx = c.getContext('2d');
      ctx.drawImage(img, 0, 0);
      return Array.from(ctx.getImageData(Math.floor(u * c.width), Math.floor(v * c.height), 1,
                                         1).data);
    }, [file, fx, fy]);
  }

  // The button labels of the open alert, top to bottom, as a person finds them: the rows
  // of content where the labels' blue is drawn near the middle of the screen.
  async alertLabels() {
    const a = this.toPixels(100, 0), b = this.toPixels(220, 480);
    const rows = await this.page.evaluate(([x0, y0, x1, y1]) => {
      const w = x1 - x0;
      const d = document.getElementById('canvas').getContext('2d')
                    .getImageData(x0, y0, w, y1 - y0).data;
      const out = [];
      for (let y = 0; y < y1 - y0; ++y) {
        for (let x = 0; x < w; x += 2) {
          const i = 4 * (y * w + x);
          if (d[i + 2] - d[i] > 80 && d[i + 2] > 150 && d[i + 1] < 120) {
            out.push(y);
            break;
          }
        }
      }
      return out;
    }, [a.x, a.y, b.x, b.y]);
    const unit = (b.y - a.y) / 480;
    const runs = [];
    for (const r of rows) {
      const y = r / unit, last = runs[runs.length - 1];
      if (last && y - last.to < 8) last.to = y;
      else runs.push({from: y, to: y});
    }
    return runs.filter((r) => r.to - r.from > 4).map((r) => (r.from + r.to) / 2);
  }

  // Presses button n (from 1) of the open alert with the finger.
  async pressAlert(n) {
    await this.page.waitForTimeout(100);  // drawn on the next frame
    const labels = await this.alertLabels();
    if (labels.length < n) throw new Error(`the alert shows ${labels.length} buttons, not ${n}`);
    await this.tap(160, labels[n - 1]);
  }

  screenshot(name) { return this.page.screenshot({path: path.join(artifacts, `${name}.png`)}); }
  close() { return this.context.close(); }
}

// How far apart two colours are: the largest difference of a channel.
export function distance(a, b) {
  return Math.max(Math.abs(a[0] - b[0]), Math.abs(a[1] - b[1]), Math.abs(a[2] - b[2]));
}
