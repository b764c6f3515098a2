// The whole game in the browser, from a first start through every room to the end
// screen and back to the menu, played by touch from the driver script the room solver
// made (tests/scripts/whole_game.txt), with that script's own expectations.

import assert from 'node:assert/strict';
import path from 'node:path';
import {test} from 'node:test';

import {browserForTests, newPhone, repo, roomCount} from './phone.mjs';
import {play} from './script.mjs';

const env = browserForTests();

test('the whole game plays through by touch', {timeout: 15 * 60 * 1000}, async () => {
  const phone = await newPhone(env);
  try {
    // Rooms 3, 13, 25, 38 and the end screen, the dump before the menu's last.
    const shot = new Set([5, 15, 27, 40, roomCount + 3]);
    const dumps = await play(phone, path.join(repo, 'tests/scripts/whole_game.txt'),
                             async (n, s) => {
                               if (shot.has(n)) await phone.screenshot(`whole-game-${s.scene}`);
                               // The menu may put up the house interstitial: closed.
                               if (s.interstitial) await phone.tap(296, 24);
                             });
    assert.equal(dumps, roomCount + 4);  // the menu, the level select, each room, the end, the menu
    const s = await phone.state();
    assert.equal(s.scene, 'menu');
    assert.equal((await phone.stored()).lastLevelOpened, roomCount);
    assert.deepEqual(phone.problems, []);
  } finally {
    await phone.close();
  }
});
