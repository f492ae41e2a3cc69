// The document a person meets at an address the app does not have: plain, legible, in light
// and dark.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { ORIGIN, startApp } from './lib/app.mjs';
import { contrast, DARK, keepArtifact, over, parseColor, screenshot } from './lib/look.mjs';
import { siteFiles } from './lib/site.mjs';

// The kit's not-found document, opened in the window itself.
async function openNotFound(env = {}) {
  const app = await startApp({ env });
  await app.session.navigate(`${ORIGIN}/404.html`);
  await app.session.waitFor("document.readyState === 'complete' && !!document.querySelector('h2')");
  return app;
}

const colours = (session) => session.execute(`const cs = (sel) => getComputedStyle(document.querySelector(sel));
  return { dark: matchMedia('(prefers-color-scheme: dark)').matches, text: cs('body').color,
           background: cs('body').backgroundColor, rule: cs('h1').borderRightColor,
           ruleWidth: cs('h1').borderRightWidth + ' ' + cs('h1').borderRightStyle };`);

// The text reads well and the thin rule still shows against the background.
function assertVisible(c) {
  const bg = parseColor(c.background);
  assert.ok(contrast(parseColor(c.text), bg) >= 4.5, `${c.text} on ${c.background}`);
  assert.ok(contrast(over(parseColor(c.rule), bg), bg) >= 1.5, `rule ${c.rule} on ${c.background}`);
}

describe('the not-found document', () => {
  let app;
  before(async () => { app = await openNotFound(); });
  after(() => app?.close());

  it('is titled without a full stop and shows one line in the middle of the window', async () => {
    const m = await app.session.execute(`const r = (sel) => document.querySelector(sel).getBoundingClientRect().toJSON();
      const cs = (sel) => getComputedStyle(document.querySelector(sel));
      return { url: location.href, title: document.title, code: document.querySelector('h1').innerText,
               line: document.querySelector('h2').innerText, seen: document.body.innerText,
               h1: r('h1'), h2: r('h2'), block: r('#__next > div > div'),
               family: cs('#__next > div').fontFamily,
               h1Style: [cs('h1').fontSize, cs('h1').fontWeight, cs('h1').paddingRight, cs('h1').marginRight],
               h2Style: [cs('h2').fontSize, cs('h2').fontWeight] };`);
    assert.equal(m.url, `${ORIGIN}/404.html`);
    assert.equal(m.title, '404: This page could not be found');
    assert.equal(m.code, '404');
    assert.equal(m.line, 'This page could not be found.');
    assert.equal(m.seen.replace(/\s+/g, ' ').trim(), '404 This page could not be found.');
    assert.ok(m.family.startsWith('system-ui'), m.family);
    assert.deepEqual(m.h1Style, ['24px', '500', '23px', '20px']);
    assert.deepEqual(m.h2Style, ['14px', '400']);
    // One line: "404" and the sentence side by side, the pair centred both ways.
    assert.ok(m.h2.left >= m.h1.right + 20, 'the sentence stands right of "404" and its rule');
    assert.ok(m.h2.top < m.h1.bottom && m.h1.top < m.h2.bottom, 'on one line');
    assert.ok(Math.abs(m.block.left + m.block.width / 2 - 400) <= 1, `centred across: ${JSON.stringify(m.block)}`);
    assert.ok(Math.abs(m.block.top + m.block.height / 2 - 300) <= 1, `centred down: ${JSON.stringify(m.block)}`);
  });

  it('loads no font and not the page stylesheet', async () => {
    const css = (await siteFiles()).map((f) => f.key).filter((k) => k.endsWith('.css'));
    const m = await app.session.executeAsync(`const done = arguments[0];
      document.fonts.ready.then(() => {
        const faces = [];
        document.fonts.forEach((f) => faces.push(f.family + ' ' + f.status));
        done({ faces, links: [...document.querySelectorAll('link[rel~=stylesheet]')].map((l) => l.href),
               sheets: [...document.styleSheets].map((s) => s.href) });
      });`);
    assert.deepEqual(m.faces.filter((f) => !f.endsWith(' unloaded')), []);
    assert.deepEqual(m.links, []);
    for (const href of m.sheets) assert.ok(href === null || !css.some((k) => href.endsWith(k)), href);
  });

  it('is black on white with a faint rule beside "404"', async () => {
    const c = await colours(app.session);
    assert.deepEqual(c, { dark: false, text: 'rgb(0, 0, 0)', background: 'rgb(255, 255, 255)',
                          rule: 'rgba(0, 0, 0, 0.3)', ruleWidth: '1px solid' });
    assertVisible(c);
    await keepArtifact('notfound-800x600.png', await screenshot(app.session));
  });
});

describe('the not-found document in a dark appearance', () => {
  let app;
  before(async () => { app = await openNotFound(DARK); });
  after(() => app?.close());

  it('turns white on black and keeps the rule beside "404" visible', async () => {
    const c = await colours(app.session);
    assert.deepEqual(c, { dark: true, text: 'rgb(255, 255, 255)', background: 'rgb(0, 0, 0)',
                          rule: 'rgba(255, 255, 255, 0.3)', ruleWidth: '1px solid' });
    assertVisible(c);
    await keepArtifact('notfound-800x600-dark.png', await screenshot(app.session));
  });
});
