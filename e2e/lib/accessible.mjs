import { execFile, spawn } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

import { homeEnv, makeHome, removeHome } from './app.mjs';
import { until } from './wait.mjs';
import { startXvfb } from './xvfb.mjs';

const run = promisify(execFile);
const WALKER = fileURLToPath(new URL('./accessible.py', import.meta.url));

// Starts `command` in a process group of its own and resolves with what it writes on fd 3 up to
// the first newline; `stop()` ends the whole group, so whatever it started goes with it.
function startGroup(command, args, env) {
  return new Promise((resolve, reject) => {
    const child = spawn(command, args, { env, detached: true, stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    const stop = () => new Promise((done) => {
      if (child.exitCode !== null || child.signalCode !== null) return done();
      child.once('exit', () => done());
      try { process.kill(-child.pid, 'SIGKILL'); } catch { done(); }
    });
    let text = '';
    child.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) resolve({ line: text.split('\n')[0], stop });
    });
    child.once('error', reject);
    child.once('exit', (code) => reject(new Error(`${command} exited with ${code}`)));
  });
}

// A session bus of the test's own that starts no service: the desktop portals, where they are
// installed, would be started on it, and without a desktop session to serve they keep a GTK
// application waiting for their answers for half a minute.
async function sessionConfig() {
  const dir = await mkdtemp(path.join(tmpdir(), 'vintrel-bus-'));
  const file = path.join(dir, 'session.conf');
  await writeFile(file, `<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=${dir}</listen>
  <policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>
`);
  return { file, remove: () => rm(dir, { recursive: true, force: true }) };
}

// A private session bus with the accessibility bus on it, as a desktop session has them. The
// app and the walker both get `env`; `stop()` ends both buses and all they started.
export async function startAccessibilityBus(baseEnv) {
  const config = await sessionConfig();
  const session = await startGroup('dbus-daemon', [`--config-file=${config.file}`, '--nofork', '--print-address=3'], baseEnv);
  const env = { ...baseEnv, DBUS_SESSION_BUS_ADDRESS: session.line };
  delete env.NO_AT_BRIDGE;
  delete env.GTK_A11Y;
  // The launcher writes nothing on fd 3; it is there once it owns its name on the session bus.
  const launcher = spawn('/usr/libexec/at-spi-bus-launcher', ['--launch-immediately'],
    { env, detached: true, stdio: 'ignore' });
  const stopLauncher = () => { try { process.kill(-launcher.pid, 'SIGKILL'); } catch { /* gone */ } };
  try {
    await until('the accessibility bus', () => run('dbus-send', ['--session', '--print-reply',
      '--dest=org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus.NameHasOwner',
      'string:org.a11y.Bus'], { env }).then(({ stdout }) => stdout.includes('true'), () => false), 10000);
  } catch (error) {
    stopLauncher();
    await session.stop();
    await config.remove();
    throw error;
  }
  return {
    env,
    async stop() {
      stopLauncher();
      await session.stop();
      await config.remove();
    },
  };
}

// Runs the walker (accessible.py) with `args` on the bus of `env` and resolves with its answer.
export async function walker(env, ...args) {
  const { stdout } = await run('/usr/bin/python3', [WALKER, ...args], { env, timeout: 20000 });
  return JSON.parse(stdout);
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
