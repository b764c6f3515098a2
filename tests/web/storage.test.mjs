// The page's local storage as the game's documents folder, under hostile stored values
// and a second tab: only the game's own keys are read and written, any text comes back
// exactly as it was stored, and two tabs never lower the room reached.

import assert from 'node:assert/strict';
import {test} from 'node:test';

import {browserForTests, newPhone} from './phone.mjs';

const env = browserForTests();

const record = (changes = {}) => ({
  soundOn: true,
  lastLevelOpened: 1,
  latesthighlight: '#RoomEscape : Find the way out',
  ratedUsOnAppStore: 'No',
  ratedUsCount: 1,
  ...changes,
});

// Stores texts under keys, then reloads the page so that the game starts on them.
async function startOn(phone, texts) {
  await phone.page.evaluate((t) => {
    localStorage.clear();
    for (const [k, v] of Object.entries(t)) localStorage.setItem(k, v);
  }, texts);
  await phone.open(true);
}

const storedText = (phone, key) => phone.page.evaluate((k) => localStorage.getItem(k), key);

// Texts that are no record the game can read: each is kept, exactly as it was, under
// "settings.json.unreadable", and the game starts afresh on the defaults. A zero character
// or a lone surrogate no longer cuts or changes the text on its way.
test('a stored text the game cannot read is kept exactly beside the defaults', async () => {
  const phone = await newPhone(env);
  try {
    const texts = [
      '{"lastLevelOpened": 30, "latesthighlight": "\ud800"}',         // a raw lone surrogate
      '{"lastLevelOpened": 30, "x": "\udfff\ud83d"}',                  // two, the wrong way round
      '{"lastLevelOpened": 30}\u0000{"lastLevelOpened": 1}',         // a zero character
      '{"lastLevelOpened": 30, "latesthighlight": "\\ud800"}',        // an escaped one
      '{"lastLevelOpened": 30,',
      '\u0000',
    ];
    for (const text of texts) {
      await startOn(phone, {'settings.json': text});
      assert.equal((await phone.state()).scene, 'menu', JSON.stringify(text));
      assert.equal(await storedText(phone, 'settings.json.unreadable'), text, JSON.stringify(text));
      assert.deepEqual(JSON.parse(await storedText(phone, 'settings.json')),
                       record({ratedUsCount: 2}), JSON.stringify(text));
    }
  } finally {
    await phone.close();
  }
});

// A record whose texts hold a zero character, characters beyond the first plane and
// every kind of escape is read as it is and saved back meaning the same.
test('texts of a readable record come back exactly', async () => {
  const phone = await newPhone(env);
  try {
    const odd = {
      latesthighlight: 'a\u0000b\u0001 \ud83d\udeaa \u00e9 \u2028 "\\/',
      nickname: '\uffff\ud800\udc00',
      nested: {list: ['\u0000', '\u007f', '\u0085']},
    };
    const stored = record({lastLevelOpened: 12, ...odd});
    await startOn(phone, {'settings.json': JSON.stringify(stored)});
    const s = await phone.state();
    assert.equal(s.settings.lastLevelOpened, 12);
    assert.equal(s.settings.latesthighlight, odd.latesthighlight);
    assert.deepEqual(JSON.parse(await storedText(phone, 'settings.json')),
                     {...stored, ratedUsCount: 2});
    assert.equal(await storedText(phone, 'settings.json.unreadable'), null);
  } finally {
    await phone.close();
  }
});

// Other keys of the origin (4 MB of them here) are neither read nor written, and the
// record is written only when it changes: a page that sits on the menu writes nothing.
test('only the game\'s own keys are touched, and only when they change', async () => {
  const phone = await newPhone(env, false);
  try {
    await phone.page.addInitScript(() => {
      const touched = window.__touched = [];
      for (const name of ['getItem', 'setItem', 'removeItem', 'key']) {
        const real = Storage.prototype[name];
        Storage.prototype[name] = function(...args) {
          touched.push(`${name} ${args[0]}`);
          return real.apply(this, args);
        };
      }
    });
    await phone.open();
    await phone.page.evaluate(() => {
      const big = 'x'.repeat(1 << 20);
      for (let i = 0; i < 4; ++i) localStorage.setItem(`other${i}`, big);
      localStorage.setItem('notes.txt', 'mine');
    });
    await phone.open(true);
    await phone.page.waitForTimeout(1000);  // thirty frames on the menu
    const touched = await phone.page.evaluate(() => window.__touched.filter(
        (t) => !/^setItem (other\d|notes\.txt)$/.test(t)));
    assert.deepEqual([...new Set(touched)].sort(),
                     ['getItem settings.json', 'getItem settings.json.unreadable',
                      'setItem settings.json']);
    // Once, for the menu's visit on the reloaded start: no more.
    assert.deepEqual(touched.filter((t) => t.startsWith('setItem')), ['setItem settings.json']);
    assert.equal(await storedText(phone, 'notes.txt'), 'mine');
    assert.equal((await storedText(phone, 'other3')).length, 1 << 20);
    assert.deepEqual(phone.problems, []);
  } finally {
    await phone.close();
  }
});

// A second tab of the same browser saves: the first takes the newer record at once, but
// never a lower room reached, and what it saves next keeps the higher room.
test('two tabs take each other\'s saves and never lower the room reached', async () => {
  const phone = await newPhone(env);
  try {
    await startOn(phone, {'settings.json': JSON.stringify(record({lastLevelOpened: 20}))});
    const other = await phone.context.newPage();
    await other.goto(phone.url);
    await other.waitForFunction(() => window.nimbleroot && window.nimbleroot.state().scene === 'menu');

    // The other tab reaches room 35 and turns the sound off.
    await other.evaluate((r) => localStorage.setItem('settings.json', JSON.stringify(r)),
                         record({lastLevelOpened: 35, soundOn: false, ratedUsCount: 9}));
    let s = await phone.until('the other tab\'s record', (t) => t.settings.lastLevelOpened === 35);
    assert.equal(s.settings.soundOn, false);
    assert.equal(s.settings.ratedUsCount, 9);

    // A tab behind, as one opened long ago, saves room 4: this one keeps room 35 and
    // saves it back.
    await other.evaluate((r) => localStorage.setItem('settings.json', JSON.stringify(r)),
                         record({lastLevelOpened: 4, ratedUsCount: 3}));
    s = await phone.until('the older record taken', (t) => t.settings.ratedUsCount === 3);
    assert.equal(s.settings.lastLevelOpened, 35);
    const again = async () => JSON.parse(await storedText(phone, 'settings.json'));
    for (let i = 0; i < 100 && (await again()).lastLevelOpened !== 35; ++i) {
      await phone.page.waitForTimeout(50);
    }
    assert.deepEqual(await again(), record({lastLevelOpened: 35, ratedUsCount: 3}));

    // This tab's own save: to the level select and back counts a visit, room 35 kept.
    await phone.tap(160, 240);
    await phone.scene('levels');
    await phone.tap(50, 50);
    await phone.scene('menu');
    assert.deepEqual(await again(), record({lastLevelOpened: 35, ratedUsCount: 4}));
    assert.equal((await other.evaluate(() => window.nimbleroot.state())).settings.lastLevelOpened,
                 35);
    assert.deepEqual(phone.problems, []);
  } finally {
    await phone.close();
  }
});

// Local storage refuses the saves (it is full): the player is told once, in the game's
// own alert, the record is kept and tried again at every event, and once storage takes it
// the stored record holds everything, and a reload starts on it.
test('a save storage refuses is told once and kept until storage takes it', async () => {
  const phone = await newPhone(env, false);
  try {
    await phone.page.addInitScript(() => {
      const real = Storage.prototype.setItem;
      Storage.prototype.setItem = function(key, value) {
        if (window.__full && key === 'settings.json') {
          throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
        }
        return real.call(this, key, value);
      };
    });
    // What the module writes on standard error comes as warnings.
    const said = [];
    phone.page.on('console', (m) => { if (m.type() === 'warning') said.push(m.text()); });
    await phone.open();
    await startOn(phone, {'settings.json': JSON.stringify(record({lastLevelOpened: 9}))});
    await phone.page.evaluate(() => { window.__full = true; });

    await phone.tap(28, 392);  // the sound icon: off
    let s = await phone.until('the alert', (t) => t.alerts.length === 1);
    assert.deepEqual(s.alerts, [{
      title: 'Progress not saved',
      message: 'Your progress could not be saved. It will be saved when there is room again.',
      buttons: ['OK'],
    }]);
    assert.equal(s.settings.soundOn, false);
    assert.equal(JSON.parse(await storedText(phone, 'settings.json')).soundOn, true);
    const notSaved = () => said.filter((line) => line.startsWith('nimbleroot: cannot save'));
    assert.equal(notSaved().length, 1, said.join('\n'));
    assert.match(notSaved()[0], /^nimbleroot: cannot save the progress \(the browser's storage refused "settings\.json"/);

    // OK, then a visit to the level select and back: still full, nothing more is said.
    await phone.page.waitForTimeout(300);
    await phone.screenshot('storage-full');
    await phone.pressAlert(1);
    await phone.until('the alert closed', (t) => t.alerts.length === 0);
    await phone.tap(160, 240);
    await phone.scene('levels');
    await phone.tap(50, 50);
    s = await phone.scene('menu');
    assert.deepEqual(s.alerts, []);
    assert.equal(notSaved().length, 1, said.join('\n'));

    // Room again: the next event stores the whole record.
    await phone.page.evaluate(() => { window.__full = false; });
    await phone.tap(5, 5);
    const stored = async () => JSON.parse(await storedText(phone, 'settings.json'));
    for (let i = 0; i < 100 && (await stored()).soundOn !== false; ++i) {
      await phone.page.waitForTimeout(50);
    }
    assert.deepEqual(await stored(), record({lastLevelOpened: 9, soundOn: false, ratedUsCount: 3}));
    assert.ok(said.includes('nimbleroot: the progress is saved again'), said.join('\n'));
    await phone.open(true);
    assert.equal((await phone.state()).settings.soundOn, false);
  } finally {
    await phone.close();
  }
});
