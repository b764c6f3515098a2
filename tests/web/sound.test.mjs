// The page's sound in Chromium: the file each sound is fetched from follows what the
// browser says it can play, and the AAC music loops over exactly its marked stretch.

import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {newPhone, startBrowser} from './phone.mjs';

let env;
before(async () => { env = await startBrowser(); });
after(async () => {
  if (env) {
    await env.browser.close();
    await env.server.close();
  }
});

// The loop our sound tool makes: 16 seconds.
const loopSeconds = 16;

// A browser as Safari on an iPhone may be: it says it cannot play Ogg (and can play AAC).
function withoutOgg() {
  const real = HTMLMediaElement.prototype.canPlayType;
  HTMLMediaElement.prototype.canPlayType = function(type) {
    if (/ogg|vorbis/i.test(type)) return '';
    if (/aac/i.test(type)) return 'probably';
    return real.call(this, type);
  };
}

const cases = [
  {name: 'without Ogg', init: withoutOgg, music: 'music.aac', touch: 'touch.aac'},
  {name: 'with Ogg', init: null, music: 'music.ogg', touch: 'touch.ogg'},
];

for (const c of cases) {
  test(`a browser ${c.name} is sent ${c.music} and ${c.touch}, and plays them`, async (t) => {
    const phone = await newPhone(env, false);
    try {
      if (c.init) await phone.page.addInitScript(c.init);
      const asked = [];
      phone.page.on('request', (r) => {
        const p = new URL(r.url()).pathname;
        if (p.startsWith('/assets/audio/')) asked.push(p.slice('/assets/audio/'.length));
      });
      await phone.open();
      await phone.tap(160, 30);  // the first touch lets sound start
      await phone.page.waitForFunction(() => {
        const s = window.nimbleroot.sound();
        return s.context === 'running' && s.playing.includes(1);
      }, null, {timeout: 5000});

      // A touch sound: the keypad spot of room 1.
      await phone.tap(160, 240);  // play
      await phone.scene('levels');
      await phone.tap(55, 135);  // room 1
      await phone.scene('level1');
      await phone.tap(50, 135);
      await phone.showing('assets/numpad/numpad.jpg');
      const sound = await phone.page.waitForFunction(
          (file) => {
            const s = window.nimbleroot.sound();
            return s.spans['assets/audio/' + file] && s;
          }, c.touch, {timeout: 5000}).then((h) => h.jsonValue());

      assert.deepEqual([...new Set(asked)].sort(), [c.music, c.touch].sort());
      assert.ok((await phone.state()).music);
      const [start, end] = sound.spans['assets/audio/' + c.music];
      assert.ok(Math.abs(end - start - loopSeconds) < 1e-3, `the loop is ${end - start} s`);
      const [touchStart, touchEnd] = sound.spans['assets/audio/' + c.touch];
      t.diagnostic(`loop from ${start} s to ${end} s, touch from ${touchStart} s to ${touchEnd} s`);
      if (c.music.endsWith('.aac')) {
        // Past the encoder's delay and the loop's lead-in, and exactly as long as made.
        assert.ok(start > 0.1, `the loop starts at ${start} s`);
        assert.ok(Math.abs(touchEnd - touchStart - 0.06) < 1e-4,
                  `the touch sound is ${touchEnd - touchStart} s`);
      }
      assert.deepEqual(phone.problems, []);
    } finally {
      await phone.close();
    }
  });
}
