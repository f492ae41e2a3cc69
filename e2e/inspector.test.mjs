// The web inspector opens in a development build, from its key or the context menu, and never
// in the build a person runs.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';

import { startApp, whoamiRuns } from './lib/app.mjs';
import { startDisplay } from './lib/display.mjs';
import { siteDir } from './lib/site.mjs';
import { pause, until } from './lib/wait.mjs';

// The exported site over http, where a development build expects Next's development server.
async function serveSite() {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
    '.woff2': 'font/woff2', '.svg': 'image/svg+xml', '.ico': 'image/x-icon' };
  const server = http.createServer(async (req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(siteDir(), name.endsWith('/') ? `${name}index.html` : name);
    const body = await readFile(file).catch(() => null);
    res.writeHead(body ? 200 : 404, { 'content-type': types[path.extname(file)] ?? 'application/octet-stream' });
    res.end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r)) };
}

// Starts `bin` without WebDriver in its own home on `display` and waits until its page has
// called the host (the greeting), so that the page's scripts have taken it over.
async function start(display, bin, env = {}) {
  const app = await startApp({ webdriver: false, bin, env, display });
  await until('the page to call the host', async () => (await whoamiRuns(app.dirs)) > 0, 10000);
  const id = await app.windowId();
  // The windows the program maps besides its own: its menus carry the program's name, and
  // WebKit's inspector window the program's class. GTK also maps a small window of its own off
  // the screen, which is left out.
  const own = `^${path.basename(bin)}$`;
  const search = (...how) => app.xdotool('search', '--onlyvisible', ...how).catch(() => '');
  return {
    ...app,
    id,
    async windows() {
      const found = new Set([...(await search('--name', own)).split('\n'), ...(await search('--classname', own)).split('\n')]);
      found.delete('');
      found.delete(id);
      const all = await Promise.all([...found].map(async (w) => {
        const g = Object.fromEntries((await app.xdotool('getwindowgeometry', '--shell', w)).split('\n').map((l) => l.split('=')));
        return { id: w, x: Number(g.X), y: Number(g.Y), width: Number(g.WIDTH), height: Number(g.HEIGHT) };
      }));
      return all.filter((w) => w.x + w.width > 0 && w.y + w.height > 0);
    },
    alive: () => app.child.exitCode === null,
  };
}

// The inspector's own window is far larger than any menu.
const inspectorIn = (windows) => windows.find((w) => w.width >= 600 && w.height >= 400);

// Ways of asking for the inspector with the real keyboard and pointer; each resolves once the
// request has been made. Without a window manager the window gets the keyboard by windowfocus.
const asks = {
  'Ctrl+Shift+I': async (app) => {
    await app.focusWindow();
    await app.xdotool('key', 'ctrl+shift+i');
  },
  // A right-click beside the page's content, on nothing to edit or copy: only "Inspect Element"
  // can be left in the menu there; it is clicked when the menu shows.
  '"Inspect Element" in the context menu': async (app) => {
    await app.focusWindow();
    await app.xdotool('mousemove', '--window', app.id, '40', '300');
    await app.xdotool('click', '3');
    const menu = await until('a menu', async () => (await app.windows()).find((w) => w.width < 600), 2000)
      .catch(() => null);
    if (!menu) return;
    assert.ok(menu.height < 90, `one entry, not ${JSON.stringify(menu)}`);
    await app.xdotool('mousemove', String(menu.x + menu.width / 2), String(menu.y + menu.height / 2));
    await app.xdotool('click', '1');
  },
};

describe('the inspector', () => {
  let display;
  let site;
  before(async () => {
    display = await startDisplay();
    site = await serveSite();
  });
  after(async () => {
    await display?.stop();
    await site?.close();
  });

  const builds = [
    // build, its executable and environment, whether it has the inspector
    ['a development build', () => [process.env.VINTREL_DEV_HOST, { VINTREL_DEV_URL: site.url }], true],
    ['a release build', () => [process.env.VINTREL_PLAIN_BIN, {}], false],
  ];
  for (const [build, which, has] of builds) {
    for (const [way, ask] of Object.entries(asks)) {
      it(`${has ? 'opens' : 'stays closed'} in ${build} on ${way}`, async () => {
        const app = await start(display, ...which());
        try {
          await ask(app);
          if (has) {
            const inspector = await until('the inspector window', async () => inspectorIn(await app.windows()));
            assert.notEqual(inspector.id, app.id);
            // In a window of its own: the app's window keeps the whole page.
            const main = await app.xdotool('getwindowgeometry', app.id);
            assert.match(main, /Geometry: 800x6\d\d/);
          } else {
            await pause(2500);
            assert.deepEqual(await app.windows(), []);
          }
          assert.ok(app.alive());
        } finally {
          await app.close();
        }
      });
    }
  }
});
