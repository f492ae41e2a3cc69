// The page origin serves every file of the exported site, byte for byte, at the paths the page
// asks for.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { ORIGIN, startApp } from './lib/app.mjs';
import { fetchAll, siteFiles } from './lib/site.mjs';

const TYPES = {
  html: 'text/html', js: 'text/javascript', css: 'text/css', txt: 'text/plain',
  svg: 'image/svg+xml', ico: 'image/vnd.microsoft.icon', woff2: 'application/font-woff',
};

describe('the page origin serves the asset table', () => {
  let app;
  before(async () => { app = await startApp(); });
  after(() => app?.close());
  let files;
  let byKey;
  before(async () => {
    files = await siteFiles();
    byKey = new Map(files.map((f) => [f.key, f]));
  });

  it('serves every file of the export with its type, plain length and bytes', async () => {
    const results = await fetchAll(app.session, files.map((f) => ORIGIN + f.key));
    for (const [i, r] of results.entries()) {
      const file = files[i];
      const ext = file.key.slice(file.key.lastIndexOf('.') + 1);
      assert.equal(r.status, 200, file.key);
      assert.equal(r.type, TYPES[ext], file.key);
      assert.equal(r.length, String(file.size), file.key);
      assert.equal(r.sha256, file.sha256, file.key);
      assert.equal(r.headers.includes('content-security-policy'), false, file.key);
    }
  });

  it('resolves request paths to the right asset', async () => {
    const css = files.find((f) => f.key.endsWith('.css')).key;
    const escaped = css.replace('_', '%5F');
    const cases = [
      ['', '/index.html'],
      ['/', '/index.html'],
      ['/index.html', '/index.html'],
      ['/index.html/', '/index.html'],
      ['//index.html', '/index.html'],
      ['/404.html', '/404.html'],
      ['/404', '/404.html'],
      ['/404/', '/404.html'],
      [`${css}?v=2#top`, css],
      [escaped, css],
      ['/weather', '/index.html'],
      ['/missing.js', '/index.html'],
      ['/Index.html', '/index.html'],
      ['/_next', '/index.html'],
      // Bad input still gets an answer.
      ['/%', '/index.html'],
      ['/%zz%', '/index.html'],
      ['/%ff%fe%00', '/index.html'],
      [`/${'a'.repeat(60000)}`, '/index.html'],
    ];
    const results = await fetchAll(app.session, cases.map(([p]) => ORIGIN + p));
    for (const [i, r] of results.entries()) {
      const [requested, expected] = cases[i];
      assert.equal(r.status, 200, requested.slice(0, 80));
      assert.equal(r.sha256, byKey.get(expected).sha256, requested.slice(0, 80));
      if (expected.endsWith('.html')) assert.equal(r.type, 'text/html', requested.slice(0, 80));
    }
  });

  it('writes the fallback line only when the name itself is missing', async () => {
    const before = app.log();
    await fetchAll(app.session, [`${ORIGIN}/404`, `${ORIGIN}/404.html`]);
    const lines = app.log().slice(before.length).split('\n').filter((l) => l.startsWith('Asset '));
    assert.deepEqual(lines, ['Asset `404` not found; fallback to 404.html']);
  });
});
