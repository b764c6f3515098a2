// The engine's overlays in a phone's browser: an alert drawn over the interstitial takes
// the finger before it, and the interstitial's own buttons and the back key close it or
// lead to the promoted game.

import assert from 'node:assert/strict';
import {test} from 'node:test';

import {browserForTests, newPhone, revisitWithTheInterstitial} from './phone.mjs';

const env = browserForTests();

// A record whose second visit to the menu after a start is the one with the rating prompt.
const promptOnSecondVisit = {
  soundOn: true,
  lastLevelOpened: 1,
  latesthighlight: '#RoomEscape : Find the way out',
  ratedUsOnAppStore: 'No',
  ratedUsCount: 6,
};

test('the rating prompt over the interstitial is answered by touch, the advert stays', async () => {
  const phone = await newPhone(env);
  try {
    await phone.page.evaluate(
        (r) => localStorage.setItem('settings.json', JSON.stringify(r)), promptOnSecondVisit);
    await phone.open(true);
    assert.deepEqual((await phone.state()).alerts, []);
    const both = await revisitWithTheInterstitial(phone);
    assert.deepEqual(both.alerts.map((a) => a.title), ['Rate our game']);
    await phone.page.waitForTimeout(100);
    await phone.screenshot('prompt-over-interstitial');

    await phone.tap(296, 24);  // the advert's close button, under the prompt's shade
    await phone.page.waitForTimeout(200);
    let s = await phone.state();
    assert.equal(s.alerts.length, 1, 'the prompt is still up');
    assert.equal(s.interstitial, true, 'the advert is still up');

    await phone.pressAlert(2);  // "Later", where it is drawn
    s = await phone.until('the prompt answered', (st) => st.alerts.length === 0);
    assert.equal(s.interstitial, true, 'the advert stays behind the prompt');
    assert.equal((await phone.stored()).ratedUsCount, 0);

    await phone.tap(296, 24);
    s = await phone.until('the advert closed', (st) => !st.interstitial);
    assert.equal(s.scene, 'menu');
    assert.deepEqual(phone.problems, []);
  } finally {
    await phone.close();
  }
});

test('the interstitial\'s button opens the sequel\'s store page; the back key closes it',
     async () => {
       const phone = await newPhone(env);
       try {
         const url = phone.page.url();
         await revisitWithTheInterstitial(phone);
         await phone.tap(160, 427);  // "PLAY FREE"
         let s = await phone.until('the store page', (st) => st.opened.length === 1);
         assert.equal(s.opened[0].kind, 'store');
         assert.equal(s.interstitial, true, 'the advert stays up');

         await phone.page.bringToFront();
         await phone.page.keyboard.press('Escape');
         s = await phone.until('the advert closed', (st) => !st.interstitial);
         assert.equal(s.scene, 'menu');
         assert.equal(phone.page.url(), url, 'the back key stayed in the game');
         assert.deepEqual(phone.problems, []);
       } finally {
         await phone.close();
       }
     });
