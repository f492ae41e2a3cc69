// Started from a desktop launcher: the launcher's activation token reaches the window and no
// child process, and a launcher that asks the session bus gets the app started.
import assert from 'node:assert/strict';
import { execFile, spawn } from 'node:child_process';
import { mkdir, readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { describe, it } from 'node:test';
import { promisify } from 'node:util';

import { focusWindowOn, homeEnv, makeHome, removeHome, startApp, xdotoolOn } from './lib/app.mjs';
import { onWayland, startDisplay } from './lib/display.mjs';
import { IDENTIFIER } from './lib/facts.mjs';
import { descendants } from './lib/proc.mjs';
import { busConfig } from './lib/session-bus.mjs';
import { until } from './lib/wait.mjs';

const run = promisify(execFile);
// Where launchers put the token: the startup notification id (X11, and Wayland launchers of
// this GLib), and the xdg-activation token of newer Wayland launchers.
const TOKENS = ['DESKTOP_STARTUP_ID', 'XDG_ACTIVATION_TOKEN'];

async function environment(pid) {
  const text = await readFile(`/proc/${pid}/environ`, 'utf8').catch(() => '');
  return new Map(text.split('\0').filter(Boolean).map((line) => {
    const eq = line.indexOf('=');
    return [line.slice(0, eq), line.slice(eq + 1)];
  }));
}

// The startup id on the window's client leader, by which the launcher's feedback ends (X11).
async function startupId(app) {
  const xprop = (...args) =>
    run('xprop', args, { env: { ...process.env, DISPLAY: app.display } }).then((r) => r.stdout);
  const id = await app.windowId();
  const leader = (await xprop('-id', id, 'WM_CLIENT_LEADER')).match(/window id # (\S+)/)?.[1] ?? id;
  return (await xprop('-id', leader, '_NET_STARTUP_ID')).match(/= "(.*)"$/m)?.[1];
}

describe('the activation token a launcher hands the app', () => {
  for (const variable of TOKENS) {
    it(`is taken from ${variable} and left to no child process`, async () => {
      const token = `vintrel-e2e-${process.pid}_TIME0`;
      const app = await startApp({ own: true, env: { [variable]: token } });
      try {
        if (!onWayland) assert.equal(await startupId(app), token);
        const children = descendants(app.app.pid);
        assert.ok(children.some(({ comm }) => comm.startsWith('WebKitWebProces')), JSON.stringify(children));
        for (const { pid, comm } of children) {
          const env = await environment(pid);
          for (const name of TOKENS) assert.equal(env.get(name), undefined, `${comm} (${pid}) has ${name}`);
        }
      } finally {
        await app.close();
      }
    });
  }
});

// A launcher that starts the entry through the bus (DBusActivatable) asks the session bus to
// activate the application by its identifier; the bus starts it from its service file.
describe('a launcher that starts the app through the session bus', { skip: (onWayland || !process.env.VINTREL_PLAIN_BIN) && 'X11 and the release build' }, () => {
  it('has the bus start it by its identifier, and its window opens', async () => {
    const home = await makeHome();
    const display = await startDisplay();
    const dir = path.join(home.root, 'bus');
    await mkdir(path.join(dir, 'services'), { recursive: true });
    const address = `unix:path=${path.join(dir, 'socket')}`;
    await writeFile(path.join(dir, 'session.conf'), busConfig(dir, address));
    // The installed service file, but for where the executable is.
    await writeFile(path.join(dir, 'services', `${IDENTIFIER}.service`),
      `[D-BUS Service]\nName=${IDENTIFIER}\nExec=${process.env.VINTREL_PLAIN_BIN}\n`);
    // The bus hands what it starts its own environment, as a desktop session's bus does.
    const env = { ...homeEnv(home), ...display.env, DBUS_SESSION_BUS_ADDRESS: address };
    const bus = spawn('dbus-daemon', [`--config-file=${path.join(dir, 'session.conf')}`, '--nofork'],
      { env, stdio: 'ignore' });
    const gdbus = (...args) => run('gdbus', ['call', '--session', ...args], { env }).then((r) => r.stdout);
    let started;
    try {
      await until('the bus', () => gdbus('--dest', 'org.freedesktop.DBus', '--object-path', '/org/freedesktop/DBus',
        '--method', 'org.freedesktop.DBus.GetId').then(() => true, () => false));
      await gdbus('--dest', IDENTIFIER, '--object-path', `/${IDENTIFIER.replaceAll('.', '/')}`,
        '--method', 'org.freedesktop.Application.Activate', '{}');
      started = Number((await gdbus('--dest', 'org.freedesktop.DBus', '--object-path', '/org/freedesktop/DBus',
        '--method', 'org.freedesktop.DBus.GetConnectionUnixProcessID', IDENTIFIER)).match(/\d+/)[0]);
      const id = await focusWindowOn(display.display);
      assert.ok(id);
      await xdotoolOn(display.display, 'key', 'ctrl+q');
      await until('the app to end', () => !descendants(bus.pid).some(({ pid }) => pid === started), 10000);
    } finally {
      if (started) try { process.kill(started, 'SIGKILL'); } catch { /* ended */ }
      bus.kill('SIGKILL');
      await display.stop();
      await removeHome(home);
    }
  });
});
