// A page in the window can reach the host only from the app's own origin: no foreign frame,
// no script of the page's own, no second window gets through.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { ORIGIN, startApp } from './lib/app.mjs';
import { onWayland } from './lib/display.mjs';
import { TITLE_NAME } from './lib/facts.mjs';

describe("the web view's boundaries", () => {
  let app;
  before(async () => { app = await startApp(); });
  after(() => app?.close());

  it('lets no frame of another origin reach the host', async () => {
    const result = await app.session.executeAsync(`
      const done = arguments[arguments.length - 1];
      const replies = [];
      for (const id of [901, 902]) {
        Object.defineProperty(window, '_' + id, { value: (v) => replies.push([id, v]), configurable: true });
      }
      const seen = [];
      window.addEventListener('message', (e) => seen.push(e.data));
      const frame = document.createElement('iframe');
      frame.setAttribute('sandbox', 'allow-scripts');  // an opaque origin of its own
      frame.srcdoc = '<script>' +
        'const h = window.webkit && window.webkit.messageHandlers;' +
        'parent.postMessage({ channel: !!(h && h.ipc), bridge: typeof window.__SHELL_IPC__ }, "*");' +
        'try { h.ipc.postMessage(JSON.stringify({ cmd: "user", callback: 901, error: 902 })); } catch (e) {}' +
        '<\\/script>';
      document.body.appendChild(frame);
      setTimeout(() => done({ replies, seen }), 1500);
    `);
    assert.deepEqual(result.seen, [{ channel: false, bridge: 'undefined' }]);
    assert.deepEqual(result.replies, []);
  });

  it('keeps the channel out of reach of the page itself', async () => {
    const channel = await app.session.execute(
      'return !!(window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.ipc)');
    assert.equal(channel, false);
  });

  it('opens no second window for a page that asks for one', async () => {
    const opened = await app.session.execute(`
      const w = window.open('${ORIGIN}/index.html', '_blank');
      const a = document.createElement('a');
      a.href = '${ORIGIN}/404.html';
      a.target = '_blank';
      document.body.appendChild(a);
      a.click();
      return w === null;`);
    assert.equal(opened, true);
    await new Promise((r) => setTimeout(r, 500));
    // Counting the windows takes the X server's tools.
    if (!onWayland) {
      const windows = await app.xdotool('search', '--name', TITLE_NAME);
      assert.equal(windows.split('\n').length, 1);
    }
    assert.equal(await app.session.url(), `${ORIGIN}/index.html`);
  });
});
