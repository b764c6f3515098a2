// The web fonts, cut to the characters the game draws, measure every text exactly as the
// whole system font does: the same advances, the same line, regular and bold.

import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {test} from 'node:test';

import {browserForTests, newPhone} from './phone.mjs';

const env = browserForTests();

const system = '/usr/share/fonts/truetype/dejavu/';

// Every character the cut keeps alone, pairs that kerning would have moved, and texts of
// the game's screens and alerts.
const printable = Array.from({length: 0x7f - 0x20}, (_, i) => String.fromCharCode(0x20 + i));
const texts = printable.concat([
  'AV', 'To', 'Wa', 'fi', 'fl', 'LT', 'Yo',
  'Share', 'Guide', 'No, Thanks', 'Yes', 'Are you sure you want to quit?',
  'Level 50', '0123456789', '#RoomEscape : Find the way out',
]);

test('the cut fonts measure every text as the whole fonts do', async () => {
  const phone = await newPhone(env);
  try {
    for (const face of ['DejaVuSans.ttf', 'DejaVuSans-Bold.ttf']) {
      await phone.page.route(`**/whole/${face}`, (route) => route.fulfill({
        body: readFileSync(system + face), contentType: 'font/ttf'}));
    }
    const differences = await phone.page.evaluate(async (list) => {
      const faces = [
        ['Cut', 'fonts/DejaVuSans.woff2', 'normal'], ['Cut', 'fonts/DejaVuSans-Bold.woff2', 'bold'],
        ['Whole', 'whole/DejaVuSans.ttf', 'normal'], ['Whole', 'whole/DejaVuSans-Bold.ttf', 'bold'],
      ];
      for (const [family, url, weight] of faces) {
        document.fonts.add(await new FontFace(family, `url(${url})`, {weight}).load());
      }
      const ctx = document.createElement('canvas').getContext('2d');
      ctx.fontKerning = 'none';
      ctx.textRendering = 'optimizeSpeed';
      const measure = (family, bold, text) => {
        ctx.font = `${bold ? 'bold ' : ''}256px ${family}`;
        const m = ctx.measureText(text);
        return [m.width, m.fontBoundingBoxAscent, m.fontBoundingBoxDescent];
      };
      const out = [];
      for (const bold of [false, true]) {
        for (const text of list) {
          const cut = measure('Cut', bold, text), whole = measure('Whole', bold, text);
          if (cut.some((v, i) => v !== whole[i])) out.push({text, bold, cut, whole});
        }
      }
      return out;
    }, texts);
    assert.deepEqual(differences, []);
    assert.deepEqual(phone.problems, []);
  } finally {
    await phone.close();
  }
});
