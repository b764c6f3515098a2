// The guide the site ships: opened from the menu's Guide button, its index naming every
// room's page, and each room's page keeping its solution folded until the player asks.

import assert from 'node:assert/strict';
import {existsSync} from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';

import {browserForTests, newPhone, roomCount, showWhole, site, waitForKeeping} from './phone.mjs';

const env = browserForTests();

const index = path.join(site, 'guide', 'index.html');
const skip = existsSync(index) ? false
    : `the site has no guide ("${index}" is missing): build the native guide, then scripts/build-web`;

const roomPages = Array.from({length: roomCount}, (_, i) => `room${String(i + 1).padStart(2, '0')}.html`);

// A tab's failures: script errors, and requests the page made that came to nothing. The
// browser's own guess at "/favicon.ico", for a page that names no icon, is not the page's.
function watch(tab) {
  const problems = [];
  tab.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  tab.on('console', (m) => {
    const where = m.location().url;
    if (m.type() === 'error' && !where.endsWith('/favicon.ico')) {
      problems.push(`console: ${m.text()} (${where})`);
    }
  });
  tab.on('response', (r) => { if (r.status() >= 400) problems.push(`${r.status()} ${r.url()}`); });
  return problems;
}

test('the Guide button opens the guide, whose index lists every room', {skip}, async () => {
  const phone = await newPhone(env);
  try {
    const popup = phone.page.waitForEvent('popup');
    await phone.tap(160, 345);  // Guide
    const tab = await popup;
    const problems = watch(tab);
    await tab.waitForLoadState('load');
    assert.equal(tab.url(), env.server.url + 'guide/index.html');
    const links = await tab.locator('a[href]').evaluateAll(
        (as) => as.map((a) => a.getAttribute('href')));
    const rooms = [...new Set(links.filter((href) => /^room\d\d\.html$/.test(href)))].sort();
    assert.deepEqual(rooms, roomPages);
    // Our own pictures only: nothing from elsewhere was asked for, nothing missing.
    await tab.waitForLoadState('networkidle');
    assert.deepEqual([...problems, ...phone.blocked, ...phone.problems], []);
  } finally {
    await phone.close();
  }
});

test('a room\'s page hides its solution until asked', {skip}, async () => {
  const phone = await newPhone(env);
  try {
    const tab = await phone.context.newPage();
    const problems = watch(tab);
    for (const page of [roomPages[0], roomPages[roomCount - 1]]) {
      await tab.goto(env.server.url + 'guide/index.html');
      await tab.click(`a[href="${page}"]`);
      await tab.waitForLoadState('load');
      assert.equal(tab.url(), env.server.url + 'guide/' + page);
      const solution = tab.locator('details.solution');
      assert.equal(await solution.count(), 1, `${page}: one solution`);
      const steps = solution.locator(':scope > :not(summary)').first();
      assert.equal(await solution.evaluate((d) => d.open), false, `${page}: folded`);
      assert.equal(await steps.isVisible(), false, `${page}: steps hidden`);
      // The disclosures before it (where to look) may hold it: those are opened first.
      await solution.evaluate((d) => {
        for (let p = d.parentElement; p; p = p.parentElement) if (p.tagName === 'DETAILS') p.open = true;
      });
      assert.equal(await steps.isVisible(), false, `${page}: steps hidden behind their own summary`);
      await solution.locator(':scope > summary').click();
      assert.equal(await solution.evaluate((d) => d.open), true, `${page}: unfolded`);
      assert.equal(await steps.isVisible(), true, `${page}: steps shown`);
      assert.notEqual((await steps.innerText()).trim(), '', `${page}: steps say something`);
    }
    assert.deepEqual(problems, []);
    assert.deepEqual(phone.blocked, []);
    await tab.close();
  } finally {
    await phone.close();
  }
});

// Its pages are kept with the game; its pictures once a page has shown them.
test('after one visit the guide\'s pages seen open with no network', {skip}, async () => {
  const phone = await newPhone(env);
  try {
    await waitForKeeping(phone);
    const seen = await phone.context.newPage();
    for (const page of ['index.html', roomPages[0]]) {
      await seen.goto(env.server.url + 'guide/' + page);
      await showWhole(seen);
    }
    await seen.close();
    await phone.context.setOffline(true);
    const popup = phone.page.waitForEvent('popup');
    await phone.tap(160, 345);  // Guide
    const tab = await popup;
    const problems = watch(tab);
    const failed = [];
    tab.on('requestfailed', (r) => failed.push(r.url()));
    await tab.waitForLoadState('load');
    await tab.click(`a[href="${roomPages[0]}"]`);
    await tab.waitForLoadState('load');
    assert.equal(tab.url(), env.server.url + 'guide/' + roomPages[0]);
    await showWhole(tab);
    assert.equal(await tab.locator('details.solution').count(), 1);
    assert.deepEqual(failed, []);
    assert.deepEqual(problems, []);
    await tab.close();
    assert.deepEqual(phone.problems, []);
  } finally {
    await phone.close();
  }
});
