// The game in a phone's browser (Chromium, the phone of tests/web: a high-density one),
// measured: bytes before the menu's first frame, time to the menu on a slow mobile link
// and again from the service worker, the bytes of a first visit until the service worker
// has kept all it keeps against what the whole game draws and plays on that phone,
// renderer memory after the whole game against after room 1, and the idle menu's
// animation frames and renderer CPU. One line a figure, "NAME: R (target T)" with R
// the measured ratio against its limit, as bench/run prints them; notes on stderr. Takes
// about three minutes; with $NIMBLEROOT_BENCH_QUICK (bench/run --quick), a short idle and
// the short play-through script, well under one.
//
//   node bench/web.mjs    after ./scripts/build-web and `npm ci` in tests/web; bench/run
//                         runs it when both are there

import {readFileSync} from 'node:fs';
import path from 'node:path';

import {newPhone, repo, servers, silentRecord, startBrowser, waitForKeeping}
  from '../tests/web/phone.mjs';
import {play} from '../tests/web/script.mjs';

const note = (text) => process.stderr.write(`web: ${text}\n`);
const quick = !['', '0', undefined].includes(process.env.NIMBLEROOT_BENCH_QUICK);
function figure(name, ratio, target) {
  const g = (v) => String(Number(v.toPrecision(3)));
  process.stdout.write(`${name}: ${g(ratio)} (target ${g(target)})\n`);
}

// A phone on a slow mobile link: 1.6 Mbit/s down, 750 kbit/s up, 150 ms round trip.
const slowLink = {offline: false, latency: 150, downloadThroughput: 1.6e6 / 8,
                  uploadThroughput: 750e3 / 8};

// A wait on the page that never ends is a failure, not a hang.
function bounded(ms, what, promise) {
  let timer;
  const late = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`${what}: still waiting after ${ms} ms`)), ms);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

const firstFrame = (phone) => bounded(
    30000, 'the first complete frame',
    phone.page.evaluate(() => window.nimbleroot.firstCompleteFrame()));

// Bytes over the wire (headers and compressed bodies) of what finished before the menu's
// first frame, the page itself included.
function bytesBeforeMenu(phone) {
  return phone.page.evaluate(() => {
    const drawn = window.nimbleroot.firstCompleteFrame();
    let bytes = 0, files = 0;
    for (const e of performance.getEntriesByType('navigation')
             .concat(performance.getEntriesByType('resource'))) {
      if (e.responseEnd <= drawn) {
        bytes += e.transferSize;
        ++files;
      }
    }
    return {bytes, files};
  });
}

async function keptBySw(phone) {
  await bounded(30000, 'the service worker', phone.page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => {
        navigator.serviceWorker.addEventListener('controllerchange', resolve, {once: true});
      });
    }
  }));
}

// The renderer processes of the browser: their resident memory (MB) and CPU time (s).
async function renderers(browserCdp) {
  const {processInfo} = await browserCdp.send('SystemInfo.getProcessInfo');
  let rssMb = 0, cpuS = 0;
  for (const p of processInfo.filter((q) => q.type === 'renderer')) {
    cpuS += p.cpuTime;
    try {
      const status = readFileSync(`/proc/${p.id}/status`, 'utf8');
      rssMb += Number(/VmRSS:\s+(\d+)/.exec(status)[1]) / 1024;
    } catch { /* gone meanwhile */ }
  }
  return {rssMb, cpuS};
}

async function settledMemory(phone, browserCdp) {
  const cdp = await phone.context.newCDPSession(phone.page);
  await cdp.send('HeapProfiler.collectGarbage');
  await phone.page.waitForTimeout(3000);
  await cdp.send('HeapProfiler.collectGarbage');
  await cdp.detach();
  return (await renderers(browserCdp)).rssMb;
}

// Behind nginx with the shipped configuration where it is installed, as a real site is.
const server = servers.find((s) => s.name === 'nginx' && !s.skip) || servers[0];
note(`served by ${server.name}`);
const env = await startBrowser(server);
const browserCdp = await env.browser.newBrowserCDPSession();
try {
  // First visit on the slow link, then a repeat visit served by the service worker.
  {
    const phone = await newPhone(env, false);
    const cdp = await phone.context.newCDPSession(phone.page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', slowLink);
    await phone.open();
    const first = await firstFrame(phone);
    const {bytes, files} = await bytesBeforeMenu(phone);
    note(`first visit: ${bytes} bytes in ${files} files before the menu, drawn after ` +
         `${Math.round(first)} ms on the slow link`);
    figure('web bytes before the menu', bytes / 400e3, 1);
    figure('web first visit to the menu on a slow link', first / 2500, 1);
    await cdp.send('Network.emulateNetworkConditions',
                   {offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
    await keptBySw(phone);
    await cdp.send('Network.emulateNetworkConditions', slowLink);
    await phone.open(true);
    const repeat = await firstFrame(phone);
    note(`repeat visit: the menu drawn after ${Math.round(repeat)} ms, from the service worker`);
    figure('web repeat visit to the menu', repeat / 500, 1);
    await phone.close();
  }

  // The idle menu with the sound off, as the window's figure is taken: music playing is the
  // browser's audio thread at work, not the page.
  {
    const phone = await newPhone(env, false);
    await phone.context.addInitScript((record) => {
      localStorage.setItem('settings.json', JSON.stringify(record));
    }, silentRecord);
    await phone.open();
    // The service worker has kept the site, the menu's timers have run, the next
    // pictures are in.
    await keptBySw(phone);
    await phone.page.waitForTimeout(3000);
    const before = await renderers(browserCdp);
    const asked = (await phone.page.evaluate(() => window.nimbleroot.frames())).asked;
    const idleMs = quick ? 2000 : 10000;
    await new Promise((resolve) => setTimeout(resolve, idleMs));
    const after = await renderers(browserCdp);
    const frames = (await phone.page.evaluate(() => window.nimbleroot.frames())).asked - asked;
    const cpuPct = 100 * (after.cpuS - before.cpuS) / (idleMs / 1000);
    note(`idle menu, sound off: ${frames} animation frames in ${idleMs / 1000} s, renderer CPU ` +
         `${cpuPct.toFixed(3)}%`);
    figure('web idle animation frames per second', frames / (idleMs / 1000), 1);
    figure('web idle renderer cpu', cpuPct / 0.5, 1);
    await phone.close();
  }

  // A first visit until the worker has kept what it keeps, then memory over the whole game.
  {
    const sentBefore = env.server.bytesSent(), filesBefore = env.server.served().length;
    const phone = await newPhone(env, false);
    const used = new Set();  // the files the page asked for: what it draws and plays
    phone.page.on('request', (r) => {
      const file = decodeURIComponent(new URL(r.url()).pathname.slice(1));
      used.add(file === '' ? 'index.html' : file);
    });
    await phone.open();
    await waitForKeeping(phone);
    const sent = env.server.bytesSent() - sentBefore;
    const first = env.server.served().slice(filesBefore);
    const firstBody = first.reduce((n, f) => n + f.bytes, 0);

    const room1 = {};
    const script = quick ? 'bench/scripts/rooms_1_to_3.txt' : 'tests/scripts/whole_game.txt';
    const dumps = await play(phone, path.join(repo, script),
                             async (n, s) => {
                               if (s.interstitial) await phone.tap(296, 24);
                               if (s.scene === 'level2' && room1.mb === undefined) {
                                 room1.mb = await settledMemory(phone, browserCdp);
                               }
                             });
    const endMb = await settledMemory(phone, browserCdp);
    // What the page used, at the size the first visit sent each (every one was sent then).
    const sizes = new Map();  // the largest, past any "not modified" answer
    for (const f of first) sizes.set(f.file, Math.max(f.bytes, sizes.get(f.file) || 0));
    let usedBody = 0;
    const unsent = [];
    for (const file of used) {
      if (sizes.has(file)) usedBody += sizes.get(file);
      else unsent.push(file);
    }
    note(`first visit: ${sent} bytes (${first.length} files, ${firstBody} bytes of bodies) ` +
         `until the worker had kept all; the whole game used ${used.size} files, ` +
         `${usedBody} bytes of bodies` +
         (unsent.length ? `; not kept on the first visit: ${unsent.join(', ')}` : ''));
    // What was kept and not used, by folder: pictures the script's way through never shows,
    // the guide's pages, the icons.
    const unused = new Map();
    for (const f of first.filter((g) => !used.has(g.file) && g.bytes > 0)) {
      const folder = f.file.split('/').slice(0, f.file.startsWith('assets/doors/') ? 2 : 1)
                         .join('/');
      unused.set(folder, (unused.get(folder) || 0) + f.bytes);
    }
    const seen = new Set(), twice = [];
    for (const f of first) {
      if (f.bytes > 0 && seen.has(f.file)) twice.push(f);
      seen.add(f.file);
    }
    // The tests' routing of requests turns the browser's HTTP cache off: a phone's own
    // would keep the module (named by digest) and nginx answer "not modified" for the rest.
    const twiceBytes = twice.reduce((n, f) => n + f.bytes, 0);
    note(`sent twice on the first visit (by the page, then for the worker, with no HTTP ` +
         `cache in between here): ${twice.length} files, ${twiceBytes} bytes`);
    note('kept, not used by the whole game: ' + [...unused].sort((a, b) => b[1] - a[1])
        .slice(0, 6).map(([folder, bytes]) => `${folder} ${bytes}`).join(', '));
    figure('web first visit bytes against what the whole game uses',
           (firstBody - twiceBytes) / usedBody, 1.05);
    note(`memory: renderers ${room1.mb.toFixed(1)} MB after room 1, ${endMb.toFixed(1)} MB ` +
         `back at the menu after ${script} (${dumps} dumps)`);
    figure('web renderer memory after the whole game against room one', endMb / room1.mb, 1.2);
    await phone.close();
  }
} finally {
  await browserCdp.detach().catch(() => {});
  await env.browser.close();
  await env.server.close();
}
