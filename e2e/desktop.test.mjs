// The app follows the desktop's colour scheme from its Settings portal, at the start and as it
// changes, unless the configuration fixes a theme; without a portal it stays light.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { after, before, describe, it } from 'node:test';

import { configHost, startApp } from './lib/app.mjs';
import { screenGrab } from './lib/look.mjs';
import './lib/session-bus.mjs';
import { until } from './lib/wait.mjs';

const PORTAL = new URL('./tools/settings-portal.py', import.meta.url).pathname;

// A Settings portal on the test's own session bus, answering with `scheme`; set(n) changes it.
async function startPortal(scheme, ...flags) {
  const child = spawn('/usr/bin/python3', [PORTAL, String(scheme), ...flags], { stdio: ['pipe', 'pipe', 'inherit'] });
  let out = '';
  child.stdout.on('data', (c) => { out += c; });
  await until('the portal on the bus', () => out.includes('ready'), 10000);
  return {
    async set(next) {
      const seen = out.length;
      child.stdin.write(`${next}\n`);
      await until('the change sent', () => out.slice(seen).includes('changed'), 5000);
    },
    async stop() {
      child.stdin.end();
      if (child.exitCode === null) await Promise.race([once(child, 'exit'), new Promise((r) => setTimeout(r, 2000))]);
      child.kill();
    },
  };
}

const prefersDark = (app) => app.session.execute(`return matchMedia('(prefers-color-scheme: dark)').matches`);
// The mean grey of the menu bar, a strip at the top of the window, as the X server shows it.
async function menuBarGrey(app) {
  const { grey } = await screenGrab(app, { x: 0, y: 0, width: 200, height: 10 });
  return grey.reduce((sum, v) => sum + v, 0) / grey.length;
}
const looks = async (app, dark) => (await prefersDark(app)) === dark && ((await menuBarGrey(app)) < 100) === dark;

for (const [portalKind, flags] of [['a portal', []], ['an older portal with only Read', ['--no-read-one']]]) {
  describe(`the desktop's colour scheme from ${portalKind}`, () => {
    let portal, app;
    before(async () => {
      portal = await startPortal(1, ...flags);
      app = await startApp();
    });
    after(async () => {
      await app?.close();
      await portal?.stop();
    });

    it('turns the menu bar and the page dark at the start, and follows each change', async () => {
      await until('dark at the start', () => looks(app, true), 10000);
      await portal.set(2);
      await until('light after prefer light', () => looks(app, false), 10000);
      await portal.set(1);
      await until('dark again', () => looks(app, true), 10000);
    });
  });
}

describe('a colour scheme the portal does not decide', () => {
  it('leaves a theme the configuration fixes as it is, whatever the portal prefers', async () => {
    const portal = await startPortal(1);
    try {
      const app = await startApp({ bin: configHost(), args: ['light'] });
      try {
        await new Promise((r) => setTimeout(r, 1000));  // the portal's answer would have come
        assert.equal(await looks(app, false), true);
      } finally {
        await app.close();
      }
    } finally {
      await portal.stop();
    }
  });

  it('counts a high-contrast inverse theme as dark, for the page too', async () => {
    const app = await startApp({ env: { GTK_THEME: 'HighContrastInverse' } });
    try {
      await until('the page dark', () => prefersDark(app), 10000);
    } finally {
      await app.close();
    }
  });
});

describe('the desktop without a Settings portal', () => {
  let app;
  before(async () => { app = await startApp(); });
  after(() => app?.close());

  it('keeps the light appearance', async () => {
    assert.equal(await prefersDark(app), false);
    assert.ok((await menuBarGrey(app)) > 150);
  });
});
