// Plays a driver script (docs/driver.md) in the browser: its taps, drags, waits and alert
// buttons by touch, and its "#! dump N ..." expectations checked against the page's state
// at each dump. Time is the browser's: a wait lasts at least as long as it says.

import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';

// Expectations on what a dump shows that mean the same in the browser: not the time
// (real here) and not the interstitial (the page plays with its advertising client on).
const checked = new Set(['scene', 'levelInPlay', 'settings', 'alerts', 'music', 'touchSounds',
                         'opened', 'images', 'texts']);

export function readScript(file) {
  const commands = [];
  const expected = [];  // {dump, path: [...], value, line}
  readFileSync(file, 'utf8').split('\n').forEach((raw, i) => {
    const platform = /^#! args .*--platform (\S+)/.exec(raw);
    if (platform && platform[1] !== 'android') {
      throw new Error(`${file}:${i + 1}: made for ${platform[1]}; the page plays as android`);
    }
    const m = /^#! dump (\d+) (.+?) = (.+)$/.exec(raw);
    if (m) {
      const path = m[2].split(' ').map((k) => (/^\d+$/.test(k) ? Number(k) : k));
      if (checked.has(path[0])) {
        expected.push({dump: Number(m[1]), path, value: JSON.parse(m[3]), line: i + 1});
      }
      return;
    }
    const line = raw.replace(/ #.*$/, '').trim();
    if (!line || line.startsWith('#')) return;
    const [word, ...args] = line.split(/\s+/);
    commands.push({word, args: args.map(Number), line: i + 1});
  });
  return {commands, expected};
}

function at(value, path) {
  return path.reduce((v, k) => (v === undefined || v === null ? undefined : v[k]), value);
}

// Plays the script on the phone; onDump(n, state) is told each dump.
export async function play(phone, file, onDump = async () => {}) {
  const {commands, expected} = readScript(file);
  let dumps = 0;
  for (const c of commands) {
    const [a, b, x, y, n] = c.args;
    switch (c.word) {
      case 'tap':
        await phone.tap(a, b);
        break;
      case 'drag': {
        const steps = n || 10;
        await phone.drag({x: a, y: b}, {x, y},
                         Math.max(Math.abs(x - a), Math.abs(y - b)) / steps + 1e-6);
        break;
      }
      case 'wait':
        await phone.page.waitForTimeout(a + 50);
        break;
      case 'alert':
        await phone.pressAlert(a);
        break;
      case 'key':
        await phone.page.keyboard.press('Escape');
        break;
      case 'dump': {
        ++dumps;
        await phone.page.waitForTimeout(150);
        const state = await phone.state();
        for (const e of expected.filter((e) => e.dump === dumps)) {
          assert.deepEqual(at(state, e.path), e.value,
                           `line ${e.line}: dump ${dumps} ${e.path.join(' ')}`);
        }
        await onDump(dumps, state);
        break;
      }
      case 'quit':
        return dumps;
      default:
        throw new Error(`line ${c.line}: "${c.word}" is not played in the browser`);
    }
  }
  return dumps;
}
