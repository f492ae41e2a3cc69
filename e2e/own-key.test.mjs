// A build without a weather key: the person enters one through the dialog, and the desktop's
// keyring keeps it, or, without a keyring, the run alone does.
import assert from 'node:assert/strict';
import { execFile, spawn } from 'node:child_process';
import { mkdir, readFile, readdir } from 'node:fs/promises';
import path from 'node:path';
import { after, afterEach, before, describe, it } from 'node:test';
import { promisify } from 'node:util';

import { nodes, startAccessibilityBus, walker } from './lib/accessible.mjs';
import { focusWindowOn, homeEnv, makeHome, removeHome, startApp, whoamiRuns, xdotoolOn } from './lib/app.mjs';
import { TITLE } from './lib/facts.mjs';
import { startDisplay } from './lib/display.mjs';
import { keepArtifact, screenGrab } from './lib/look.mjs';
import { descendants } from './lib/proc.mjs';
import { sessionBus } from './lib/session-bus.mjs';
import { startWeatherServer } from './lib/weather-server.mjs';
import { until } from './lib/wait.mjs';

const run = promisify(execFile);

// A build of the page without a weather key, as a distribution builds it. It has no WebDriver:
// what it keeps must last across a restart, and the key goes in through the real dialog.
const nokey = process.env.VINTREL_NOKEY_BIN;
const KEY = '5f0c8e2a9b4d7e1f3a6c9b2d8e4f1a7c';
const RUN_KEY = 'c7a1f4e8d2b9c6a3f1e7d4b9a2e8c0f5'; // entered where no keyring keeps it
// The same page built with a key of its own.
const plain = process.env.VINTREL_PLAIN_BIN;
const BUILT_IN_KEY = process.env.VINTREL_E2E_WEATHER_KEY;
const NOTICE = 'Vintrel needs an OpenWeatherMap key to show the weather.';
const DIALOG = 'Weather Service Key';
const NO_KEYRING = 'No keyring is available: the key is kept until Vintrel is closed.';

// The Secret Service of a desktop, on the test's own bus: gnome-keyring with a login keyring
// unlocked from its standard input, its files in `home`'s data folder beside the app's.
async function startKeyring(env) {
  const child = spawn('gnome-keyring-daemon', ['--foreground', '--unlock', '--components=secrets'],
    { env, stdio: ['pipe', 'ignore', 'pipe'], detached: true });
  let stderr = '';
  child.stderr.on('data', (c) => { stderr += c; });
  child.stdin.end('test-password');
  const owned = () => run('dbus-send', ['--session', '--print-reply', '--dest=org.freedesktop.DBus',
    '/org/freedesktop/DBus', 'org.freedesktop.DBus.NameHasOwner', 'string:org.freedesktop.secrets'], { env })
    .then(({ stdout }) => stdout.includes('true'), () => false);
  await until(`the keyring on the bus (${stderr})`, owned, 10000);
  return {
    async stop() {
      try { process.kill(-child.pid, 'SIGTERM'); } catch { /* gone */ }
      await until('the keyring to leave the bus', async () => !(await owned()), 10000);
    },
  };
}

// What the keyring holds for the app, as any other program of the session sees it.
async function kept(env) {
  const { stdout } = await run('secret-tool', ['lookup', 'kind', 'weather-service-key'], { env })
    .catch((error) => ({ stdout: error.stdout ?? '' }));
  return stdout;
}

// Every file under `dir` that holds `text`.
async function filesHolding(dir, text) {
  const found = [];
  for (const entry of await readdir(dir, { withFileTypes: true, recursive: true }).catch(() => [])) {
    if (!entry.isFile()) continue;
    const file = path.join(entry.parentPath ?? entry.path, entry.name);
    const bytes = await readFile(file).catch(() => Buffer.alloc(0));
    if (bytes.includes(text)) found.push(file);
  }
  return found;
}

describe('the weather key entered at run time', { skip: !nokey && 'VINTREL_NOKEY_BIN is not set' }, () => {
  let server;
  let display;
  let a11y;
  let home;
  let env;
  before(async () => {
    server = await startWeatherServer();
    display = await startDisplay();
    home = await makeHome();
    home.runtime = path.join(home.root, 'runtime');
    await mkdir(home.runtime, { mode: 0o700 });
    a11y = await startAccessibilityBus({ ...homeEnv(home), ...display.env, XDG_RUNTIME_DIR: home.runtime });
    env = { ...a11y.env, DBUS_SESSION_BUS_ADDRESS: sessionBus.address };
  });
  after(async () => {
    await a11y?.stop();
    await display?.stop();
    await server?.stop();
    if (home) await removeHome(home);
  });

  const xdotool = (...args) => xdotoolOn(display.display, ...args);
  const tree = () => walker(env, 'tree', TITLE);
  const shown = async (text) => {
    for (const node of nodes(await tree())) {
      if (node.showing && (node.name === text || node.text === text)) return true;
    }
    return false;
  };
  const press = (role, name) => walker(env, 'press', TITLE, role, name);
  // The window as a person sees it, kept for a look.
  const keepScreen = async (name) => {
    const { png } = await screenGrab(display, { x: 0, y: 0, width: 800, height: 640 });
    await keepArtifact(name, png);
  };

  // Starts the app; resolves once its page has called the host and the window can take keys.
  // `seen` keeps every process of the app's tree seen while it ran, with its command line
  // and environment.
  const seen = [];
  const running = new Set();
  afterEach(() => {
    for (const app of running) app.kill();
    running.clear();
  });
  async function start(bin = nokey) {
    const runs = await whoamiRuns(home);
    const app = await startApp({ webdriver: false, bin, home, display, env });
    running.add(app);
    const timer = setTimeout(() => app.kill(), 60000).unref();
    await until('the page to call the host', async () => (await whoamiRuns(home)) > runs, 20000);
    await app.focusWindow();
    const snapshot = async () => {
      for (const { pid } of [{ pid: app.pid }, ...descendants(app.pid)]) {
        const cmdline = await readFile(`/proc/${pid}/cmdline`).catch(() => Buffer.alloc(0));
        const environ = await readFile(`/proc/${pid}/environ`).catch(() => Buffer.alloc(0));
        seen.push({ pid, cmdline, environ });
      }
    };
    return {
      snapshot,
      output: app.log,
      async quit() {
        await snapshot();
        await xdotool('key', 'ctrl+q');
        const { code } = await app.ended;
        assert.equal(code, 0, app.log());
        clearTimeout(timer);
        running.delete(app);
      },
    };
  }

  async function enterKey(text) {
    assert.equal(await press('menu item', 'Weather Service Key…'), true);
    await focusWindowOn(display.display, `^${DIALOG}$`);
    await xdotool('key', 'ctrl+a', 'BackSpace');
    await xdotool('type', '--delay', '20', text);
    await xdotool('key', 'Return');
  }

  const requestsWith = (key) => server.requests.filter((r) => r.params.some(([n, v]) => n === 'appid' && v === key));

  describe('with a Secret Service on the bus', () => {
    let keyring;
    before(async () => { keyring = await startKeyring(env); });
    after(async () => { await keyring?.stop(); });

    it('says what is missing, takes the key through the dialog and keeps it in the keyring', async () => {
      const app = await start();
      await until('the info bar', () => shown(NOTICE), 10000);
      await keepScreen('own-key-info-bar.png');
      // A city, typed into the page; without a key no weather request goes out.
      const before = server.requests.length;
      await xdotool('key', 'Tab');
      await xdotool('type', 'Oslo');
      await app.snapshot();
      assert.equal(server.requests.length, before);

      await enterKey('5F0C8E2A');
      await until('the reason', () => shown('Use lowercase letters: a key has no capitals.'), 5000);
      assert.equal(await shown(NO_KEYRING), false);
      await keepScreen('own-key-dialog.png');
      assert.equal(await shown(DIALOG), true, 'the dialog closed on a malformed key');
      assert.equal(await kept(env), '');

      await xdotool('key', 'ctrl+a', 'BackSpace');
      await xdotool('type', '--delay', '20', KEY);
      await xdotool('key', 'Return');
      await until('the weather request with the key', () => requestsWith(KEY).length === 1, 15000);
      assert.deepEqual(requestsWith(KEY)[0].params.find(([n]) => n === 'q'), ['q', 'Oslo']);
      assert.equal(await kept(env), KEY);
      await until('the info bar to go', async () => !(await shown(NOTICE)), 5000);
      await app.quit();
      assert.ok(!app.output().includes(KEY), app.output());
    });

    it('finds the key in the keyring after a restart, and forgets it', async () => {
      const app = await start();
      await until('the weather request with the kept key', () => requestsWith(KEY).length === 2, 15000);
      assert.equal(await shown(NOTICE), false);
      assert.equal(await press('menu item', 'Weather Service Key…'), true);
      await until('the key dialog', () => shown(DIALOG), 10000);
      assert.equal(await press('push button', 'Forget'), true);
      await until('the key to leave the keyring', async () => (await kept(env)) === '', 10000);
      await until('the info bar again', () => shown(NOTICE), 10000);
      await app.quit();
      assert.ok(!app.output().includes(KEY), app.output());
    });

    it('is not asked for by a build with a key of its own', { skip: !plain && 'VINTREL_PLAIN_BIN is not set' }, async () => {
      const stored = spawn('secret-tool', ['store', '--label=kept', 'kind', 'weather-service-key'], { env });
      stored.stdin.end(KEY);
      await new Promise((resolve) => stored.once('exit', resolve));
      assert.equal(await kept(env), KEY);
      // Every call to the Secret Service while the app runs.
      const monitor = spawn('dbus-monitor', ['--session', "destination='org.freedesktop.secrets'"], { env });
      let calls = '';
      monitor.stdout.on('data', (c) => { calls += c; });
      try {
        const before = server.requests.length;
        const app = await start(plain);
        await until('the weather request', () => server.requests.length > before, 15000);
        assert.deepEqual(server.requests.at(-1).params.find(([n]) => n === 'appid'), ['appid', BUILT_IN_KEY]);
        const names = [...nodes(await tree())].filter((n) => n.showing).map((n) => n.name);
        assert.ok(!names.includes('Weather Service Key…') && !names.includes(NOTICE), names.join(', '));
        await app.quit();
      } finally {
        monitor.kill();
      }
      assert.ok(!calls.includes('method call'), calls);
      await run('secret-tool', ['clear', 'kind', 'weather-service-key'], { env });
    });
  });

  describe('with no Secret Service', () => {
    it('keeps the key for this run only, and says so', async () => {
      const other = RUN_KEY;
      let app = await start();
      await until('the info bar', () => shown(NOTICE), 10000);
      await enterKey(other);
      assert.equal(await shown(NO_KEYRING), true);
      await until('the weather request with the key', () => requestsWith(other).length === 1, 15000);
      await app.quit();

      const before = server.requests.length;
      app = await start();
      await until('the info bar', () => shown(NOTICE), 10000);
      assert.equal(server.requests.length, before);
      await app.quit();
      assert.ok(!app.output().includes(other), app.output());
    });
  });

  it('leaves the key in no file, command line or environment', async () => {
    assert.ok(seen.length > 0);
    for (const key of [KEY, RUN_KEY]) {
      assert.deepEqual(await filesHolding(home.root, key), []);
      for (const { pid, cmdline, environ } of seen) {
        assert.ok(!cmdline.includes(key) && !environ.includes(key), `process ${pid}`);
      }
    }
  });
});
