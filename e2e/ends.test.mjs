// Failing parts and hostile surroundings: the display going away, a disk that refuses the save,
// two starts over one home, links and leftovers planted in the data folder, a signal to the whole
// process group, and inputs without bound.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdir, readFile, readdir, symlink, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { describe, it } from 'node:test';
import { promisify } from 'node:util';

import { makeHome, removeHome, setWhoami, startApp } from './lib/app.mjs';
import { call, PAGE_INVOKE } from './lib/calls.mjs';
import { startDisplay } from './lib/display.mjs';
import { IDENTIFIER } from './lib/facts.mjs';
import { NO_BUS } from './lib/session-bus.mjs';
import { pause, until } from './lib/wait.mjs';

const run = promisify(execFile);
const plain = process.env.VINTREL_PLAIN_BIN;
const DIAGNOSTIC = /^error while running the vintrel application: [^\n]+ \(at [^\n]+:\d+:\d+\)\n$/;

// Runs `fn({ home, start })` with a fresh home and display server. `start(env, options)` starts
// the person's build in them (startApp's `env` and options), leading a process group of its own;
// it is killed if it still runs after 30 s.
async function withHome(fn) {
  const home = await makeHome();
  const display = await startDisplay();
  const start = async (env = {}, options = {}) => {
    const app = await startApp({ webdriver: false, bin: plain, home, display, env, detached: true, ...options });
    const timer = setTimeout(() => app.kill(), 30000);
    app.ended.then(() => clearTimeout(timer));
    return app;
  };
  try {
    return await fn({ home, start });
  } finally {
    await display.stop();
    await removeHome(home);
  }
}

async function quitWithKeys(app) {
  await app.focusWindow();
  await app.xdotool('key', 'ctrl+q');
}

// A call whose `field` is `mib` MiB of one letter, made in the page, so that only the host's
// side of the bridge carries it.
function callWithLarge(session, message, field, mib) {
  return session.executeAsync(`
    const [message, field, mib, done] = arguments;
    ${PAGE_INVOKE}
    invoke({ ...message, [field]: 'v'.repeat(mib * (1 << 20)) }).then((ok) => done({ ok }), (err) => done({ err }));
  `, message, field, mib);
}

const peakKiB = async (pid) => Number(/VmHWM:\s+(\d+)/.exec(await readFile(`/proc/${pid}/status`, 'utf8'))[1]);

describe('the display goes away', () => {
  it('saves the stores, says so in one line and ends with status 0', async () => {
    const app = await startApp({ own: true });
    try {
      const file = path.join(app.dirs.data, IDENTIFIER, 'prefs.json');
      assert.deepEqual(await call(app.session, {
        cmd: 'plugin:store|set', path: 'prefs.json', key: 'city', value: 'Oslo',
      }), { ok: null });
      await app.stopDisplay();
      const { code, signal, stderr } = await app.app.ended;
      assert.deepEqual({ code, signal }, { code: 0, signal: null }, stderr);
      assert.match(stderr, /^vintrel: the display was lost; saving and quitting$/m);
      assert.deepEqual(JSON.parse(await readFile(file, 'utf8')), { city: 'Oslo' });
    } finally {
      await app.close();
    }
  });
});

describe('stores at the limits', () => {
  it('refuses the set that would make a store too large to read back, and saves the rest', async () => {
    const app = await startApp({ own: true });
    try {
      const file = path.join(app.dirs.data, IDENTIFIER, 'big.json');
      const set = (key, mib) => callWithLarge(app.session, { cmd: 'plugin:store|set', path: 'big.json', key }, 'value', mib);
      assert.deepEqual(await call(app.session, {
        cmd: 'plugin:store|set', path: 'big.json', key: 'city', value: 'Oslo',
      }), { ok: null });
      for (const key of ['a', 'b', 'c', 'd']) assert.deepEqual(await set(key, 15), { ok: null }, key);
      const refused = await set('e', 15);
      assert.match(refused.err ?? '', /would be larger than 64 MiB/);
      await app.quit();
      const { code, stderr } = await app.app.ended;
      assert.equal(code, 0, stderr);
      const saved = JSON.parse(await readFile(file, 'utf8'));
      assert.deepEqual(Object.keys(saved).sort(), ['a', 'b', 'c', 'city', 'd']);
      assert.equal(saved.city, 'Oslo');
    } finally {
      await app.close();
    }
  });

  it('ends with status 1 and one line when the store folder is read-only at Quit', async () => {
    const app = await startApp({ own: true });
    const folder = path.join(app.dirs.data, IDENTIFIER);
    let mounted = false;
    try {
      assert.deepEqual(await call(app.session, {
        cmd: 'plugin:store|set', path: 'prefs.json', key: 'city', value: 'Oslo',
      }), { ok: null });
      // A folder only read, as a full or read-only disk leaves it: the mode alone does not stop root.
      if (process.getuid() === 0) {
        await run('mount', ['--bind', folder, folder]);
        mounted = true;
        await run('mount', ['-o', 'remount,bind,ro', folder]);
      } else {
        await run('chmod', ['0500', folder]);
      }
      await app.quit();
      const { code, stderr } = await app.app.ended;
      assert.equal(code, 1, stderr);
      const lines = stderr.split('\n').filter((l) => /store file/.test(l));
      assert.equal(lines.length, 1, stderr);
      assert.match(lines[0], /cannot save store file .*prefs\.json/);
    } finally {
      if (mounted) await run('umount', [folder]);
      else await run('chmod', ['0700', folder]).catch(() => {});
      await app.close();
    }
  });
});

describe('the data folder', { skip: !plain && 'VINTREL_PLAIN_BIN is not set' }, () => {
  // Two starts over one home, one with the session bus and one without, in either order.
  for (const [first, second] of [['the bus', 'none'], ['none', 'the bus']]) {
    it(`is held by the first start: with ${first} first and ${second} second, the second exits 101`, () => withHome(async ({ start }) => {
      const bus = (which) => ({ DBUS_SESSION_BUS_ADDRESS: which === 'none' ? NO_BUS : process.env.DBUS_SESSION_BUS_ADDRESS });
      const one = await start(bus(first));
      await one.windowId();
      const two = await start(bus(second));
      const ended = await two.ended;
      assert.equal(ended.code, 101, ended.stderr);
      assert.match(ended.stderr, DIAGNOSTIC);
      assert.match(ended.stderr, /is already running/);
      assert.equal(one.child.exitCode, null, 'the first still runs');
      await quitWithKeys(one);
      assert.equal((await one.ended).code, 0);
    }));
  }

  it('never follows a link planted as the lock file', () => withHome(async ({ home, start }) => {
    const folder = path.join(home.data, IDENTIFIER);
    const target = path.join(home.root, 'elsewhere.lock');
    await mkdir(folder, { recursive: true });
    await symlink(target, path.join(folder, 'instance.lock'));
    const { code, stderr } = await (await start()).ended;
    assert.equal(code, 101, stderr);
    assert.match(stderr, /cannot lock the data directory/);
    await assert.rejects(readFile(target), { code: 'ENOENT' });
  }));

  it('removes the temporary file a save cut short left, and nothing else', () => withHome(async ({ home, start }) => {
    const folder = path.join(home.data, IDENTIFIER);
    await mkdir(folder, { recursive: true });
    await writeFile(path.join(folder, 'prefs.json'), '{"city": "Oslo"}\n');
    await writeFile(path.join(folder, 'prefs.json.~k3Xq9Z'), '{"city": "Os');
    const app = await start();
    await app.windowId();
    await until('the leftover to go', async () => !(await readdir(folder)).includes('prefs.json.~k3Xq9Z'));
    assert.ok((await readdir(folder)).includes('prefs.json'));
    await quitWithKeys(app);
    assert.equal((await app.ended).code, 0);
  }));

  it('ignores a relative XDG_RUNTIME_DIR', () => withHome(async ({ home, start }) => {
    const app = await start({ XDG_RUNTIME_DIR: 'rel/run' }, { cwd: home.root });
    await app.windowId();
    await pause(1000);
    await quitWithKeys(app);
    const { code, stderr } = await app.ended;
    assert.equal(code, 0, stderr);
    await assert.rejects(readFile(path.join(home.root, 'rel')), { code: 'ENOENT' });
  }));

  it('ends without a "crashed" line or a reload on SIGTERM to the whole process group', () => withHome(async ({ start }) => {
    const app = await start();
    await app.windowId();
    await pause(1500);  // the page loaded, its web process up
    process.kill(-app.child.pid, 'SIGTERM');
    const { code, signal, stderr } = await app.ended;
    assert.deepEqual({ code, signal }, { code: 0, signal: null }, stderr);
    assert.doesNotMatch(stderr, /web process ended|crashed/);
  }));
});

describe('inputs without bound', () => {
  it('refuses a whoami that writes without end within its limit, the host barely growing', async () => {
    const home = await makeHome();
    const app = await startApp({ home, own: true });
    try {
      await setWhoami(home, null);
      await writeFile(path.join(home.bin, 'whoami'), '#!/bin/sh\nwhile :; do echo ana; done\n', { mode: 0o755 });
      const before = await peakKiB(app.app.pid);
      const started = Date.now();
      assert.deepEqual(await call(app.session, { cmd: 'user' }), { err: 'failed to execute process: output too long' });
      assert.ok(Date.now() - started < 5000, `refused after ${Date.now() - started} ms`);
      const grown = (await peakKiB(app.app.pid)) - before;
      assert.ok(grown < 16 << 10, `the host's peak grew by ${grown} KiB`);
    } finally {
      await app.close();
      await removeHome(home);
    }
  });

  it('refuses a 17 MiB call unread, through its error callback, and answers the next', async () => {
    const app = await startApp({ own: true });
    try {
      const before = await peakKiB(app.app.pid);
      const started = Date.now();
      const result = await callWithLarge(app.session, { cmd: 'user' }, 'padding', 17);
      assert.deepEqual(result, { err: 'invalid call message: larger than 16 MiB' });
      const took = Date.now() - started;
      const grown = (await peakKiB(app.app.pid)) - before;
      assert.deepEqual(await call(app.session, { cmd: 'user' }), { ok: 'ana\n' });
      // The figures, for the notes: the text crosses to the host, which reads no more than its head.
      console.log(`17 MiB call: refused in ${took} ms, the host's peak up ${grown} KiB`);
    } finally {
      await app.close();
    }
  });
});
