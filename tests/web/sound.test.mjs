// The page's sound in Chromium: the file each sound is fetched from follows what the
// browser says it can play, and the AAC music loops over exactly its marked stretch.

import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';

import {browserForTests, newPhone, site} from './phone.mjs';

const env = browserForTests();

// The loop our sound tool makes: 16 seconds.
const loopSeconds = 16;

// A browser as Safari on an iPhone may be: it says it cannot play Ogg (and can play AAC).
// Given a number, its decoder also drops that many samples off the start of what it
// decodes, as a decoder that knows an encoder delay of its own reckoning would.
function browser({ogg, drop}) {
  if (!ogg) {
    const real = HTMLMediaElement.prototype.canPlayType;
    HTMLMediaElement.prototype.canPlayType = function(type) {
      if (/ogg|vorbis/i.test(type)) return '';
      if (/aac/i.test(type)) return 'probably';
      return real.call(this, type);
    };
  }
  if (drop) {
    const decode = BaseAudioContext.prototype.decodeAudioData;
    BaseAudioContext.prototype.decodeAudioData = function(bytes, ok, fail) {
      return decode.call(this, bytes).then((b) => {
        const skip = Math.round(drop * b.sampleRate / 44100);
        const out = this.createBuffer(b.numberOfChannels, b.length - skip, b.sampleRate);
        for (let c = 0; c < b.numberOfChannels; ++c) {
          out.copyToChannel(b.getChannelData(c).subarray(skip), c);
        }
        if (ok) ok(out);
        return out;
      }, (e) => {
        if (fail) fail(e);
        throw e;
      });
    };
  }
}

// Where the tool's marks put the sounds in the decoded AAC streams, in samples: past the
// encoder's delay (1024) and the lead-in (8192 of the loop, 2048 of silence).
const marked = {music: 1024 + 8192, touch: 1024 + 2048};

// An AAC file of the site as its bytes say: the marked length in samples, and each ADTS
// frame's profile, rate and channels.
function aacFile(bytes) {
  const syncsafe = (at) => (bytes[at] << 21) | (bytes[at + 1] << 14) | (bytes[at + 2] << 7) |
                           bytes[at + 3];
  assert.equal(bytes.subarray(0, 3).toString(), 'ID3', 'the mark comes first');
  const tagEnd = 10 + syncsafe(6);
  const length = /SOUND_LENGTH\0(\d+)/.exec(bytes.subarray(0, tagEnd).toString('latin1'));
  const frames = [];
  for (let at = tagEnd; at < bytes.length;) {
    assert.ok(bytes[at] === 0xff && (bytes[at + 1] & 0xf6) === 0xf0, `ADTS sync at ${at}`);
    frames.push({
      mpeg4: (bytes[at + 1] & 0x08) === 0,
      profile: bytes[at + 2] >> 6,  // AAC-LC is 1
      rateIndex: (bytes[at + 2] >> 2) & 0xf,  // 44.1 kHz is 4
      channels: ((bytes[at + 2] & 1) << 2) | (bytes[at + 3] >> 6),
    });
    at += ((bytes[at + 3] & 3) << 11) | (bytes[at + 4] << 3) | (bytes[at + 5] >> 5);
  }
  return {length: length ? Number(length[1]) : null, frames};
}

// The samples of an Ogg Vorbis file: the granule position of its last page.
function oggSamples(bytes) {
  const last = bytes.lastIndexOf('OggS');
  return Number(bytes.readBigInt64LE(last + 6));
}

test('the site holds each sound as AAC-LC beside its Ogg Vorbis, as long as it', () => {
  for (const name of ['music', 'touch']) {
    const aac = aacFile(readFileSync(path.join(site, 'assets/audio', name + '.aac')));
    const ogg = oggSamples(readFileSync(path.join(site, 'assets/audio', name + '.ogg')));
    assert.equal(aac.length, ogg, `${name}.aac is marked as long as ${name}.ogg`);
    assert.ok(aac.frames.length > 0, name);
    for (const f of aac.frames) {
      assert.deepEqual(f, {mpeg4: true, profile: 1, rateIndex: 4, channels: 1}, name);
    }
  }
  const files = JSON.parse(readFileSync(path.join(site, 'files.json'), 'utf8')).assets;
  for (const f of ['music.aac', 'touch.aac', 'music.ogg', 'touch.ogg']) {
    assert.ok(files.includes('assets/audio/' + f), `files.json lists ${f}`);
  }
});

const cases = [
  {name: 'without Ogg', ogg: false, drop: 0, music: 'music.aac', touch: 'touch.aac'},
  {name: 'without Ogg, dropping 2112 samples', ogg: false, drop: 2112, music: 'music.aac',
   touch: 'touch.aac'},
  {name: 'with Ogg', ogg: true, drop: 0, music: 'music.ogg', touch: 'touch.ogg'},
];

for (const c of cases) {
  test(`a browser ${c.name} is sent ${c.music} and ${c.touch}, and plays them`, async (t) => {
    const phone = await newPhone(env, false);
    try {
      await phone.page.addInitScript(browser, {ogg: c.ogg, drop: c.drop});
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
      if (!c.ogg) {
        // Where the mark says, less what the decoder dropped, and exactly as long as made.
        const near = (seconds, samples) => Math.abs(seconds * 44100 - samples) <= 2;
        assert.ok(near(start, marked.music - c.drop), `the loop starts at ${start} s`);
        assert.ok(near(touchStart, marked.touch - c.drop), `the touch starts at ${touchStart} s`);
        assert.ok(Math.abs(touchEnd - touchStart - 0.06) < 1e-4,
                  `the touch sound is ${touchEnd - touchStart} s`);
      }
      assert.deepEqual(phone.problems, []);
    } finally {
      await phone.close();
    }
  });
}
