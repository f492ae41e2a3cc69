// The page outlives its web process: a killed one comes back, repeated ends show the app's own
// view, and a hung one does not hold up the end of the app.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { describe, it } from 'node:test';

import { startApp, whoamiRuns } from './lib/app.mjs';
import { call } from './lib/calls.mjs';
import { IDENTIFIER } from './lib/facts.mjs';
import { descendantsNamed } from './lib/proc.mjs';
import { until } from './lib/wait.mjs';

const WEB_PROCESS = 'WebKitWebProces';  // as the kernel cuts the name
const ENDED = /^vintrel: the page's web process ended: it crashed; (.*)$/;

const webProcesses = (pid) => descendantsNamed(pid, WEB_PROCESS);

// The release build as a person runs it, in its own display server and home.
async function withPlainApp(fn) {
  let started;
  const app = await startApp({
    webdriver: false, bin: process.env.VINTREL_PLAIN_BIN, beforeStart: () => { started = Date.now(); },
  });
  try {
    await until('the page to call the host', async () => (await whoamiRuns(app.dirs)) > 0, 15000);
    const coldStart = Date.now() - started;
    await app.focusWindow();
    return await fn({
      pid: app.pid, home: app.dirs, ended: app.ended.then(({ code, signal }) => ({ code, signal })), coldStart, stderr: app.stderr,
      lines: () => app.stderr().split('\n').filter((l) => ENDED.test(l)),
      key: async (k) => { await app.focusWindow(); await app.xdotool('key', k); },
    });
  } finally {
    await app.close();
  }
}

// Kills the page's web process and waits for the page to be back: a new web process whose page
// has called the host again.
async function killAndWaitForPage(app) {
  const [old] = await webProcesses(app.pid);
  assert.ok(old, 'a web process runs');
  const runs = await whoamiRuns(app.home);
  const killed = Date.now();
  process.kill(old, 'SIGKILL');
  await until('the page to call the host again', async () => (await whoamiRuns(app.home)) > runs, 15000);
  const back = Date.now() - killed;
  assert.ok(!(await webProcesses(app.pid)).includes(old));
  return back;
}

const plain = process.env.VINTREL_PLAIN_BIN;
describe('the page outlives its web process', { skip: !plain && 'VINTREL_PLAIN_BIN is not set' }, () => {
  it('loads the page again when the web process is killed, with one line saying why', async () => {
    await withPlainApp(async (app) => {
      const back = await killAndWaitForPage(app);
      console.log(`page back ${back} ms after the kill; cold start to the first call ${app.coldStart} ms`);
      assert.deepEqual(app.lines().map((l) => l.match(ENDED)[1]), ['loading the page again']);
      await app.key('ctrl+q');
      assert.deepEqual(await app.ended, { code: 0, signal: null });
    });
  });

  it('after a fourth end within a minute shows its own view, whose Reload brings the page back', async () => {
    await withPlainApp(async (app) => {
      for (let i = 0; i < 3; i++) await killAndWaitForPage(app);
      const [last] = await webProcesses(app.pid);
      process.kill(last, 'SIGKILL');
      await until('the fourth end to be told', () => app.lines().length === 4, 10000);
      assert.match(app.lines()[3], /the window waits for Reload$/);
      await new Promise((r) => setTimeout(r, 1000));
      assert.deepEqual(await webProcesses(app.pid), [], 'no page is loaded again by itself');

      const runs = await whoamiRuns(app.home);
      await app.key('Return');  // the Reload button has the focus
      await until('the page to call the host after Reload', async () => (await whoamiRuns(app.home)) > runs, 15000);
      await app.key('ctrl+q');
      assert.deepEqual(await app.ended, { code: 0, signal: null });
    });
  });
});

// The keys of the shell when the page cannot take them. The WebDriver build sets a store; the
// keys are a person's.
describe('a web process that does not answer', () => {
  for (const key of ['ctrl+q', 'ctrl+w']) {
    it(`does not hold up ${key}: the app ends with 0 within 3 s and saves its stores`, async () => {
      const app = await startApp({ own: true });
      const [web] = await webProcesses(app.app.pid);
      try {
        const file = path.join(app.dirs.data, IDENTIFIER, 'e2e-hung.json');
        assert.deepEqual(await call(app.session, {
          cmd: 'plugin:store|set', path: 'e2e-hung.json', key: 'city', value: 'Oslo',
        }), { ok: null });
        process.kill(web, 'SIGSTOP');
        const id = await app.focusWindow();
        const pressed = Date.now();
        await app.xdotool('key', key);
        const late = setTimeout(() => app.app.kill(), 10000);
        const { code, stderr } = await app.app.ended;
        clearTimeout(late);
        const took = Date.now() - pressed;
        console.log(`${key} to the end with a stopped web process: ${took} ms`);
        assert.equal(code, 0, stderr);
        assert.ok(took < 3000, `ended ${took} ms after ${key}`);
        assert.deepEqual(JSON.parse(await readFile(file, 'utf8')), { city: 'Oslo' });
      } finally {
        try { process.kill(web, 'SIGKILL'); } catch { /* gone with the app */ }
        await app.close();
      }
    });
  }
});
