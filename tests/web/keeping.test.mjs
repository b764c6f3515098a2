// A first visit keeps only what this phone uses: the pictures of its one resolution, the
// sounds of the format it plays, the guide's pages without their pictures (each kept once
// its page shows it), the rooms in order from the one reached, only the next five where
// the browser asks to save data; and the browser is asked to keep it all once a room has
// been escaped. Behind the tests' own server and behind nginx.

import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {browserForTests, newPhone, phone as highDensity, roomCount, servers, showWhole,
        solveRoom1, tile, waitForKeeping} from './phone.mjs';

// A small phone of one device pixel a CSS pixel: the plain pictures.
const plainPhone = {viewport: {width: 360, height: 640}, deviceScaleFactor: 1, isMobile: true,
                    hasTouch: true};

const record = (reached) => ({
  soundOn: false, lastLevelOpened: reached, latesthighlight: '#RoomEscape : Find the way out',
  ratedUsOnAppStore: 'No', ratedUsCount: 1,
});

// A phone whose record says the room reached, set before the page runs; saving: the
// browser asks to save data. Every call of navigator.storage.persist is counted.
async function phoneAt(env, reached, {saving = false, device = highDensity} = {}) {
  const phone = await newPhone(env, false, null, device);
  await phone.context.addInitScript(([r, save]) => {
    if (r && localStorage.getItem('settings.json') === null) {
      localStorage.setItem('settings.json', JSON.stringify(r));
    }
    if (save) {
      Object.defineProperty(Navigator.prototype, 'connection',
                            {get: () => ({saveData: true, effectiveType: '4g'})});
    }
    window.persistAsked = 0;
    const persist = navigator.storage.persist.bind(navigator.storage);
    navigator.storage.persist = () => {
      ++window.persistAsked;
      return persist();
    };
  }, [reached > 1 ? record(reached) : null, saving]);
  await phone.open();
  return phone;
}

// The files the build's cache holds, in the order they were put there.
function keptFiles(phone) {
  return phone.page.evaluate(async () => {
    const name = (await caches.keys()).find((n) => n.startsWith('nimbleroot-'));
    const scope = (await navigator.serviceWorker.ready).scope;
    return (await (await caches.open(name)).keys()).map((r) => r.url.slice(scope.length));
  });
}

// The rooms of the kept files, in the order they were first kept.
const roomsKept = (files) => [...new Set(files.map((f) => /^assets\/doors\/door(\d+)\//.exec(f))
                                             .filter(Boolean).map((m) => Number(m[1])))];
const range = (from, to) => Array.from({length: to - from + 1}, (_, i) => from + i);

for (const server of servers) {
  describe(`behind ${server.name}`, {skip: server.skip}, () => {
    const env = browserForTests(server);

    test('a high-density phone keeps the "@2x" pictures and the sounds it plays, no more',
         async () => {
      const phone = await phoneAt(env, 1);
      try {
        await waitForKeeping(phone);
        const files = await keptFiles(phone);
        const have = new Set(files);
        assert.ok(have.has('') && have.has('files.json'), 'the page and its list');
        assert.ok(have.has('assets/doors/door7/1_door7@2x.jpg'));
        assert.ok(!have.has('assets/doors/door7/1_door7.jpg'), 'no plain twin of a sharp one');
        assert.ok(have.has('assets/audio/music.ogg'));
        assert.deepEqual(files.filter((f) => f.endsWith('.aac')), [], 'no sound it does not play');
        assert.deepEqual(files.filter((f) => f.startsWith('guide/pictures/')), [],
                         'no picture of the guide before its page is opened');
        assert.ok(have.has('guide/index.html') && have.has('guide/room07.html'));
        assert.deepEqual(roomsKept(files), range(1, roomCount));
        assert.equal(await phone.page.evaluate(() => window.persistAsked), 0,
                     'nothing escaped yet: the browser is not asked to keep the site');
        assert.deepEqual(phone.problems, []);
      } finally {
        await phone.close();
      }
    });

    test('a plain screen keeps the plain pictures only', async () => {
      const phone = await phoneAt(env, 1, {device: plainPhone});
      try {
        await waitForKeeping(phone);
        const files = await keptFiles(phone);
        assert.ok(files.includes('assets/doors/door7/1_door7.jpg'));
        assert.deepEqual(files.filter((f) => f.includes('@2x')), []);
      } finally {
        await phone.close();
      }
    });

    test('the rooms are kept from the room reached on, then the ones before', async () => {
      const phone = await phoneAt(env, 30);
      try {
        await waitForKeeping(phone);
        assert.deepEqual(roomsKept(await keptFiles(phone)),
                         [...range(30, roomCount), ...range(1, 29)]);
        // Room 30 was reached: the player has escaped rooms before.
        assert.equal(await phone.page.evaluate(() => window.persistAsked), 1);
      } finally {
        await phone.close();
      }
    });

    test('saving data, only the next five rooms are kept, and they play offline', async () => {
      const phone = await phoneAt(env, 3, {saving: true});
      try {
        await waitForKeeping(phone);
        assert.deepEqual(roomsKept(await keptFiles(phone)), range(3, 7));
        await phone.context.setOffline(true);
        const failed = [];
        phone.page.on('requestfailed', (r) => failed.push(r.url()));
        await phone.tap(160, 240);  // play
        await phone.scene('levels');
        await phone.tap(tile(3).x, tile(3).y);
        await phone.scene('level3');
        await phone.showing('assets/doors/door3/1-door3.jpg');
        await phone.page.waitForFunction(() => window.nimbleroot.picturesHeld().includes(
            'assets/doors/door3/1-door3@2x.jpg'));
        // The level select looks ahead to room 1 as well, which is not kept: that fails, as
        // it may, but nothing of the rooms kept.
        const room1 = /assets\/doors\/door1\/|Failed to load resource/;
        assert.deepEqual(failed.filter((url) => !room1.test(url)), []);
        assert.deepEqual(phone.problems.filter((p) => !room1.test(p)), []);
      } finally {
        await phone.close();
      }
    });

    test('a room escaped asks the browser to keep the site, and keeps the rooms ahead',
         async () => {
      const phone = await phoneAt(env, 1, {saving: true});
      try {
        await waitForKeeping(phone);
        assert.deepEqual(roomsKept(await keptFiles(phone)), range(1, 5));
        await solveRoom1(phone);
        await phone.page.waitForFunction(() => window.persistAsked === 1);
        await waitForKeeping(phone);
        assert.deepEqual(roomsKept(await keptFiles(phone)), range(1, 6));
        assert.deepEqual(phone.problems, []);
      } finally {
        await phone.close();
      }
    });

    test('a guide page\'s pictures are kept once it has shown them', async () => {
      const phone = await phoneAt(env, 1);
      try {
        await waitForKeeping(phone);
        const tab = await phone.context.newPage();
        await tab.goto(env.server.url + 'guide/room07.html');
        await showWhole(tab);
        // The pictures the page has shown.
        const shown = await tab.locator('img').evaluateAll(
            (imgs) => imgs.filter((i) => i.complete && i.naturalWidth > 0)
                          .map((i) => new URL(i.src).pathname.replace(/^\//, '')));
        assert.ok(shown.length > 0);
        await tab.close();
        await phone.page.waitForTimeout(500);  // the last ones put in the cache
        const files = await keptFiles(phone);
        for (const picture of shown) assert.ok(files.includes(picture), picture);
        assert.deepEqual(files.filter((f) => f.startsWith('guide/pictures/room08')), []);
      } finally {
        await phone.close();
      }
    });
  });
}
