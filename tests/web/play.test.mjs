// The game in a phone's browser: the built site in Chromium, played with the finger at
// points of the screen, checked by what the page draws and keeps.

import assert from 'node:assert/strict';
import {writeFileSync} from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';

import {artifacts, browserForTests, distance, newPhone} from './phone.mjs';

const env = browserForTests();

// Close enough for a picture scaled by the browser: flat areas keep their colour.
const near = 40;

async function assertDrawnLike(phone, x, y, expected, what) {
  const drawn = await phone.pixel(x, y);
  assert.ok(distance(drawn, expected) <= near,
            `${what}: drawn ${drawn} at (${x}, ${y}), expected about ${expected}`);
}

// A record as the game itself would save it, with only lastLevelOpened moved on.
const settings = (lastLevelOpened) => ({
  soundOn: true,
  lastLevelOpened,
  latesthighlight: '#RoomEscape : Find the way out',
  ratedUsOnAppStore: 'No',
  ratedUsCount: 1,
});

const tile = (n) => ({x: 55 * (((n - 1) % 5) + 1), y: 80 + 55 * (Math.floor((n - 1) / 5) + 1)});

// The level select shows a tile open or locked: a point of its picture away from the number.
async function assertTile(phone, n, open) {
  const [fx, fy] = [0.15, 0.2];
  const unlocked = await phone.filePixel('assets/levelbkground_unlocked@2x.png', fx, fy);
  const locked = await phone.filePixel('assets/levelbkground_locked@2x.png', fx, fy);
  assert.ok(distance(unlocked, locked) > 2 * near, 'the two tile pictures differ at the point');
  const t = tile(n);
  await assertDrawnLike(phone, t.x + (fx - 0.5) * 50, t.y + (fy - 0.5) * 50,
                        open ? unlocked : locked, `tile ${n} ${open ? 'open' : 'locked'}`);
}

test('a first start draws the menu letter-boxed, with the sharper pictures', async (t) => {
  const phone = await newPhone(env, false);
  try {
    const asked = new Set();
    phone.page.on('request', (r) => asked.add(new URL(r.url()).pathname));
    await phone.open();
    const menuMs = await phone.page.evaluate(() => window.nimbleroot.firstCompleteFrame());
    t.diagnostic(`menu drawn ${Math.round(menuMs)} ms after the page was asked for`);
    writeFileSync(path.join(artifacts, 'startup.txt'),
                  `menu drawn ${Math.round(menuMs)} ms after the page was asked for\n`);

    const s = await phone.state();
    assert.equal(s.scene, 'menu');
    assert.deepEqual(s.texts, ['Share', 'Guide']);
    assert.equal(s.music, true);
    // The first run writes the defaults, and the menu counts its visit.
    assert.deepEqual(await phone.stored(), {...settings(1), ratedUsCount: 2});
    await phone.screenshot('menu');

    // Content at 3.66 device pixels a unit: the "@2x" files, never the plain ones.
    assert.ok(asked.has('/assets/play@2x.png'), [...asked].join(' '));
    assert.ok(!asked.has('/assets/play.png'));

    // The bars above and below the content are black; the background reaches a little
    // into them, the play icon is where the game put it.
    const top = await phone.pixelAt(phone.box.pixelW / 2, 5);
    assert.deepEqual(top, [0, 0, 0, 255]);
    const bottom = await phone.pixelAt(phone.box.pixelW / 2, phone.box.pixelH - 5);
    assert.deepEqual(bottom, [0, 0, 0, 255]);
    await assertDrawnLike(phone, 130, 240, await phone.filePixel('assets/play@2x.png', 0.3, 0.5),
                          'the play icon');

    // With the first touch (which a phone's browser waits for) the music, decoded from
    // its ".ogg" file, plays on its channel.
    await phone.tap(160, 30);  // on the background, nothing there
    await phone.page.waitForFunction(() => {
      const s = window.nimbleroot.sound();
      return s.context === 'running' && s.playing.includes(1);
    }, null, {timeout: 5000});
    assert.equal((await phone.state()).scene, 'menu');
    assert.deepEqual(phone.problems, []);
  } finally {
    await phone.close();
  }
});

test('room 1 solved on the pad and its door, room 2 entered, kept over a reload',
     async () => {
  const phone = await newPhone(env);
  try {
    await phone.tap(160, 240);  // play
    await phone.scene('levels');
    await assertTile(phone, 1, true);
    await assertTile(phone, 2, false);
    await phone.screenshot('levels');

    await phone.tap(tile(1).x, tile(1).y);
    await phone.scene('level1');
    await phone.tap(50, 135);  // the keypad spot
    await phone.showing('assets/numpad/numpad.jpg');
    await phone.page.waitForTimeout(400);  // the pad slides in
    await phone.screenshot('room1-pad');
    await phone.tap(185, 195);  // 3
    await phone.tap(207, 355);  // enter
    await phone.showing('assets/doors/door1/2_Door_open.jpg');
    await phone.screenshot('room1-open');
    await phone.tap(290, 40);  // the open door
    const s = await phone.scene('level2');
    assert.equal(s.levelInPlay, 2);
    assert.equal((await phone.stored()).lastLevelOpened, 2);
    await phone.screenshot('room2');

    await phone.open(true);
    assert.equal((await phone.state()).settings.lastLevelOpened, 2);
    await phone.tap(160, 240);
    await phone.scene('levels');
    await assertTile(phone, 2, true);
    await assertTile(phone, 3, false);
    assert.deepEqual(phone.problems, []);
  } finally {
    await phone.close();
  }
});

test('room 13 solved by dragging its four pictures onto their zones', async () => {
  const phone = await newPhone(env);
  try {
    await phone.page.evaluate((record) => {
      localStorage.setItem('settings.json', JSON.stringify(record));
    }, settings(13));
    await phone.open(true);
    await phone.tap(160, 240);
    await phone.scene('levels');
    await assertTile(phone, 13, true);
    await assertTile(phone, 14, false);
    await phone.tap(tile(13).x, tile(13).y);
    await phone.scene('level13');
    await phone.page.waitForTimeout(1000);  // the pictures fall into place
    await phone.screenshot('room13');

    const zone = {Left: {x: 50, y: 250}, Right: {x: 260, y: 250}};
    const sides = ['Left', 'Right', 'Right', 'Left'];
    for (const i of [3, 1, 4, 2]) {
      await phone.drag({x: 60 * i, y: 110}, zone[sides[i - 1]]);
    }
    await phone.showing('assets/doors/door13/2_door_open.jpg');
    await phone.screenshot('room13-open');
    await phone.tap(160, 300);
    await phone.scene('level14');
    assert.equal((await phone.stored()).lastLevelOpened, 14);
    assert.deepEqual(phone.problems, []);
  } finally {
    await phone.close();
  }
});

test('a record in local storage that is not JSON is kept aside and replaced by the defaults',
     async () => {
  const phone = await newPhone(env);
  try {
    await phone.page.evaluate(() => localStorage.setItem('settings.json', '{"lastLevelOpened": 9'));
    await phone.open(true);
    assert.equal((await phone.state()).scene, 'menu');
    assert.deepEqual(await phone.stored(), {...settings(1), ratedUsCount: 2});
    assert.equal(await phone.page.evaluate(() => localStorage.getItem('settings.json.unreadable')),
                 '{"lastLevelOpened": 9');
    await phone.tap(160, 240);
    await phone.scene('levels');
    await assertTile(phone, 1, true);
    await assertTile(phone, 2, false);
    assert.deepEqual(phone.problems, []);
  } finally {
    await phone.close();
  }
});

// Back on the menu, the house interstitial may come up (the next loads a few minutes of
// play after one is closed): a person closes it with its button at the top right.
async function closeInterstitial(phone) {
  if (!(await phone.state()).interstitial) return false;
  await phone.tap(296, 24);
  await phone.until('the interstitial closed', (s) => !s.interstitial);
  return true;
}

test('the back key, the interstitial and an alert, drawn and answered by touch', async () => {
  const phone = await newPhone(env);
  try {
    const url = phone.page.url();
    await phone.tap(160, 240);
    await phone.scene('levels');
    // The advertising client is ready and has an interstitial well before two seconds.
    await phone.until('two seconds of play', (s) => s.time >= 2000);
    await phone.page.keyboard.press('Escape');
    await phone.scene('menu');
    await phone.screenshot('interstitial');
    assert.equal(await closeInterstitial(phone), true, 'the interstitial came up');

    await phone.tap(160, 240);
    await phone.scene('levels');
    await phone.tap(tile(1).x, tile(1).y);
    await phone.scene('level1');
    await phone.page.goBack({waitUntil: 'commit'}).catch(() => {});
    await phone.scene('menu');
    assert.equal(phone.page.url(), url);
    await closeInterstitial(phone);

    // The home key's alert: the room darkened under it, its box and its two buttons
    // drawn where the engine takes their touches.
    await phone.tap(160, 240);
    await phone.scene('levels');
    await phone.tap(tile(1).x, tile(1).y);
    await phone.scene('level1');
    const before = await phone.pixel(10, 240);
    await phone.tap(290, 410);  // the home key
    const s = await phone.until('the alert', (st) => st.alerts.length === 1);
    assert.deepEqual(s.alerts[0].buttons, ['No, Thanks', 'Yes']);
    await phone.page.waitForTimeout(100);
    await phone.screenshot('room1-alert');
    const shaded = await phone.pixel(10, 240);
    assert.ok(distance(shaded, before.map((v, i) => (i < 3 ? v * 0.55 : v))) <= 6,
              `under the shade ${shaded}, before ${before}`);
    await assertDrawnLike(phone, 30, 225, [247, 247, 245], 'the alert box');
    assert.equal((await phone.alertLabels()).length, 2);
    await phone.pressAlert(1);  // "No, Thanks"
    await phone.until('the alert closed', (st) => st.alerts.length === 0);
    assert.equal((await phone.state()).scene, 'level1');
    // Escape answers it with the button that changes nothing, as the window's does.
    await phone.tap(290, 410);
    await phone.until('the alert', (st) => st.alerts.length === 1);
    await phone.page.keyboard.press('Escape');
    await phone.until('the alert closed', (st) => st.alerts.length === 0);
    assert.equal((await phone.state()).scene, 'level1');
    await phone.tap(290, 410);
    await phone.until('the alert', (st) => st.alerts.length === 1);
    await phone.pressAlert(2);  // "Yes"
    await phone.scene('menu');
    await closeInterstitial(phone);

    // Where no screen takes the key, Escape leaves the game as it is.
    await phone.page.keyboard.press('Escape');
    await phone.page.waitForTimeout(200);
    assert.equal((await phone.state()).scene, 'menu');
    assert.equal(phone.page.url(), url);
    assert.deepEqual(phone.problems, []);
  } finally {
    await phone.close();
  }
});

test('the Guide button opens the site\'s own guide as a new tab', async () => {
  const phone = await newPhone(env);
  try {
    const popup = phone.page.waitForEvent('popup');
    await phone.tap(160, 345);  // Guide
    const tab = await popup;
    const s = await phone.state();
    assert.deepEqual(s.opened, [{kind: 'url', url: 'guide/index.html'}]);
    await tab.waitForLoadState('commit').catch(() => {});
    // The new tab asked the site for its guide, beside the page, and nothing else; the game
    // stays.
    assert.equal(tab.url(), env.server.url + 'guide/index.html');
    assert.deepEqual(phone.blocked, []);
    await tab.close();
    assert.equal((await phone.state()).scene, 'menu');
    assert.deepEqual(phone.problems, []);
  } finally {
    await phone.close();
  }
});
