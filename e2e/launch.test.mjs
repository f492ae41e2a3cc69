import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { describe, it } from 'node:test';
import { promisify } from 'node:util';

import { launch } from './lib/app.mjs';
import { onWayland } from './lib/display.mjs';
import { TITLE_NAME } from './lib/facts.mjs';
import { descendants } from './lib/proc.mjs';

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
  const id = (await app.xdotool('search', '--sync', '--name', TITLE_NAME)).split('\n')[0];
  const leader = (await xprop('-id', id, 'WM_CLIENT_LEADER')).match(/window id # (\S+)/)?.[1] ?? id;
  return (await xprop('-id', leader, '_NET_STARTUP_ID')).match(/= "(.*)"$/m)?.[1];
}

describe('the activation token a launcher hands the app', () => {
  for (const variable of TOKENS) {
    it(`is taken from ${variable} and left to no child process`, async () => {
      const token = `vintrel-e2e-${process.pid}_TIME0`;
      const app = await launch({ own: true, env: { [variable]: token } });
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
