// The page as a phone's home-screen app: installable, playing without a network after one
// visit, and taking a new build over without losing the saved progress; behind the tests'
// own server and behind Debian's nginx with the shipped configuration.

import assert from 'node:assert/strict';
import {cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {describe, test} from 'node:test';

import {browserForTests, newPhone, servers, site, solveRoom1, waitForKeeping} from './phone.mjs';

// The module and its script, named by their digests.
const list = JSON.parse(readFileSync(path.join(site, 'files.json'), 'utf8'));
const module = list.site.filter((f) => /^game\.[0-9a-f]{16}\.(js|wasm)$/.test(f));

for (const server of servers) {
  describe(`behind ${server.name}`, {skip: server.skip}, () => {
    const env = browserForTests(server);

    test('the manifest and the service worker pass the browser\'s installability check',
         async () => {
      const profile = mkdtempSync(path.join(os.tmpdir(), 'nimbleroot-profile-'));
      const phone = await newPhone(env, true, profile);
      try {
        const kept = await waitForKeeping(phone);
        assert.equal(kept.active, 'activated');
        const cdp = await phone.context.newCDPSession(phone.page);
        const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, []);
        const manifest = await cdp.send('Page.getAppManifest');
        assert.deepEqual(manifest.errors, []);
        const icons = await phone.page.evaluate(async () => {
          const m = await (await fetch('manifest.webmanifest')).json();
          const sizes = [];
          for (const icon of m.icons) {
            const img = new Image();
            img.src = icon.src;
            await img.decode();
            sizes.push(`${icon.purpose} ${icon.sizes} ${img.naturalWidth}x${img.naturalHeight}`);
          }
          return sizes;
        });
        assert.deepEqual(icons, ['any 192x192 192x192', 'any 512x512 512x512',
                                 'maskable 192x192 192x192', 'maskable 512x512 512x512']);
        await cdp.detach();
        assert.deepEqual(phone.problems, []);
      } finally {
        await phone.close();
        rmSync(profile, {recursive: true, force: true});
      }
    });

    test('after one visit the game starts and room 1 is solved with no network', async () => {
      const phone = await newPhone(env);
      try {
        const kept = await waitForKeeping(phone);
        assert.deepEqual(kept.caches, [`nimbleroot-${kept.build}`]);
        await phone.context.setOffline(true);
        const failed = [];
        phone.page.on('requestfailed', (r) => failed.push(r.url()));
        await phone.open(true);
        assert.equal((await phone.state()).scene, 'menu');
        await solveRoom1(phone);
        assert.equal((await phone.stored()).lastLevelOpened, 2);
        assert.deepEqual(failed, []);
        assert.deepEqual(phone.problems, []);
      } finally {
        await phone.close();
      }
    });

    test('a new build replaces the kept one on the next visit, and the progress stays',
         async () => {
      // The second build: the same site with a build name of its own, as a rebuild after a
      // change would have.
      const second = mkdtempSync(path.join(os.tmpdir(), 'nimbleroot-site-'));
      const phone = await newPhone(env);
      try {
        cpSync(site, second, {recursive: true});
        const next = `${list.build}-next`;
        writeFileSync(path.join(second, 'files.json'), JSON.stringify({...list, build: next}));
        const worker = readFileSync(path.join(site, 'sw.js'), 'utf8');
        assert.ok(worker.includes(`'${list.build}'`), 'the worker is named after its build');
        writeFileSync(path.join(second, 'sw.js'), worker.replace(`'${list.build}'`, `'${next}'`));

        const first = await waitForKeeping(phone);
        assert.deepEqual(first.caches, [`nimbleroot-${list.build}`]);
        await solveRoom1(phone);

        env.server.setRoot(second);
        await phone.open(true);
        await phone.page.waitForFunction(async (name) => {
          const names = (await caches.keys()).filter((n) => n.startsWith('nimbleroot-'));
          return names.length === 1 && names[0] === name;
        }, `nimbleroot-${next}`, {timeout: 30000, polling: 200});
        const s = await phone.state();
        assert.equal(s.scene, 'menu');
        assert.equal(s.settings.lastLevelOpened, 2);
        assert.equal((await phone.stored()).lastLevelOpened, 2);
        assert.deepEqual(phone.problems, []);
      } finally {
        env.server.setRoot(site);
        await phone.close();
        rmSync(second, {recursive: true, force: true});
      }
    });

    test('the module, the scripts and the lists come compressed and decode to the files',
         async () => {
      const phone = await newPhone(env, false);
      try {
        const served = new Map();
        phone.page.on('response', (r) => {
          const name = new URL(r.url()).pathname.slice(1) || 'index.html';
          served.set(name, {encoding: r.headers()['content-encoding'] || 'none', response: r});
        });
        await phone.open();
        assert.equal(module.length, 2, 'the module and its script are named by digest');
        for (const name of ['index.html', 'page.js', ...module, 'files.json']) {
          const s = served.get(name);
          assert.ok(s, `${name} was fetched`);
          assert.equal(s.encoding, 'br', name);
          assert.ok((await s.response.body()).equals(readFileSync(path.join(site, name))),
                    `${name} decodes`);
        }
        // Pictures and fonts are compressed already: sent as they are.
        assert.equal(served.get('fonts/DejaVuSans.woff2').encoding, 'none');
        assert.deepEqual(phone.problems, []);
      } finally {
        await phone.close();
      }
    });

    test('each file comes with its type and how long a browser may keep it', async () => {
      // A digest-named file never changes; the rest is asked again each time.
      const cases = [
        {file: '', type: 'text/html', keep: 'no-cache'},
        {file: 'sw.js', type: 'javascript', keep: 'no-cache'},
        {file: 'files.json', type: 'application/json', keep: 'no-cache'},
        {file: 'manifest.webmanifest', type: 'application/manifest+json', keep: 'no-cache'},
        {file: module.find((f) => f.endsWith('.wasm')), type: 'application/wasm',
         keep: 'immutable'},
        {file: module.find((f) => f.endsWith('.js')), type: 'javascript', keep: 'immutable'},
        {file: 'assets/audio/music.aac', type: 'audio/aac', keep: 'no-cache'},
        {file: 'assets/audio/music.ogg', type: 'audio/ogg', keep: 'no-cache'},
        {file: 'fonts/DejaVuSans.woff2', type: 'font/woff2', keep: 'no-cache'},
      ];
      for (const c of cases) {
        const r = await fetch(env.server.url + c.file, {headers: {'accept-encoding': 'br, gzip'}});
        assert.equal(r.status, 200, c.file);
        assert.match(r.headers.get('content-type'), new RegExp(c.type.replace('+', '\\+')), c.file);
        if (server.name === 'nginx') {
          assert.match(r.headers.get('cache-control') || '', new RegExp(c.keep), c.file);
        }
      }
      const plain = await fetch(env.server.url + 'page.js',
                                {headers: {'accept-encoding': 'identity'}});
      assert.equal(plain.headers.get('content-encoding'), null, 'a browser that takes none');
      assert.equal(await plain.text(), readFileSync(path.join(site, 'page.js'), 'utf8'));
      const gzip = await fetch(env.server.url + 'page.js', {headers: {'accept-encoding': 'gzip'}});
      assert.equal(gzip.headers.get('content-encoding'), 'gzip');
      assert.match(gzip.headers.get('vary') || '', /accept-encoding/i);
    });
  });
}
