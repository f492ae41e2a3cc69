import assert from 'node:assert/strict';
import { spawn, execFile } from 'node:child_process';
import { rm } from 'node:fs/promises';
import { describe, it } from 'node:test';
import { promisify } from 'node:util';

import { binary, homeEnv, makeHome } from './lib/app.mjs';
import { startXvfb } from './lib/xvfb.mjs';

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
    const id = (await x('search', '--sync', '--name', '^Quorvex Vintrel$')).split('\n')[0];
    await x('windowfocus', '--sync', id);
    await x('key', ...keys);
    const timer = setTimeout(() => child.kill('SIGKILL'), 10000);
    const result = await done;
    clearTimeout(timer);
    const left = await x('search', '--name', '^Quorvex Vintrel$').catch(() => '');
    return { ...result, windowsLeft: left, processesLeft: await groupAfterExit(child.pid) };
  } finally {
    await xvfb.stop();
    await rm(home.root, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  }
}

describe('start and end of the process', () => {
  it('stops with status 101 and one diagnostic line when no display can be opened', async () => {
    const home = await makeHome();
    const env = homeEnv(home, '');
    delete env.DISPLAY;
    delete env.WAYLAND_DISPLAY;
    const { code, stderr } = await start(env).done;
    await rm(home.root, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
    assert.equal(code, 101);
    assert.match(stderr, /^error while running the vintrel application: [^\n]+ \(at [^\n]+:\d+:\d+\)\n$/);
  });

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
});
