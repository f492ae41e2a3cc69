import assert from 'node:assert/strict';
import { spawn, execFile } from 'node:child_process';
import { readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { describe, it } from 'node:test';
import { promisify } from 'node:util';

import { binary, homeEnv, launch, makeHome, removeHome } from './lib/app.mjs';
import { call } from './lib/calls.mjs';
import { startXvfb } from './lib/xvfb.mjs';
import { IDENTIFIER, TITLE_NAME } from './lib/facts.mjs';

const run = promisify(execFile);

// The app leads a process group of its own, so that its web view's helper processes can be
// told apart from anything else running on the machine.
function start(env, args = []) {
  const child = spawn(binary(), args, { env, stdio: ['ignore', 'ignore', 'pipe'], detached: true });
  let stderr = '';
  child.stderr.on('data', (c) => { stderr += c; });
  const done = new Promise((resolve) => child.once('exit', (code, signal) => resolve({ code, signal, stderr })));
  return { child, done };
}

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
  const xvfb = await startXvfb();
  const home = await makeHome();
  try {
    const env = homeEnv(home, xvfb.display);
    const { child, done } = start(env, args);
    const x = (...a) => run('xdotool', a, { env }).then((r) => r.stdout.trim());
    const id = (await x('search', '--sync', '--name', TITLE_NAME)).split('\n')[0];
    await x('windowfocus', '--sync', id);
    await x('key', ...keys);
    const timer = setTimeout(() => child.kill('SIGKILL'), 10000);
    const result = await done;
    clearTimeout(timer);
    const left = await x('search', '--name', TITLE_NAME).catch(() => '');
    return { ...result, windowsLeft: left, processesLeft: await groupAfterExit(child.pid) };
  } finally {
    await xvfb.stop();
    await removeHome(home);
  }
}

const DATA_DIR = IDENTIFIER;
const DIAGNOSTIC = /^error while running the vintrel application: [^\n]+ \(at [^\n]+:\d+:\d+\)\n$/;

describe('start and end of the process', () => {
  // Each start fails in its own way: no display to open; an application data directory that
  // cannot be made (a file has its name), so that the store plugin cannot start.
  const failures = [
    ['no display can be opened', (env) => {
      delete env.DISPLAY;
      delete env.WAYLAND_DISPLAY;
    }],
    ['the data directory cannot be made', (env) => writeFile(path.join(env.XDG_DATA_HOME, DATA_DIR), '')],
  ];
  for (const [what, spoil] of failures) {
    it(`stops with status 101 and one diagnostic line when ${what}`, async () => {
      const home = await makeHome();
      const xvfb = await startXvfb();
      try {
        const env = homeEnv(home, xvfb.display);
        await spoil(env);
        const { child, done } = start(env);
        const { code, stderr } = await done;
        assert.equal(code, 101, stderr);
        assert.match(stderr, DIAGNOSTIC);
        assert.deepEqual(await groupAfterExit(child.pid), [], 'no process of the app is left');
      } finally {
        await xvfb.stop();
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
      const app = await launch({ own: true });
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
