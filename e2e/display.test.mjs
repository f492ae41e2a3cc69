// The app opens its window on the display server of the session it was started in, and on no
// other.
import assert from 'node:assert/strict';
import { rm, stat } from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';

import { makeHome, startApp } from './lib/app.mjs';
import { onWayland, startDisplay } from './lib/display.mjs';
import { appProcess, environment } from './lib/proc.mjs';

describe("the display server the app's window is on", () => {
  let app;
  before(async () => { app = await startApp(); });
  after(() => app?.close());

  it(onWayland ? "is the run's own weston, with no X display anywhere in the run"
    : "is the run's own Xvfb, with no Wayland compositor", async () => {
    const env = await environment(await appProcess(app.driverPid));
    const seen = Object.fromEntries(['GDK_BACKEND', 'WAYLAND_DISPLAY', 'DISPLAY'].map((k) => [k, env[k]]));
    if (onWayland) {
      // GDK is held to Wayland: with no compositor it would not fall back to anything else.
      assert.deepEqual(seen, { GDK_BACKEND: 'wayland', WAYLAND_DISPLAY: 'wayland-vintrel', DISPLAY: undefined });
      assert.equal(process.env.DISPLAY, undefined);
      const runtime = await stat(env.XDG_RUNTIME_DIR);
      assert.equal(runtime.mode & 0o777, 0o700);
      assert.ok((await stat(path.join(env.XDG_RUNTIME_DIR, env.WAYLAND_DISPLAY))).isSocket());
    } else {
      assert.deepEqual(seen, { GDK_BACKEND: 'x11', WAYLAND_DISPLAY: undefined, DISPLAY: app.display });
    }
    assert.equal(await app.session.execute('return document.readyState'), 'complete');
  });

  it('is the only one it can use: once that server is gone the app stops with status 101', async () => {
    const gone = await startDisplay();
    await gone.stop();
    const home = await makeHome();
    try {
      const app = await startApp({ webdriver: false, home, display: gone });
      const { code, stderr } = await app.ended;
      assert.equal(code, 101, stderr);
      assert.match(stderr, /cannot open a display/);
    } finally {
      await rm(home.root, { recursive: true, force: true });
    }
  });
});
