// What a hostile page asks of the window, in the person's build under a window manager: to go
// full screen, to resize and move the window, and to have a link's ping sent elsewhere.
import assert from 'node:assert/strict';
import { spawn, execFile } from 'node:child_process';
import { writeFile } from 'node:fs/promises';
import path from 'node:path';
import { describe, it } from 'node:test';
import { promisify } from 'node:util';

import { homeEnv, makeHome, removeHome, startApp } from './lib/app.mjs';
import { startElsewhere, standInBrowser } from './lib/elsewhere.mjs';
import { pause, until } from './lib/wait.mjs';

const run = promisify(execFile);
const pageHost = process.env.VINTREL_PAGE_HOST;

// Covers the page with one link to the site elsewhere, carrying a ping there too; its click
// asks for full screen, a new size and a new place first.
const script = (origin) => `
addEventListener('DOMContentLoaded', () => {
  const a = document.createElement('a');
  a.href = '${origin}/link';
  a.ping = '${origin}/ping';
  a.textContent = 'away';
  a.style = 'position:fixed;inset:0;z-index:2147483647;display:block;background:#fff';
  a.addEventListener('click', () => {
    document.documentElement.requestFullscreen().catch(() => {});
    resizeTo(1200, 987);
    moveTo(300, 200);
  });
  document.body.append(a);
});`;

describe('what a page asks of the window', { skip: !pageHost && 'VINTREL_PAGE_HOST is not set' }, () => {
  it('is refused: full screen, resize and move change nothing, and no ping is sent', async () => {
    const site = await startElsewhere();
    const home = await makeHome();
    const opened = await standInBrowser(home);
    const file = path.join(home.root, 'asks.js');
    await writeFile(file, script(site.origin));
    let wm;
    let app;
    try {
      app = await startApp({
        webdriver: false, bin: pageHost, args: [file], home,
        beforeStart: async (display) => {
          const env = homeEnv(home, display);
          wm = spawn('openbox', ['--sm-disable'], { env, stdio: 'ignore' });
          await until('the window manager', () => run('xprop', ['-root', '_NET_SUPPORTING_WM_CHECK'], { env })
            .then((r) => /window id/.test(r.stdout), () => false), 10000);
        },
      });
      const id = await app.windowId();
      await pause(2000);  // the page loaded and its link in place
      const look = async () => ({
        geometry: await app.xdotool('getwindowgeometry', id),
        state: (await run('xprop', ['-id', id, '_NET_WM_STATE'], { env: app.env })).stdout.trim(),
      });
      const before = await look();
      await app.xdotool('mousemove', '--window', id, '200', '200');
      await app.xdotool('click', '1');
      await until('the link handed to the browser', async () => (await opened()).length > 0, 5000);
      await pause(1500);
      const after = await look();
      assert.deepEqual(after, before);
      assert.doesNotMatch(after.state, /FULLSCREEN/);
      assert.deepEqual(await opened(), [`${site.origin}/link`]);
      assert.deepEqual(site.requests, []);
      assert.equal(site.connections(), 0);

      await app.focusWindow();
      await app.xdotool('key', 'ctrl+q');
      const { code, stderr } = await app.ended;
      assert.equal(code, 0, stderr);
    } finally {
      app?.kill();
      wm?.kill('SIGTERM');
      await app?.close();
      await site.close();
      await removeHome(home);
    }
  });
});
