import { spawn, execFile } from 'node:child_process';
import { access, constants, mkdtemp, mkdir, readFile, writeFile, rm, chmod } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';

import { freePort, waitForPort } from './ports.mjs';
import { Session } from './webdriver.mjs';
import { startDisplay } from './display.mjs';
import { TITLE_NAME } from './facts.mjs';
import { settled } from './calls.mjs';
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

// Starts the app for a test; every test file starts it this way. It runs in a home of its own
// (`home`, which the test then removes, or a fresh one made with `whoami`) on a display server
// of its own (Xvfb, or weston in a Wayland run; `screen` ({ width, height }) sizes its screen,
// which bounds the window's size), or on `display`, one the test started with startDisplay()
// and stops itself. `env` adds to the app's environment (an undefined value takes a variable
// out); `bin` and `args` start another executable of the test build (configHost(), the release
// build...); `bin` is the app under test when left out. `beforeStart(display)` runs once the
// display server is up, before the app starts.
//
// With `webdriver` (the default) the app runs under WebKitWebDriver and the page has loaded
// when this resolves; `ready` is then awaited too: 'settled' waits until the page's first calls
// have been answered, 'greeted' until the greeting shows the test's login name, a function is
// called with the app. The driver is found through the test's own search path, so `env` may
// give the app (and its `whoami`) another one. With `own`, the test starts the app itself, as
// its own child, and the driver attaches to it.
// With `webdriver: false` the app is the test's own child, as a person's session starts it,
// in `cwd` and, with `detached`, leading a process group of its own; this resolves at once.
//
// `app.ended` (for the test's own child) resolves with how it ended ({ code, signal, stderr });
// `app.stdout()` and `app.stderr()` hold what it wrote so far, and `app.log()` both of them (and
// the driver's).
// `app.close()` ends the app and what this started for it.
export async function startApp({
  webdriver = true, own = false, ready, bin = binary(), args = [], env = {}, home, whoami = 'ana\n',
  screen, display, beforeStart, cwd, detached = false,
} = {}) {
  const server = display ?? (await startDisplay(screen));
  const stopServer = display ? async () => {} : () => server.stop();
  try {
    await beforeStart?.(server.display);
  } catch (error) {
    await stopServer();
    throw error;
  }
  const dirs = home ?? (await makeHome({ whoami }));
  const runEnv = { ...homeEnv(dirs), ...server.env, ...env };
  for (const [name, value] of Object.entries(runEnv)) if (value === undefined) delete runEnv[name];
  let log = '';
  const logged = (child) => {
    child.stdout?.on('data', (c) => { log += c; });
    child.stderr.on('data', (c) => { log += c; });
    return child;
  };

  let app;
  const driverArgs = [];
  if (own || !webdriver) {
    const inspector = webdriver ? await freePort() : undefined;
    const child = logged(spawn(bin, args, {
      env: webdriver ? { ...runEnv, WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${inspector}` } : runEnv,
      cwd,
      detached,
      stdio: ['ignore', 'pipe', 'pipe'],
    }));
    let stdout = '';
    let stderr = '';
    child.stdout.on('data', (c) => { stdout += c; });
    child.stderr.on('data', (c) => { stderr += c; });
    const exited = new Promise((resolve) => child.once('exit', (code, signal) => resolve({ code, signal })));
    // Without WebDriver the test reads what the app wrote last, unless a process it left
    // behind holds its output open.
    const closed = new Promise((resolve) => child.once('close', resolve));
    const drained = () => (webdriver ? null : Promise.race([closed, new Promise((r) => setTimeout(r, 50))]));
    const ended = exited.then(async (how) => {
      await drained();
      return { ...how, stderr };
    });
    app = {
      child,
      pid: child.pid,
      ended,
      stdout: () => stdout,
      stderr: () => stderr,
      kill: (signal = 'SIGKILL') => child.exitCode === null && child.signalCode === null && child.kill(signal),
    };
    if (webdriver) {
      await waitForPort(inspector);
      driverArgs.push(`--target=127.0.0.1:${inspector}`);
    }
  }

  const xdotool = (...a) => xdotoolOn(server.display, ...a);
  const common = {
    dirs,
    env: runEnv,
    display: server.display,
    // Ends the display server under the app, as the end of an X session does.
    stopDisplay: () => server.stop(),
    log: () => log,
    xdotool,
    windowId: (name) => windowOn(server.display, name),
    focusWindow: (name) => focusWindowOn(server.display, name),
  };

  if (!webdriver) {
    return {
      ...common,
      ...app,
      async close({ keepHome = false } = {}) {
        app.kill();
        await stopServer();
        if (!keepHome && !home) await removeHome(dirs);
      },
    };
  }

  // Now and then WebKitWebDriver never answers a new session's request although the app it
  // started is up and shows its page (seen about once in twenty starts on a loaded machine). A
  // start the driver launches itself and that has no answer within 30 s is made once more, from
  // a new driver and app; the driver leads a process group, so the app it started goes with it.
  const attempts = own ? 1 : 2;
  let driver;
  let exited;
  let session;
  for (let attempt = 1; ; ++attempt) {
    const port = await freePort();
    driver = logged(spawn(await onPath('WebKitWebDriver'), [`--port=${port}`, ...driverArgs], {
      env: runEnv,
      detached: !own,
      stdio: ['ignore', 'pipe', 'pipe'],
    }));
    exited = new Promise((resolve) => driver.once('exit', resolve));
    try {
      await waitForPort(port);
      session = await Session.create(`http://127.0.0.1:${port}`, own ? undefined : bin, args,
        { timeoutMs: attempt < attempts ? 30000 : undefined });
      await session.waitFor("document.readyState === 'complete'");
      break;
    } catch (error) {
      if (!own) {
        try { process.kill(-driver.pid, 'SIGKILL'); } catch { /* gone already */ }
      }
      driver.kill('SIGKILL');
      if (attempt < attempts && error.name === 'TimeoutError') {
        await exited;
        log += `--- the driver did not answer within 30 s; starting again ---\n`;
        continue;
      }
      app?.kill();
      await stopServer();
      throw new Error(`${error.message}\n--- log ---\n${log}`);
    }
  }

  const started = {
    ...common,
    session,
    app,
    driverPid: driver.pid,
    // Quits as a person would, with Ctrl+Q in the window, and resolves once the app's process
    // (the driver's child, or with `own` the test's) has ended.
    async quit() {
      await focusWindowOn(server.display);
      await xdotool('key', 'ctrl+q');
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
      await stopServer();
      if (!keepHome && !home) await removeHome(dirs);
    },
  };
  try {
    if (ready === 'settled') await settled(session);
    if (ready === 'greeted') await session.waitFor(`document.querySelector('h1').textContent === 'Hello, ana\\n!'`);
    if (typeof ready === 'function') await ready(started);
  } catch (error) {
    await started.close();
    throw error;
  }
  return started;
}

// Runs xdotool on the X display `display` and resolves with what it printed.
export async function xdotoolOn(display, ...args) {
  if (!display) throw new Error('xdotool needs an X display; this run has none');
  const { stdout } = await run('xdotool', args, { env: { ...process.env, DISPLAY: display } });
  return stdout.trim();
}

// The app's window on `display` (or the first whose title matches the xdotool pattern `name`):
// its X id, once it is on the screen.
export async function windowOn(display, name = TITLE_NAME) {
  return (await xdotoolOn(display, 'search', '--sync', '--name', name)).split('\n')[0];
}

// Finds the app's window on `display` (or the one `name` matches, as windowOn) and gives it the
// focus, as a person's click would; resolves to its id. An app started by startApp has these as
// app.windowId(name) and app.focusWindow(name).
export async function focusWindowOn(display, name) {
  const id = await windowOn(display, name);
  await xdotoolOn(display, 'windowfocus', '--sync', id);
  return id;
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
