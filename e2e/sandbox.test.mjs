// The page's web process runs confined: namespaces of its own, the person's files out of sight,
// and the page works as before.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { mkdir, readlink, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';

import { makeHome, removeHome, startApp, whoamiRuns } from './lib/app.mjs';
import { settled } from './lib/calls.mjs';
import { needsX, startDisplay } from './lib/display.mjs';
import { IDENTIFIER } from './lib/facts.mjs';
import { appProcess, descendantsNamed } from './lib/proc.mjs';
import { until } from './lib/wait.mjs';
import { startWeatherServer } from './lib/weather-server.mjs';

const WEB_PROCESS = 'WebKitWebProces';  // as the kernel cuts the name
const NORMAL = ["It's 10", 'Feels like: -3.5', 'Humidity: 64%', 'Wind speed: 4.12m/s'];

// A test home that is HOME too, with files in it that no page may see: one of the person's, and
// one in the application's data folder (WebKit gives the web process a folder of its own inside).
const saved = (home) => path.join(home.data, IDENTIFIER, 'saved.json');
async function homeWithSecret() {
  const home = await makeHome();
  await writeFile(path.join(home.root, 'secret.txt'), 'the keys to everything\n');
  await mkdir(path.dirname(saved(home)), { mode: 0o700 });
  await writeFile(saved(home), '{"city": "Oslo"}\n');
  return home;
}

// What the web process below `root` sees of the host: each namespace shared with `host`, and
// which of the home's files it can reach.
async function confinement(root, host, home) {
  const web = await until('the web process', () => descendantsNamed(root, WEB_PROCESS).then((p) => p[0]), 15000);
  const shared = {};
  for (const ns of ['mnt', 'pid', 'net']) {
    shared[ns] = (await readlink(`/proc/${web}/ns/${ns}`)) === (await readlink(`/proc/${host}/ns/${ns}`));
  }
  const sees = (file) => existsSync(`/proc/${web}/root${file}`);
  return { shared, secret: sees(path.join(home.root, 'secret.txt')), data: sees(saved(home)) };
}

const CONFINED = { shared: { mnt: false, pid: false, net: false }, secret: false, data: false };

describe('the WebDriver build', () => {
  let server;
  before(async () => { server = await startWeatherServer(); });
  after(async () => { await server?.stop(); });

  it('confines its web process, and the page greets and shows the weather', async () => {
    const home = await homeWithSecret();
    const app = await startApp({ home, env: { HOME: home.root } });
    try {
      const host = await appProcess(app.driverPid);
      assert.ok(existsSync(`/proc/${host}/root${path.join(home.root, 'secret.txt')}`), 'the host sees the file');
      assert.deepEqual(await confinement(app.driverPid, host, home), CONFINED);

      await settled(app.session);
      assert.equal(await app.session.execute(`return document.querySelector('h1').textContent`), 'Hello, ana\n!');
      await app.session.execute(`localStorage.setItem('city', 'London')`);
      await app.session.refresh();
      await app.session.waitFor(`document.querySelector('main > p').textContent === "It's 10"`);
      assert.deepEqual(await app.session.execute(
        `return [...document.querySelectorAll('main > p')].map((p) => p.textContent)`), NORMAL);
      assert.equal(server.requests.at(-1).params.find(([k]) => k === 'q')[1], 'London');
    } finally {
      await app.close();
      await removeHome(home);
    }
  });
});

const plain = process.env.VINTREL_PLAIN_BIN;
describe('the build a person runs', { skip: !plain && 'VINTREL_PLAIN_BIN is not set' }, () => {
  let server;
  let display;
  before(async () => {
    server = await startWeatherServer();
    display = await startDisplay();
  });
  after(async () => {
    await display?.stop();
    await server?.stop();
  });

  // Runs the app in `home` until the page has called the host, then `fn(app)`; it ends with
  // status 0 after `fn` has quit it, or is killed.
  async function run(home, fn) {
    const runs = await whoamiRuns(home);
    const app = await startApp({ webdriver: false, bin: plain, home, display, env: { HOME: home.root } });
    try {
      await until('the page to call the host', async () => (await whoamiRuns(home)) > runs, 15000);
      return await fn(app);
    } finally {
      app.kill();
    }
  }

  it('confines its web process', async () => {
    const home = await homeWithSecret();
    try {
      await run(home, async (app) => {
        assert.deepEqual(await confinement(app.pid, app.pid, home), CONFINED);
      });
    } finally {
      await removeHome(home);
    }
  });

  it('keeps a city across a restart and asks for its weather', { skip: needsX }, async () => {
    const home = await homeWithSecret();
    // Each key is a run of its own: chained after windowfocus, xdotool would send the keys to
    // the window directly, and GTK ignores keys sent that way.
    const keys = async (app, ...commands) => {
      await app.focusWindow();
      for (const command of commands) await app.xdotool(...command);
    };
    try {
      const before = server.requests.length;
      await run(home, async (app) => {
        await keys(app, ['key', 'Tab'], ['type', 'Oslo'], ['key', 'ctrl+q']);
        const { code, stderr } = await app.ended;
        assert.equal(code, 0, stderr);
      });
      await run(home, async (app) => {
        await until('the weather request', () => server.requests.length > before, 15000);
        await keys(app, ['key', 'ctrl+q']);
        const { code, stderr } = await app.ended;
        assert.equal(code, 0, stderr);
      });
      assert.deepEqual(server.requests.slice(before).map((r) => r.params.find(([k]) => k === 'q')[1]), ['Oslo']);
    } finally {
      await removeHome(home);
    }
  });
});
