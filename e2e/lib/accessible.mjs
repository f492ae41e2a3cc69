import { execFile, spawn } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

import { homeEnv, makeHome, removeHome, startApp } from './app.mjs';
import { startDisplay } from './display.mjs';
import { sessionBus } from './session-bus.mjs';
import { until } from './wait.mjs';

const run = promisify(execFile);
const WALKER = fileURLToPath(new URL('./accessible.py', import.meta.url));

// The accessibility bus on the test process's own session bus, as a desktop session has it.
// The app and the walker both get `env`; `stop()` ends the accessibility bus and all it started.
export async function startAccessibilityBus(baseEnv) {
  // Without the switches that keep GTK off the bus (undefined: left out of a child's environment).
  const env = { ...baseEnv, DBUS_SESSION_BUS_ADDRESS: sessionBus.address, NO_AT_BRIDGE: undefined, GTK_A11Y: undefined };
  // Its own process group: the accessibility bus's daemon and registry go with the launcher.
  const launcher = spawn('/usr/libexec/at-spi-bus-launcher', ['--launch-immediately'],
    { env, detached: true, stdio: 'ignore' });
  const stop = () => { try { process.kill(-launcher.pid, 'SIGKILL'); } catch { /* gone */ } };
  try {
    // There once it owns its name on the session bus.
    await until('the accessibility bus', () => run('dbus-send', ['--session', '--print-reply',
      '--dest=org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus.NameHasOwner',
      'string:org.a11y.Bus'], { env }).then(({ stdout }) => stdout.includes('true'), () => false), 10000);
  } catch (error) {
    stop();
    throw error;
  }
  return { env, stop: async () => stop() };
}

// Runs the walker (accessible.py) with `args` on the bus of `env` and resolves with its answer.
export async function walker(env, ...args) {
  const { stdout } = await run('/usr/bin/python3', [WALKER, ...args], { env, timeout: 20000 });
  return JSON.parse(stdout);
}

// Starts listening as a screen reader does; `heard()` resolves, `seconds` after the start, with
// the focus and text events in the order they came.
export async function listener(env, seconds) {
  const child = spawn('/usr/bin/python3', [WALKER, 'listen', String(seconds)], { env, stdio: ['ignore', 'pipe', 'inherit'] });
  let out = '';
  child.stdout.on('data', (c) => { out += c; });
  const ended = new Promise((resolve) => child.once('exit', resolve));
  await until('the listener', () => out.includes('listening\n'), 10000);
  return { heard: async () => { await ended; return JSON.parse(out.slice(out.indexOf('\n') + 1)); } };
}

// Every node of `tree`, depth first.
export function* nodes(tree) {
  if (!tree) return;
  yield tree;
  for (const child of tree.children) yield* nodes(child);
}

// Starts `bin` (startApp, without WebDriver) as a person's desktop session would, on its own
// display server and in its own home, with the accessibility bus; `env` adds to (or, given
// undefined, takes from) its environment. Resolves with the app (startApp's) and the walker's
// `env`; its `ended` resolves with { code, signal }, and `stop()` ends the app and the bus.
export async function startOnAccessibilityBus(bin, env = {}) {
  const display = await startDisplay();
  const home = await makeHome();
  const bus = await startAccessibilityBus({ ...homeEnv(home), ...display.env });
  const app = await startApp({ webdriver: false, bin, home, display, env: { ...bus.env, ...env } });
  return {
    ...app,
    env: bus.env,
    ended: app.ended.then(({ code, signal }) => ({ code, signal })),
    async stop() {
      app.kill();
      await bus.stop();
      await display.stop();
      await removeHome(home);
    },
  };
}
