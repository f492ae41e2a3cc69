// The main window as it first opens: titled, focused, 800 by 600 for the page, resizable, and
// its page free of the shell's globals.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { ORIGIN, startApp } from './lib/app.mjs';
import { TITLE } from './lib/facts.mjs';

describe('the main window', () => {
  let app;
  before(async () => { app = await startApp(); });
  after(() => app?.close());

  it('is titled and shows the page document from the page origin', async () => {
    const id = await app.windowId();
    assert.ok(id);
    assert.equal(await app.xdotool('getwindowname', id), TITLE);
    assert.equal(await app.session.url(), `${ORIGIN}/index.html`);
    assert.equal(await app.session.execute('return location.origin'), ORIGIN);
  });

  it('opens visible and focused at 800 by 600 for the page, not maximised', async () => {
    const state = await app.session.execute(
      'return [innerWidth, innerHeight, document.visibilityState, document.hasFocus()]');
    assert.deepEqual(state, [800, 600, 'visible', true]);
    const id = await app.windowId();
    assert.equal(await app.xdotool('getwindowfocus'), id);
    // The menu bar sits above the page; the screen is larger, so the window is not maximised.
    const geometry = await app.xdotool('getwindowgeometry', id);
    const [, width, height] = geometry.match(/Geometry: (\d+)x(\d+)/).map(Number);
    assert.equal(width, 800);
    assert.ok(height > 600 && height < 700, geometry);
  });

  it('can be resized', async () => {
    const rect = await app.session.windowRect();
    await app.session.setWindowRect({ width: rect.width + 200, height: rect.height + 300 });
    await app.session.waitFor('innerWidth === 1000 && innerHeight === 900');
  });

  it('keeps the page free of shell globals and of a frozen prototype', async () => {
    const result = await app.session.execute(`
      Object.prototype.__vintrelProbe = 1;
      const extended = ({}).__vintrelProbe === 1;
      delete Object.prototype.__vintrelProbe;
      const ipc = Object.getOwnPropertyDescriptor(window, '__SHELL_IPC__');
      return { extended, frozen: Object.isFrozen(ipc.value), writable: ipc.writable,
               configurable: ipc.configurable, enumerable: ipc.enumerable,
               globals: Object.keys(window).filter((k) => /shell|vintrel/i.test(k)) };`);
    assert.deepEqual(result, { extended: true, frozen: true, writable: false, configurable: false,
                               enumerable: false, globals: [] });
  });
});
