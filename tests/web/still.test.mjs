// The page at rest: with nothing moving it asks the browser for no animation frame, and
// it holds only the pictures its scene names and those of the scenes ahead.

import assert from 'node:assert/strict';
import {test} from 'node:test';

import {browserForTests, newPhone, silentRecord} from './phone.mjs';

const env = browserForTests();

const frames = (phone) => phone.page.evaluate(() => window.nimbleroot.frames());
const held = (phone) => phone.page.evaluate(() => window.nimbleroot.picturesHeld());

// Waits until the page has gone to sleep: a whole second in which it asked the browser for
// no frame (the timers a screen sets when it comes, such as the advertising client's, wake
// it for a frame each before that). A page that draws on every frame never gets there.
async function assertAsleep(phone, what) {
  let quiet = false, last = null;
  for (let tries = 0; tries < 8 && !quiet; ++tries) {
    const before = await frames(phone);
    await phone.page.waitForTimeout(1000);
    last = await frames(phone);
    quiet = last.asked === before.asked && !last.pending;
  }
  assert.ok(quiet, `${what}: still asking for frames (${JSON.stringify(last)})`);
}

test('still screens ask for no frame; a touch wakes the page and is answered', async () => {
  const phone = await newPhone(env);
  try {
    await assertAsleep(phone, 'the menu');
    // The music goes on, on the browser's audio thread, while the page sleeps.
    await phone.tap(160, 30);
    await phone.page.waitForFunction(() => window.nimbleroot.sound().playing.includes(1), null,
                                     {timeout: 5000});
    await assertAsleep(phone, 'the menu with its music');
    const s = await phone.state();
    assert.equal(s.scene, 'menu');
    assert.ok(s.time > 1500, `the clock kept real time while asleep: ${s.time} ms`);

    await phone.tap(160, 240);  // play
    await phone.scene('levels');
    await assertAsleep(phone, 'the level select');
    await phone.tap(55, 135);  // tile 1
    await phone.scene('level1');
    await phone.tap(50, 135);  // the keypad spot: the pad slides in, then all is still
    await phone.showing('assets/numpad/numpad.jpg');
    await assertAsleep(phone, 'room 1 with its pad');
    await phone.tap(185, 195);  // 3
    await phone.tap(207, 355);  // enter
    await phone.showing('assets/doors/door1/2_Door_open.jpg');
    assert.deepEqual(phone.problems, []);
  } finally {
    await phone.close();
  }
});

test('a room left behind leaves no picture held in the page', async () => {
  const phone = await newPhone(env);
  try {
    await assertAsleep(phone, 'the menu');  // with the next screen's pictures loaded ahead
    const atMenu = new Set(await held(phone));
    assert.ok(atMenu.size > 0);
    await phone.tap(160, 240);  // play
    await phone.scene('levels');
    await phone.tap(55, 135);  // tile 1
    await phone.scene('level1');
    await phone.page.waitForFunction(() => window.nimbleroot.firstCompleteFrame() !== null);
    const inRoom = await held(phone);
    assert.ok(inRoom.some((u) => u.startsWith('assets/doors/door1/')), inRoom.join(' '));

    await phone.page.keyboard.press('Escape');  // the back key: to the menu
    await phone.scene('menu');
    await assertAsleep(phone, 'the menu again');
    const back = await held(phone);
    assert.deepEqual(back.filter((u) => u.startsWith('assets/doors/')), [],
                     'the room\'s pictures are let go');
    // The menu may now show the house interstitial over itself; nothing else is new.
    assert.deepEqual(back.filter((u) => !atMenu.has(u) && !u.startsWith('assets/ads/')), [],
                     'the menu holds what it held on the first visit');
    assert.deepEqual(phone.problems, []);
  } finally {
    await phone.close();
  }
});

test('with the sound off the audio context does not run', async () => {
  const phone = await newPhone(env, false);
  try {
    await phone.context.addInitScript((record) => {
      localStorage.setItem('settings.json', JSON.stringify(record));
    }, silentRecord);
    await phone.open();
    await phone.tap(160, 30);  // a touch, which would let sound start
    await assertAsleep(phone, 'the silent menu');
    const sound = await phone.page.evaluate(() => window.nimbleroot.sound());
    assert.notEqual(sound.context, 'running', 'a running context renders silence on its thread');
    assert.deepEqual(sound.playing, []);
    assert.deepEqual(phone.problems, []);
  } finally {
    await phone.close();
  }
});
