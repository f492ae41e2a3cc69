import { spawn, execFile } from 'node:child_process';
import { access, constants, mkdtemp, mkdir, readFile, writeFile, rm, chmod } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';

import { freePort, waitForPort } from './ports.mjs';
import { Session } from './webdriver.mjs';
import { startDisplay } from './display.mjs';
import { TITLE_NAME } from './facts.mjs';
import './session-bus.mjs';  // before any app starts

export const ORIGIN = 'vintrel://localhost';
const run = promisify(execFile);

export function binary() {
  const bin = process.env.VINTREL_BIN;
  if (!bin) throw new Error('VINTREL_BIN is not set (ctest sets it)');
  return bin;
}

// A private home for one run: data and cache directories, and a `whoami` of the test's own
// (see setWhoami) first on the search path.
export async function makeHome({ whoami = 'ana\n' } = {}) {
  const root = await mkdtemp(path.join(tmpdir(), 'vintrel-e2e-'));
  const dirs = {
    root,
    data: path.join(root, 'data'),
    cache: path.join(root, 'cache'),
    config: path.join(root, 'config'),
    bin: path.join(root, 'bin'),
    whoamiRuns: path.join(root, 'whoami.runs'),
  };
  for (const dir of [dirs.data, dirs.cache, dirs.config, dirs.bin]) await mkdir(dir, { recursive: true });
  await setWhoami(dirs, whoami);
  return dirs;
}

// Makes the home's `whoami` print `whoami` (a string or bytes) exactly; or, given
// `{ stdout, stderr, status }`, also write to standard error and exit with that status; or,
// given null, not be there at all. It takes effect from its next run, and each run appends a
// line to `dirs.whoamiRuns`. It needs no search path of its own.
// Removes a test home; the web view's processes may still be letting go of files in it.
export function removeHome(dirs) {
  return rm(dirs.root, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
}

export async function setWhoami(dirs, whoami) {
  const script = path.join(dirs.bin, 'whoami');
  if (whoami === null) {
    await rm(script, { force: true });
    return;
  }
  const plain = typeof whoami === 'string' || Buffer.isBuffer(whoami);
  const { stdout = '', stderr = '', status = 0 } = plain ? { stdout: whoami } : whoami;
  const file = (name) => path.join(dirs.root, `whoami.${name}`);
  await writeFile(file('out'), stdout);
  await writeFile(file('err'), stderr);
  await writeFile(script, `#!/bin/sh\necho run >> '${dirs.whoamiRuns}'\n` +
    `/bin/cat '${file('err')}' >&2\n/bin/cat '${file('out')}'\nexit ${Number(status)}\n`);
  await chmod(script, 0o755);
}

// How often the home's `whoami` has run so far.
export async function whoamiRuns(dirs) {
  const text = await readFile(dirs.whoamiRuns, 'utf8').catch(() => '');
  return text.split('\n').filter(Boolean).length;
}

export function homeEnv(dirs, display) {
  return {
    ...process.env,
    DISPLAY: display,
    XDG_DATA_HOME: dirs.data,
    XDG_CACHE_HOME: dirs.cache,
    XDG_CONFIG_HOME: dirs.config,
    PATH: `${dirs.bin}:${process.env.PATH}`,
    GTK_A11Y: 'none',
    NO_AT_BRIDGE: '1',
  };
}

// Starts the application under WebKitWebDriver in its own display server (Xvfb, or weston in a
// Wayland run) and home. The page has loaded when this resolves. The driver is found through the
// test's own search path, so `env` may give the app (and its `whoami`) another one.
// `screen` ({ width, height }) sizes the display's screen, which bounds the window's size.
// `bin` and `args` start another executable of the test build (see configHost); `bin` is the app
// under test when left out.
// `beforeStart(display)` runs once the display server is up, before the app starts.
// With `own`, the test starts the app itself, as its own child, and the driver attaches to it:
// `app` ({ pid, ended }) then tells how it ended ({ code, signal, stderr }).
export async function launch({ whoami = 'ana\n', env = {}, home, screen, own = false, bin = binary(), args = [], beforeStart } = {}) {
  const server = await startDisplay(screen);
  await beforeStart?.(server.display);
  const dirs = home ?? (await makeHome({ whoami }));
  const runEnv = { ...homeEnv(dirs), ...server.env, ...env };
  const port = await freePort();
  let log = '';
  const logged = (child) => {
    child.stdout?.on('data', (c) => { log += c; });
    child.stderr.on('data', (c) => { log += c; });
    return child;
  };

  let app;
  const driverArgs = [`--port=${port}`];
  if (own) {
    const inspector = await freePort();
    const child = logged(spawn(bin, args, {
      env: { ...runEnv, WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${inspector}` },
      stdio: ['ignore', 'ignore', 'pipe'],
    }));
    let stderr = '';
    child.stderr.on('data', (c) => { stderr += c; });
    const ended = new Promise((resolve) => child.once('exit', (code, signal) => resolve({ code, signal, stderr })));
    app = { pid: child.pid, ended, kill: () => child.exitCode === null && child.kill('SIGKILL') };
    await waitForPort(inspector);
    driverArgs.push(`--target=127.0.0.1:${inspector}`);
  }
  const driver = logged(spawn(await onPath('WebKitWebDriver'), driverArgs, {
    env: runEnv,
    stdio: ['ignore', 'pipe', 'pipe'],
  }));
  const exited = new Promise((resolve) => driver.once('exit', resolve));

  let session;
  try {
    await waitForPort(port);
    session = await Session.create(`http://127.0.0.1:${port}`, own ? undefined : bin, args);
    await session.waitFor("document.readyState === 'complete'");
  } catch (error) {
    driver.kill('SIGKILL');
    app?.kill();
    await server.stop();
    throw new Error(`${error.message}\n--- log ---\n${log}`);
  }

  return {
    session,
    dirs,
    app,
    display: server.display,
    // Ends the display server under the app, as the end of an X session does.
    stopDisplay: () => server.stop(),
    driverPid: driver.pid,
    log: () => log,
    async xdotool(...args) {
      if (!server.display) throw new Error('xdotool needs an X display; this run has none');
      const { stdout } = await run('xdotool', args, { env: { ...process.env, DISPLAY: server.display } });
      return stdout.trim();
    },
    // The window's X id, once it is on the screen.
    async windowId() {
      return (await this.xdotool('search', '--sync', '--name', TITLE_NAME)).split('\n')[0];
    },
    // Finds the window and gives it the focus, as a person's click would; resolves to its id.
    async focusWindow() {
      const id = await this.windowId();
      await this.xdotool('windowfocus', '--sync', id);
      return id;
    },
    // Quits as a person would, with Ctrl+Q in the window, and resolves once the app's process
    // (the driver's child, or with `own` the test's) has ended.
    async quit() {
      await this.focusWindow();
      await this.xdotool('key', 'ctrl+q');
      if (app) {
        const late = new Promise((_, reject) => setTimeout(() => reject(new Error('the app did not end after Ctrl+Q')), 10000).unref());
        await Promise.race([app.ended, late]);
        return;
      }
      const deadline = Date.now() + 10000;
      while (await run('pgrep', ['-P', String(driver.pid)]).then(() => true, () => false)) {
        if (Date.now() > deadline) throw new Error('the app did not end after Ctrl+Q');
        await new Promise((r) => setTimeout(r, 50));
      }
    },
    async close({ keepHome = false } = {}) {
      await session.close().catch(() => {});
      driver.kill('SIGTERM');
      await Promise.race([exited, new Promise((r) => setTimeout(r, 3000))]);
      driver.kill('SIGKILL');
      app?.kill();
      await server.stop();
      if (!keepHome && !home) await removeHome(dirs);
    },
  };
}

// The test build's host with a configuration of its own for each case name it is given.
export function configHost() {
  const bin = process.env.VINTREL_CONFIG_BIN;
  if (!bin) throw new Error('VINTREL_CONFIG_BIN is not set (ctest sets it)');
  return bin;
}

async function onPath(name) {
  for (const dir of (process.env.PATH ?? '').split(':').filter(Boolean)) {
    const candidate = path.join(dir, name);
    if (await access(candidate, constants.X_OK).then(() => true, () => false)) return candidate;
  }
  throw new Error(`${name} is not on the search path`);
}

// Runs `fn(app)` with a fresh application and always closes it.
export async function withApp(options, fn) {
  const app = await launch(options);
  try {
    return await fn(app);
  } finally {
    await app.close();
  }
}
