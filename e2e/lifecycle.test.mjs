// The app's process from start to end: a start that fails says why in one line, Ctrl+Q, the
// close button and signals end it with 0 and leave nothing running, and a second start defers
// to the first.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdir, readFile, readdir, rm, stat, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { describe, it } from 'node:test';
import { promisify } from 'node:util';

import { makeHome, removeHome, startApp } from './lib/app.mjs';
import { call } from './lib/calls.mjs';
import { startDisplay } from './lib/display.mjs';
import { threadNames } from './lib/proc.mjs';
import { NO_BUS } from './lib/session-bus.mjs';
import { until } from './lib/wait.mjs';
import { IDENTIFIER, TITLE_NAME } from './lib/facts.mjs';

const run = promisify(execFile);

// The app, without WebDriver, leads a process group of its own, so that its web view's helper
// processes can be told apart from anything else running on the machine.
const start = (options) => startApp({ webdriver: false, detached: true, ...options });

// The processes still in the app's group once they have had a moment to follow it out.
async function groupAfterExit(pgid) {
  for (let i = 0; i < 50; i++) {
    const { stdout } = await run('pgrep', ['-g', String(pgid)]).catch(() => ({ stdout: '' }));
    if (stdout.trim() === '') return [];
    await new Promise((r) => setTimeout(r, 100));
  }
  const { stdout } = await run('pgrep', ['-a', '-g', String(pgid)]).catch(() => ({ stdout: '' }));
  return stdout.trim().split('\n');
}

// Starts the app without WebDriver, waits for its window, sends keys, and returns how it ended.
async function startAndPress(keys, args = []) {
  const app = await start({ args });
  try {
    await app.focusWindow();
    await app.xdotool('key', ...keys);
    const timer = setTimeout(() => app.kill(), 10000);
    const result = await app.ended;
    clearTimeout(timer);
    const left = await app.xdotool('search', '--name', TITLE_NAME).catch(() => '');
    return { ...result, windowsLeft: left, processesLeft: await groupAfterExit(app.pid) };
  } finally {
    await app.close();
  }
}

const DATA_DIR = IDENTIFIER;
const DIAGNOSTIC = /^error while running the vintrel application: [^\n]+ \(at [^\n]+:\d+:\d+\)\n$/;

describe('start and end of the process', () => {
  // Each start fails in its own way: no display to open; an application data directory that
  // cannot be made (a file has its name), so that the store plugin cannot start; a folder the web
  // engine needs that is a file, which the engine itself would answer by aborting. Each spoils
  // the home and resolves with what it changes in the app's environment.
  const runtimeFile = async (home) => {
    const runtime = path.join(home.config, '..', 'runtime');
    await writeFile(runtime, '');
    return { XDG_RUNTIME_DIR: runtime };
  };
  const failures = [
    ['no display can be opened', () => ({ DISPLAY: undefined, WAYLAND_DISPLAY: undefined })],
    ['the data directory cannot be made', (home) => writeFile(path.join(home.data, DATA_DIR), '')],
    ['the cache home is a file', async (home) => {
      await rm(home.cache, { recursive: true });
      await writeFile(home.cache, '');
    }],
    ['the runtime directory is a file', runtimeFile],
    ['the web view folder is a file', async (home) => {
      await mkdir(path.join(home.data, DATA_DIR));
      await writeFile(path.join(home.data, DATA_DIR, 'webview'), '');
    }],
  ];
  for (const [what, spoil] of failures) {
    it(`stops with status 101 and one diagnostic line when ${what}`, async () => {
      const home = await makeHome();
      const app = await start({ home, env: (await spoil(home)) ?? {} });
      try {
        const { code, stderr } = await app.ended;
        assert.equal(code, 101, stderr);
        assert.match(stderr, DIAGNOSTIC);
        assert.deepEqual(await groupAfterExit(app.pid), [], 'no process of the app is left');
      } finally {
        await app.close();
        await removeHome(home);
      }
    });
  }

  it('quits with status 0 from the menu shortcut, arguments ignored', async () => {
    const result = await startAndPress(['ctrl+q'], ['--some', 'argument']);
    assert.equal(result.code, 0, result.stderr);
    assert.equal(result.windowsLeft, '');
    assert.deepEqual(result.processesLeft, []);
  });

  it('ends with status 0 when the window is closed', async () => {
    const result = await startAndPress(['ctrl+w']);
    assert.equal(result.code, 0, result.stderr);
    assert.equal(result.windowsLeft, '');
    assert.deepEqual(result.processesLeft, []);
  });

  // The session's own ways to end the app (logout, shutdown, `systemctl --user stop`, Ctrl+C in
  // a terminal, a hang-up) take the same path as Quit: every store the page set is saved.
  for (const signal of ['SIGTERM', 'SIGINT', 'SIGHUP']) {
    it(`saves the stores and ends with status 0 on ${signal}`, async () => {
      const app = await startApp({ own: true });
      try {
        const file = path.join(app.dirs.data, DATA_DIR, 'e2e-exit.json');
        assert.deepEqual(await call(app.session, {
          cmd: 'plugin:store|set', path: 'e2e-exit.json', key: 'city', value: 'Oslo',
        }), { ok: null });
        await assert.rejects(readFile(file), { code: 'ENOENT' }, 'the store is saved only at the exit');
        process.kill(app.app.pid, signal);
        const { code, signal: killedBy, stderr } = await app.app.ended;
        assert.deepEqual({ code, killedBy }, { code: 0, killedBy: null }, stderr);
        assert.deepEqual(JSON.parse(await readFile(file, 'utf8')), { city: 'Oslo' });
      } finally {
        await app.close();
      }
    });
  }
});

// The app's threads include GLib's worker once its signal handlers are in.
async function handlersIn(pid) {
  await until('the signal handlers', async () => (await threadNames(pid).catch(() => [])).includes('gmain'), 10000);
}

describe('a signal during the start', () => {
  // At the earliest moment the program can take it, while the page is still loading, and once
  // the window is up.
  const cases = [
    ['SIGTERM', 'as soon as the handlers are in', handlersIn],
    ['SIGINT', '300 ms in', () => new Promise((r) => setTimeout(r, 300))],
    ['SIGHUP', '600 ms in', () => new Promise((r) => setTimeout(r, 600))],
  ];
  for (const [signal, when, wait] of cases) {
    it(`${signal} ${when} ends the app with status 0`, async () => {
      const app = await start();
      try {
        await wait(app.pid);
        app.kill(signal);
        const timer = setTimeout(() => app.kill(), 10000);
        const { code, signal: killedBy, stderr } = await app.ended;
        clearTimeout(timer);
        assert.deepEqual({ code, killedBy }, { code: 0, killedBy: null }, stderr);
        assert.doesNotMatch(stderr, /error while running/);
        assert.deepEqual(await groupAfterExit(app.pid), []);
      } finally {
        await app.close();
      }
    });
  }
});

// Every file under `dir` with its size, time and content: what a run must leave as it was.
async function snapshot(dir) {
  const files = {};
  for (const name of await readdir(dir, { recursive: true })) {
    const file = path.join(dir, name);
    const info = await stat(file);
    files[name] = info.isFile() ? [info.size, info.mtimeMs, await readFile(file, 'base64')] : 'folder';
  }
  return files;
}

const plain = process.env.VINTREL_PLAIN_BIN;
describe('a second start in the same session', { skip: !plain && 'VINTREL_PLAIN_BIN is not set' }, () => {
  // The release build, as a person starts it twice (a second click on its icon).
  async function twoStarts(bus, check) {
    const home = await makeHome();
    const display = await startDisplay();
    try {
      const options = { home, display, bin: plain, env: { DBUS_SESSION_BUS_ADDRESS: bus } };
      const first = await start(options);
      await first.windowId();
      await new Promise((r) => setTimeout(r, 1500));  // its page loaded, its files written
      const before = await snapshot(home.data);
      const second = await start(options);
      const timer = setTimeout(() => second.kill(), 10000);
      const ended = await second.ended;
      clearTimeout(timer);
      assert.equal(first.child.exitCode, null, 'the first instance still runs');
      await check(ended, { before, after: await snapshot(home.data) });
      assert.equal((await first.xdotool('search', '--name', TITLE_NAME)).split('\n').length, 1, 'one window');
      await first.focusWindow();
      await first.xdotool('key', 'ctrl+q');
      assert.equal((await first.ended).code, 0);
    } finally {
      await display.stop();
      await removeHome(home);
    }
  }

  it('raises the first window and ends with status 0 on the session bus', () => twoStarts(process.env.DBUS_SESSION_BUS_ADDRESS, ({ code, stderr }) => {
    assert.equal(code, 0, stderr);
    assert.equal(stderr, '');
  }));

  it('without a session bus, ends with 101 and one line, and touches nothing', () => twoStarts(NO_BUS, ({ code, stderr }, { before, after }) => {
    assert.equal(code, 101, stderr);
    assert.match(stderr, DIAGNOSTIC);
    assert.match(stderr, /is already running/);
    assert.deepEqual(after, before);
  }));
});

describe('a whoami that never returns', () => {
  it('is refused after its limit while the window stays live, and Ctrl+Q still quits at once', async () => {
    const home = await makeHome();
    const pids = path.join(home.root, 'whoami.pids');
    await writeFile(path.join(home.bin, 'whoami'), `#!/bin/sh\necho $$ >> '${pids}'\nexec sleep 1000\n`);
    const app = await startApp({ home, own: true });
    try {
      const started = Date.now();
      const refused = call(app.session, { cmd: 'user' });
      // While both calls wait, the window answers the driver (through its own event loop).
      for (let i = 0; i < 5; i++) {
        const asked = Date.now();
        assert.equal(await app.session.execute('return 1 + 1'), 2);
        assert.ok(Date.now() - asked < 1000, `the window answered in ${Date.now() - asked} ms`);
      }
      assert.deepEqual(await refused, { err: 'failed to execute process: timed out' });
      assert.ok(Date.now() - started < 15000);

      const runs = async () => (await readFile(pids, 'utf8').catch(() => '')).split('\n').filter(Boolean);
      const before = (await runs()).length;
      call(app.session, { cmd: 'user' }).catch(() => {});
      await until('whoami to run again', async () => (await runs()).length > before, 10000);
      const quit = Date.now();
      await app.quit();
      const { code, stderr } = await app.app.ended;
      assert.equal(code, 0, stderr);
      assert.ok(Date.now() - quit < 3000, `ended ${Date.now() - quit} ms after Ctrl+Q`);
      const last = Number((await runs()).at(-1));
      await until('the whoami run to be killed', async () => {
        const state = await readFile(`/proc/${last}/stat`, 'utf8').catch(() => '');
        return state === '' || / Z /.test(state);
      }, 3000);
    } finally {
      await app.close();
      await removeHome(home);
    }
  });
});
