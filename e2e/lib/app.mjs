import { spawn, execFile } from 'node:child_process';
import { mkdtemp, mkdir, writeFile, rm, chmod } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';

import { freePort, waitForPort } from './ports.mjs';
import { Session } from './webdriver.mjs';
import { startXvfb } from './xvfb.mjs';

export const ORIGIN = 'vintrel://localhost';
const run = promisify(execFile);

export function binary() {
  const bin = process.env.VINTREL_BIN;
  if (!bin) throw new Error('VINTREL_BIN is not set (ctest sets it)');
  return bin;
}

// A private home for one run: data and cache directories, and a `whoami` of the test's own
// that prints `whoami` (a string or bytes) exactly, first on the search path.
export async function makeHome({ whoami = 'ana\n' } = {}) {
  const root = await mkdtemp(path.join(tmpdir(), 'vintrel-e2e-'));
  const dirs = {
    root,
    data: path.join(root, 'data'),
    cache: path.join(root, 'cache'),
    config: path.join(root, 'config'),
    bin: path.join(root, 'bin'),
  };
  for (const dir of [dirs.data, dirs.cache, dirs.config, dirs.bin]) await mkdir(dir, { recursive: true });
  if (whoami !== null) {
    await writeFile(path.join(root, 'whoami.out'), whoami);
    const script = path.join(dirs.bin, 'whoami');
    await writeFile(script, `#!/bin/sh\nexec cat '${path.join(root, 'whoami.out')}'\n`);
    await chmod(script, 0o755);
  }
  return dirs;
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

// Starts the application under WebKitWebDriver in its own X server and home. The page has
// loaded when this resolves.
// `screen` ({ width, height }) sizes the X server's screen, which bounds the window's size.
export async function launch({ whoami = 'ana\n', env = {}, home, screen } = {}) {
  const xvfb = await startXvfb(screen);
  const dirs = home ?? (await makeHome({ whoami }));
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
    env: { ...homeEnv(dirs, xvfb.display), ...env },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  let log = '';
  driver.stdout.on('data', (c) => { log += c; });
  driver.stderr.on('data', (c) => { log += c; });
  const exited = new Promise((resolve) => driver.once('exit', resolve));

  let session;
  try {
    await waitForPort(port);
    session = await Session.create(`http://127.0.0.1:${port}`, binary());
    await session.waitFor("document.readyState === 'complete'");
  } catch (error) {
    driver.kill('SIGKILL');
    await xvfb.stop();
    throw new Error(`${error.message}\n--- log ---\n${log}`);
  }

  return {
    session,
    dirs,
    display: xvfb.display,
    log: () => log,
    async xdotool(...args) {
      const { stdout } = await run('xdotool', args, { env: { ...process.env, DISPLAY: xvfb.display } });
      return stdout.trim();
    },
    async close({ keepHome = false } = {}) {
      await session.close().catch(() => {});
      driver.kill('SIGTERM');
      await Promise.race([exited, new Promise((r) => setTimeout(r, 3000))]);
      driver.kill('SIGKILL');
      await xvfb.stop();
      if (!keepHome && !home) await rm(dirs.root, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
    },
  };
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
