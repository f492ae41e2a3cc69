import { execFile, spawn } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

import { homeEnv, makeHome, removeHome } from './app.mjs';
import { sessionBus } from './session-bus.mjs';
import { until } from './wait.mjs';
import { startXvfb } from './xvfb.mjs';

const run = promisify(execFile);
const WALKER = fileURLToPath(new URL('./accessible.py', import.meta.url));

// The accessibility bus on the test process's own session bus, as a desktop session has it.
// The app and the walker both get `env`; `stop()` ends the accessibility bus and all it started.
export async function startAccessibilityBus(baseEnv) {
  const env = { ...baseEnv, DBUS_SESSION_BUS_ADDRESS: sessionBus.address };
  delete env.NO_AT_BRIDGE;
  delete env.GTK_A11Y;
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

// Starts `bin` as a person's desktop session would, on its own X server and in its own home,
// with the accessibility bus; `env` adds to (or, given undefined, takes from) its environment.
// Resolves with { env (the walker's), child, stderr(), ended (its { code, signal }), stop() }.
export async function startOnAccessibilityBus(bin, env = {}) {
  const x = await startXvfb();
  const home = await makeHome();
  const bus = await startAccessibilityBus({ ...homeEnv(home), DISPLAY: x.display });
  const appEnv = { ...bus.env, ...env };
  for (const [name, value] of Object.entries(appEnv)) if (value === undefined) delete appEnv[name];
  const child = spawn(bin, [], { env: appEnv, stdio: ['ignore', 'ignore', 'pipe'] });
  let stderr = '';
  child.stderr.on('data', (c) => { stderr += c; });
  return {
    env: bus.env,
    child,
    stderr: () => stderr,
    ended: new Promise((r) => child.once('exit', (code, signal) => r({ code, signal }))),
    async stop() {
      if (child.exitCode === null && child.signalCode === null) child.kill('SIGKILL');
      await bus.stop();
      await x.stop();
      await removeHome(home);
    },
  };
}
