import assert from 'node:assert/strict';
import { after, afterEach, before, describe, it } from 'node:test';

import { launch, makeHome, ORIGIN, removeHome } from './lib/app.mjs';
import { settled } from './lib/calls.mjs';
import { standInBrowser, startElsewhere } from './lib/elsewhere.mjs';
import { pointerTo, pointerToElement } from './lib/look.mjs';
import { pause, until } from './lib/wait.mjs';
import { TITLE_NAME } from './lib/facts.mjs';

const PAGE = `${ORIGIN}/index.html`;

describe('the window keeps to the app page', () => {
  let app;
  let home;
  let site;
  let opened;
  before(async () => {
    site = await startElsewhere();
    home = await makeHome();
    opened = await standInBrowser(home);
    app = await launch({ home });
    await settled(app.session);
  });
  after(async () => {
    await app?.close();
    await site?.close();
    if (home) await removeHome(home);
  });

  // A test that let the window go elsewhere leaves the next one the app page again.
  afterEach(async () => {
    if ((await app.session.url()) === PAGE) return;
    await app.session.navigate(PAGE);
    await settled(app.session);
  });

  // Marks the document in the window, so that a later look tells whether it is still the same.
  const mark = (name) => app.session.execute('window.__mark = arguments[0]', name);
  const stillHere = (name) => app.session.execute(
    'return window.__mark === arguments[0] && location.href === arguments[1]', name, PAGE);

  // Each way of leading the window to `to`, as a script in the page.
  const ways = [
    ['a script', (to) => `location.href = ${JSON.stringify(to)};`],
    ['a link', (to) => `const a = document.createElement('a'); a.href = ${JSON.stringify(to)};
      document.body.append(a); a.click();`],
    ['a form', (to) => `const f = document.createElement('form'); f.method = 'post';
      f.action = ${JSON.stringify(to)}; const i = document.createElement('input'); i.name = 'city';
      i.value = 'Oslo'; f.append(i); document.body.append(f); f.submit();`],
    ['window.open', (to) => `window.open(${JSON.stringify(to)});`],
  ];
  for (const [name, lead] of ways) {
    for (const scheme of ['http', 'https']) {
      it(`stays on its page, and opens no browser, when ${name} leads it to an ${scheme} page elsewhere`, async () => {
        const to = `${site.origin.replace('http', scheme)}/${name.replace(/\W/g, '-')}`;
        const before = (await opened()).length;
        await mark(to);
        await app.session.execute(lead(to));
        // Time for the other page to arrive and be shown, were it let in.
        for (let i = 0; i < 15; i++) {
          await pause(100);
          assert.ok(await stillHere(to), `the window left its page for ${await app.session.url()}`);
        }
        assert.equal((await opened()).length, before);
      });
    }
  }

  describe('with the real pointer', () => {
    let windowId;
    before(async () => {
      windowId = (await app.xdotool('search', '--sync', '--name', TITLE_NAME)).split('\n')[0];
    });

    // Puts a link in the page and clicks it with the real pointer.
    async function clickLink(href, target = '') {
      await app.session.execute(`document.getElementById('vintrel-out')?.remove();
        const a = document.createElement('a');
        a.id = 'vintrel-out'; a.href = arguments[0]; a.target = arguments[1]; a.textContent = 'elsewhere';
        a.style.cssText = 'position: fixed; left: 20px; top: 20px; font-size: 32px; background: white';
        document.body.append(a);`, href, target);
      await app.xdotool('windowfocus', '--sync', windowId);
      await pointerTo(app, 5, 5);
      await pointerToElement(app, '#vintrel-out');
      await app.xdotool('click', '1');
    }

    for (const [name, target] of [['a link', ''], ['a link to a new window', '_blank']]) {
      it(`opens ${name} elsewhere that the person clicks in the default browser, not in the window`, async () => {
        const to = `${site.origin}/clicked/${target || 'self'}?q=1`;
        await mark(to);
        await clickLink(to, target);
        await until('the default browser', async () => (await opened()).includes(to));
        await pause(500);
        assert.ok(await stillHere(to), `the window left its page for ${await app.session.url()}`);
        assert.deepEqual(site.requests.filter((r) => r.startsWith('/clicked/')), []);
        const windows = await app.xdotool('search', '--name', TITLE_NAME);
        assert.equal(windows.split('\n').length, 1);
      });
    }

    it("follows a link the person clicks to a page of the app's own", async () => {
      await clickLink('/404.html');
      await app.session.waitFor(`location.href === '${ORIGIN}/404.html' && document.readyState === 'complete'`);
      assert.ok(!(await opened()).some((address) => address.includes('404')));
    });
  });
});
