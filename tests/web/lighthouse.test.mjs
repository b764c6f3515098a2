// Lighthouse, as a phone (its mobile defaults), on the page, the guide's index and one
// room's page, served by nginx with the shipped configuration where it is installed:
// Accessibility, Best Practices and SEO at least 90 on each, Performance at least 90 on the
// guide's pages (the page's one canvas paints nothing Lighthouse can time). The reports
// land in build-web/artifacts/.

import assert from 'node:assert/strict';
import {existsSync, writeFileSync} from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';

import lighthouse from 'lighthouse';
import {chromium} from 'playwright-core';

import {freePort} from './nginx.mjs';
import {artifacts, browserOptions, servers, site} from './phone.mjs';

const pages = [
  {name: 'page', file: '', categories: ['accessibility', 'best-practices', 'seo']},
  {name: 'guide-index', file: 'guide/index.html',
   categories: ['performance', 'accessibility', 'best-practices', 'seo']},
  {name: 'guide-room07', file: 'guide/room07.html',
   categories: ['performance', 'accessibility', 'best-practices', 'seo']},
];

const noGuide = existsSync(path.join(site, 'guide', 'index.html')) ? false
    : 'the site has no guide: build the native guide, then scripts/build-web';

const env = {};
before(async () => {
  const server = servers.find((s) => s.name === 'nginx' && !s.skip) || servers[0];
  env.server = await server.start(site);
  env.port = await freePort();
  const options = browserOptions();
  env.browser = await chromium.launch(
      {...options, args: [...options.args, `--remote-debugging-port=${env.port}`]});
});
after(async () => {
  if (env.browser) await env.browser.close();
  if (env.server) await env.server.close();
});

for (const page of pages) {
  const skip = page.file.startsWith('guide/') ? noGuide : false;
  test(`Lighthouse scores ${page.file || 'the page'} at least 90`, {skip, timeout: 120000},
       async () => {
    const result = await lighthouse(env.server.url + page.file, {
      port: env.port, output: 'json', logLevel: 'error', onlyCategories: page.categories,
    });
    writeFileSync(path.join(artifacts, `lighthouse-${page.name}.json`), result.report);
    const {categories, audits} = result.lhr;
    for (const id of page.categories) {
      const category = categories[id];
      // What fell short, to say why a score is low.
      const short = category.auditRefs
          .filter((r) => r.weight > 0 && audits[r.id].score !== null && audits[r.id].score < 1)
          .map((r) => `${r.id} ${audits[r.id].score} ${audits[r.id].displayValue || ''}`.trim());
      assert.ok(category.score >= 0.9,
                `${page.file || 'the page'}: ${id} ${category.score}; short: ${short.join('; ')}`);
    }
  });
}
