// The window keeps to the app's page: links and scripts that lead elsewhere go to the person's
// browser, or nowhere, never into the window.
import assert from 'node:assert/strict';
import { after, afterEach, before, beforeEach, describe, it } from 'node:test';

import { makeHome, ORIGIN, removeHome, startApp } from './lib/app.mjs';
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
    app = await startApp({ home });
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
  // Nothing the page does reaches the other site: not a request, not a connection. Each test
  // looks at what came after it started.
  let seen;
  beforeEach(() => { seen = { requests: site.requests.length, connections: site.connections() }; });
  const nothingReachedTheSite = () => {
    assert.deepEqual(site.requests.slice(seen.requests), []);
    assert.equal(site.connections() - seen.connections, 0, 'connections made to the other site');
  };

  // Each way of leading the window, or a frame in it, to `to`, as a script in the page. The
  // address carries what the page would give away.
  const frame = (attributes) => `const f = document.createElement('iframe');
    ${attributes}; document.body.append(f);`;
  const ways = [
    ['a script', (to) => `location.href = ${JSON.stringify(to)} + '?leak=' + document.title;`],
    ['a script to an https page', (to) => `location.href = ${JSON.stringify(to.replace('http:', 'https:'))};`],
    ['a link a script clicks', (to) => `const a = document.createElement('a'); a.href = ${JSON.stringify(to)};
      document.body.append(a); a.click();`],
    ['a preconnect hint', (to) => `const l = document.createElement('link'); l.rel = 'preconnect';
      l.href = ${JSON.stringify(to)}; document.head.append(l);`],
    ['a prefetch hint', (to) => `const l = document.createElement('link'); l.rel = 'prefetch';
      l.href = ${JSON.stringify(to)}; document.head.append(l);`],
    ['a form GET to _top', (to) => `const f = document.createElement('form'); f.action = ${JSON.stringify(to)};
      f.target = '_top'; const i = document.createElement('input'); i.name = 'leak'; i.value = 'Oslo';
      f.append(i); document.body.append(f); f.submit();`],
    ['a form POST to _top from a srcdoc frame', (to) => frame(`f.srcdoc = '<form method=post target=_top ' +
      'action=${to}><input name=leak value=Oslo></form><script>document.forms[0].submit()<' + '/script>'`)],
    ['window.open to _top', (to) => `window.open(${JSON.stringify(to)}, '_top');`],
    ['window.open', (to) => `window.open(${JSON.stringify(to)});`],
    ['a meta refresh', (to) => `const m = document.createElement('meta'); m.httpEquiv = 'refresh';
      m.content = '0;url=' + ${JSON.stringify(to)}; document.head.append(m);`],
    ['a remote frame', (to) => frame(`f.src = ${JSON.stringify(to)}`)],
    ['a frame that asks for a password', (to) => frame(`f.src = ${JSON.stringify(`${new URL(to).origin}/auth`)}`)],
    ['a frame redirected to a local file', (to) => frame(`f.src = ${JSON.stringify(`${new URL(to).origin}/to-file`)}`)],
    ['a srcdoc frame that leaves', (to) => frame(`f.srcdoc = '<script>location.href = "${to}"<' + '/script>'`)],
    ['a script to a blank page', () => `location.href = 'about:blank';`],
    ['a script to a data: page', () => `location.href = 'data:text/html,<p>elsewhere';`],
    ['a script to another host of the page scheme', () => `location.href = 'vintrel://elsewhere/index.html';`],
  ];
  for (const [name, lead] of ways) {
    it(`stays on its page, opens no browser and sends nothing when ${name} leads elsewhere`, async () => {
      const to = `${site.origin}/${name.replace(/\W/g, '-')}`;
      const before = (await opened()).length;
      await mark(to);
      await app.session.execute(lead(to));
      // Time for the other page to be asked for and shown, were it let in.
      for (let i = 0; i < 15; i++) {
        await pause(100);
        assert.ok(await stillHere(to), `the window left its page for ${await app.session.url()}`);
      }
      nothingReachedTheSite();
      assert.equal((await opened()).length, before);
      await app.session.execute("document.querySelectorAll('iframe').forEach((f) => f.remove())");
    });
  }

  // A document only a frame may show: the top document that reaches it is the app page again.
  it('returns to its page when the top document is sent to about:srcdoc', async () => {
    await mark('srcdoc');
    await app.session.execute("setTimeout(() => { location.href = 'about:srcdoc'; }, 0)");
    await until('the app page again', async () => {
      try {
        return (await app.session.execute(
          "return window.__mark === undefined && location.href === arguments[0] && !!document.querySelector('h1')",
          PAGE)) === true;
      } catch {
        return false;  // between two documents
      }
    });
    await settled(app.session);
    nothingReachedTheSite();
  });

  it('keeps frames of its own making', async () => {
    const loaded = await app.session.executeAsync(`
      const done = arguments[arguments.length - 1];
      const f = document.createElement('iframe');
      f.srcdoc = '<p id=made>made here</p>';
      f.onload = () => done(f.contentDocument.getElementById('made')?.textContent ?? null);
      document.body.append(f);`);
    assert.equal(loaded, 'made here');
    await app.session.execute("document.querySelectorAll('iframe').forEach((f) => f.remove())");
  });

  describe('with the real pointer', () => {
    // Puts a link in the page and brings the real pointer over it.
    async function pointAtLink(href, target = '') {
      await app.session.execute(`document.getElementById('vintrel-out')?.remove();
        const a = document.createElement('a');
        a.id = 'vintrel-out'; a.href = arguments[0]; a.target = arguments[1]; a.textContent = 'elsewhere';
        a.style.cssText = 'position: fixed; left: 20px; top: 20px; font-size: 32px; background: white';
        document.body.append(a);`, href, target);
      await app.focusWindow();
      await pointerTo(app, 5, 5);
      await pointerToElement(app, '#vintrel-out');
    }
    async function clickLink(href, target = '') {
      await pointAtLink(href, target);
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
        nothingReachedTheSite();
        const windows = await app.xdotool('search', '--name', TITLE_NAME);
        assert.equal(windows.split('\n').length, 1);
      });
    }

    it('opens only the clicked link when the click also clicks five others by script', async () => {
      const to = `${site.origin}/clicked/the-one`;
      await pointAtLink(to);
      await app.session.execute(`document.getElementById('vintrel-out').addEventListener('click', (e) => {
        if (!e.isTrusted) return;
        for (let i = 0; i < 5; i++) {
          const b = document.createElement('a');
          b.href = arguments[0] + '/clicked/by-script-' + i;
          document.body.append(b);
          // Plain clicks, and clicks that look like a press of the first button.
          if (i < 3) b.click();
          else b.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, button: 0, buttons: 1 }));
        }
      });`, site.origin);
      const before = (await opened()).length;
      await app.xdotool('click', '1');
      await until('the default browser', async () => (await opened()).includes(to));
      await pause(1000);
      assert.deepEqual((await opened()).slice(before), [to]);
      nothingReachedTheSite();
    });

    it("follows a link the person clicks to a page of the app's own", async () => {
      await clickLink('/404.html');
      await app.session.waitFor(`location.href === '${ORIGIN}/404.html' && document.readyState === 'complete'`);
      assert.ok(!(await opened()).some((address) => address.includes('404')));
    });
  });
});
