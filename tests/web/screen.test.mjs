// The page's screen beyond the game's content: a phone held sideways asks to be turned
// upright over the waiting game, a desktop window keeps its letterbox with nothing from off
// stage in the bars, and a screen reader hears the title, the rooms and the alerts.

import assert from 'node:assert/strict';
import {test} from 'node:test';

import {browserForTests, distance, newPhone, revisitWithTheInterstitial, tile} from './phone.mjs';

const env = browserForTests();

const desktop = {viewport: {width: 1280, height: 720}, deviceScaleFactor: 1, isMobile: false,
                 hasTouch: false};

// The "turn your phone upright" message as a person sees it: shown, and its words.
const turnMessage = (phone) => phone.page.evaluate(() => {
  const m = document.getElementById('turn');
  return {shown: getComputedStyle(m).display !== 'none', words: m.textContent.trim()};
});

test('a phone held sideways is asked to turn upright, and the game waits until it is',
     async () => {
  const phone = await newPhone(env);
  try {
    assert.deepEqual(await turnMessage(phone), {shown: false, words: 'turn your phone upright'});
    await phone.page.setViewportSize({width: 844, height: 390});
    await phone.page.waitForTimeout(200);
    assert.equal((await turnMessage(phone)).shown, true);
    await phone.screenshot('sideways');
    // A tap where Play is drawn lands on the message, not the game.
    const play = phone.toPage(160, 240);
    await phone.page.touchscreen.tap(play.x * 844 / 390, play.y * 390 / 844);
    await phone.page.waitForTimeout(300);
    assert.equal((await phone.state()).scene, 'menu');

    await phone.page.setViewportSize({width: 390, height: 844});
    await phone.page.waitForTimeout(200);
    assert.equal((await turnMessage(phone)).shown, false);
    await phone.tap(160, 240);  // play
    await phone.scene('levels');
    assert.deepEqual(phone.problems, []);
  } finally {
    await phone.close();
  }
});

test('a desktop window keeps the letterbox; the bars show the room, not the pad off stage',
     async () => {
  const phone = await newPhone(env, true, null, desktop);
  const click = async (x, y) => {
    const p = phone.toPage(x, y);
    await phone.page.mouse.click(p.x, p.y);
    await phone.page.waitForTimeout(60);
  };
  try {
    assert.equal((await turnMessage(phone)).shown, false);
    await click(160, 240);  // play
    await phone.scene('levels');
    await click(tile(1).x, tile(1).y);
    await phone.scene('level1');
    await phone.showing('assets/doors/door1/1_Door.jpg');
    await phone.page.waitForTimeout(300);
    await phone.screenshot('desktop-room1');
    // The room's picture, wider than the stage, reaches into the left-hand bar.
    const room = await phone.filePixel('assets/doors/door1/1_Door.jpg', 4 / 384, 0.5);
    assert.ok(distance(await phone.pixel(-28, 201), room) < 40, 'the room in the bar');
    // The pad waits at x 520, in what would be the right-hand bar: it is not drawn there.
    for (const x of [530, 560, 600]) {
      assert.deepEqual((await phone.pixel(x, 240)).slice(0, 3), [0, 0, 0], `x ${x}`);
    }
    assert.deepEqual(phone.problems, []);
  } finally {
    await phone.close();
  }
});

test('the title follows the screen, and rooms and alerts are announced', async () => {
  const phone = await newPhone(env);
  try {
    const heard = () => phone.page.evaluate(
        () => [...document.getElementById('announcer').children].map((p) => p.textContent));
    const canvas = await phone.page.evaluate(() => {
      const c = document.getElementById('canvas');
      return {role: c.getAttribute('role'), name: c.getAttribute('aria-label')};
    });
    assert.equal(canvas.role, 'img');
    assert.match(canvas.name, /Nimbleroot/);
    assert.equal(await phone.page.title(), 'Nimbleroot');
    await phone.tap(160, 240);  // play
    await phone.scene('levels');
    await phone.page.waitForFunction(() => document.title === 'Nimbleroot — Level select');
    await phone.tap(tile(1).x, tile(1).y);
    await phone.scene('level1');
    await phone.page.waitForFunction(() => document.title === 'Nimbleroot — Room 1');
    assert.deepEqual(await heard(), ['Level select', 'Room 1']);
    // The room's hint button opens its alert: its title and text are heard.
    await phone.tap(235, 410);
    const s = await phone.until('the hint', (st) => st.alerts.length === 1);
    assert.equal(s.alerts[0].title, 'Hint');
    await phone.page.waitForTimeout(100);
    assert.equal((await heard()).at(-1), `Hint. ${s.alerts[0].message}`);
    assert.deepEqual(phone.problems, []);
  } finally {
    await phone.close();
  }
});

test('the interstitial\'s close button is drawn 44 CSS px across on a phone 360 px wide',
     async () => {
  const small = {viewport: {width: 360, height: 640}, deviceScaleFactor: 2, isMobile: true,
                 hasTouch: true};
  const phone = await newPhone(env, true, null, small);
  try {
    await revisitWithTheInterstitial(phone);
    await phone.page.waitForTimeout(200);
    await phone.screenshot('interstitial-360');
    // Across the row through its centre: the white of its rim, leftmost to rightmost.
    const centre = phone.toPixels(296, 24), left = phone.toPixels(260, 24);
    const row = await phone.page.evaluate(([x0, y, x1]) => Array.from(
        document.getElementById('canvas').getContext('2d').getImageData(x0, y, x1 - x0, 1).data),
        [left.x, centre.y, 2 * centre.x - left.x]);
    const white = [];
    for (let i = 0; i < row.length / 4; ++i) {
      if (row[4 * i] > 200 && row[4 * i + 1] > 200 && row[4 * i + 2] > 200) white.push(i);
    }
    const across = (white.at(-1) - white[0] + 1) / 2;  // device pixels to CSS px
    assert.ok(across >= 44, `drawn ${across} CSS px across`);
    assert.deepEqual(phone.problems, []);
  } finally {
    await phone.close();
  }
});
