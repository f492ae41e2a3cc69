// Each setting of the application's configuration, changed on its own, as a person sees it in
// the window; settings the shell cannot honour stop the start.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { promisify } from 'node:util';
import path from 'node:path';
import { describe, it } from 'node:test';

import { configHost, makeHome, ORIGIN, startApp } from './lib/app.mjs';
import { settled } from './lib/calls.mjs';
import { needsX, onWayland } from './lib/display.mjs';
import { dragFiles, listenForDrops } from './lib/drop.mjs';
import { screenGrab } from './lib/look.mjs';
import { siteDir, siteFiles } from './lib/site.mjs';
import { pause, until } from './lib/wait.mjs';
import { TITLE_NAME } from './lib/facts.mjs';

// Each case is a configuration of the test build's config host (e2e/tools/config_host.cpp):
// the application's own with the one change the case is named for.
async function withCase(name, fn, options = {}) {
  const app = await startApp({ whoami: 'ana', ...options, bin: configHost(), args: [name] });
  try {
    return await fn(app);
  } finally {
    await app.close();
  }
}

async function windowId(app) {
  const found = await app.xdotool('search', '--onlyvisible', '--name', TITLE_NAME)
    .catch(() => '');
  return found.split('\n')[0];
}

async function windowSize(app) {
  const geometry = await app.xdotool('getwindowgeometry', await windowId(app));
  return geometry.match(/Geometry: (\d+)x(\d+)/).slice(1).map(Number);
}

const viewport = (app) => app.session.execute('return [innerWidth, innerHeight]');
const prefersDark = (app) =>
  app.session.execute(`return matchMedia('(prefers-color-scheme: dark)').matches`);
const greeting = (app) => app.session.execute(`return document.querySelector('h1').textContent`);

// The mean grey of the menu bar, a strip at the top of the window, as the X server shows it.
async function menuBarGrey(app) {
  const { grey } = await screenGrab(app, { x: 0, y: 0, width: 200, height: 10 });
  return grey.reduce((sum, v) => sum + v, 0) / grey.length;
}

// A home whose GTK settings prefer the dark appearance, as a desktop set to dark leaves them.
async function darkHome() {
  const home = await makeHome({ whoami: 'ana' });
  await mkdir(path.join(home.config, 'gtk-3.0'));
  await writeFile(path.join(home.config, 'gtk-3.0', 'settings.ini'),
    '[Settings]\ngtk-application-prefer-dark-theme=1\n');
  return home;
}

describe('window and page settings the shell honours, seen in the window', () => {
  it('limits: the page keeps between its minimum and maximum size however the window is resized', () =>
    withCase('limits', async (app) => {
      assert.deepEqual(await viewport(app), [800, 600]);
      const chrome = (await app.session.windowRect()).height - 600;  // menu bar, title bar
      const resize = (width, height) => app.session.setWindowRect({ width, height });
      await resize(2000, 1500);
      await app.session.waitFor('innerWidth === 900 && innerHeight === 700');
      await resize(100, 100);
      await app.session.waitFor('innerWidth === 500 && innerHeight === 400');
      await resize(850, 650 + chrome);
      await app.session.waitFor('innerWidth === 850 && innerHeight === 650');
      if (onWayland) return;
      // The X server itself resizes the window, as a window manager would: it snaps back.
      await app.xdotool('windowsize', await windowId(app), '2000', '1500');
      await app.session.waitFor('innerWidth === 900 && innerHeight === 700');
      await pause(300);  // and does not grow again afterwards
      assert.deepEqual(await windowSize(app), [900, 700 + chrome]);
    }));

  it('theme dark: the menu bar and the page are dark on a light desktop', () =>
    withCase('dark', async (app) => {
      assert.equal(await prefersDark(app), true);
      if (!onWayland) assert.ok(await menuBarGrey(app) < 100);
    }));

  it('theme light: the menu bar and the page are light on a dark desktop', async () => {
    const home = await darkHome();
    try {
      // The desktop's setting does reach the app when the configuration leaves the theme alone.
      await withCase('default', async (app) => assert.equal(await prefersDark(app), true), { home });
      await withCase('light', async (app) => {
        assert.equal(await prefersDark(app), false);
        if (!onWayland) assert.ok(await menuBarGrey(app) > 150);
      }, { home });
    } finally {
      await rm(home.root, { recursive: true, force: true });
    }
  });

  it('transparent: where the page paints nothing, neither the view nor the window does', { skip: needsX }, () =>
    withCase('transparent', async (app) => {
      await app.session.execute(`const style = document.createElement('style');
        style.textContent = '* { background: transparent !important; }';
        document.head.append(style);`);
      // No compositor runs under Xvfb: a pixel nothing paints shows black, where an opaque
      // view would paint white. The window shows the page's new frame a moment later.
      const black = async () => {
        const { grey } = await screenGrab(app, { x: 700, y: 500, width: 4, height: 4 });
        return grey.every((v) => v === 0);
      };
      assert.ok(await until('the page to be transparent', black));
    }));

  it('freeze_prototype: Object.prototype is frozen before the page runs, and the page works', () =>
    withCase('frozen', async (app) => {
      await settled(app.session);
      assert.equal(await greeting(app), 'Hello, ana!');
      assert.deepEqual(await app.session.execute(`'use strict';
        let threw = false;
        try { Object.prototype.__probe = 1; } catch { threw = true; }
        return [Object.isFrozen(Object.prototype), threw, ({}).__probe === undefined];`),
      [true, true, true]);
    }));

  // With the shell's drop target, the web view never sees a drop (see drop.test.mjs).
  it('file_drop_enabled off: a dropped file goes to the web view, not to the shell, and the page stays', { skip: needsX }, () =>
    withCase('no-file-drop', async (app) => {
      const dir = await mkdtemp(path.join(tmpdir(), 'vintrel-drop-'));
      try {
        const file = path.join(dir, 'weather.txt');
        await writeFile(file, 'not a page\n');
        await settled(app.session);
        await listenForDrops(app.session);
        await app.session.execute(`window.pageDrops = [];
          addEventListener('dragover', (e) => e.preventDefault());
          addEventListener('drop', (e) => window.pageDrops.push([...e.dataTransfer.types]));`);
        await dragFiles(app, [file], [400, 300]);
        await app.session.waitFor('window.pageDrops.length > 0');
        await pause(300);
        const [pageDrops, shellDrops] = await app.session.execute('return [window.pageDrops, window.drops]');
        assert.equal(pageDrops.length, 1);
        assert.ok(pageDrops[0].includes('text/uri-list'), JSON.stringify(pageDrops));
        assert.deepEqual(shellDrops, []);
        assert.equal(await app.session.url(), `${ORIGIN}/index.html`);
      } finally {
        await rm(dir, { recursive: true, force: true });
      }
    }));

  it('user_agent: the page sees the configured text', () =>
    withCase('user-agent', async (app) => {
      assert.equal(await app.session.execute('return navigator.userAgent'), 'VintrelProbe/1.0');
    }));

  it('visible off: the window is never shown, though its page loads', { skip: needsX }, () =>
    withCase('hidden', async (app) => {
      assert.equal(await app.session.execute('return document.readyState'), 'complete');
      await pause(300);
      assert.equal(await windowId(app), '');
    }));
});

// What the policy's script-src gains: the hash of every script file of the site and of every
// inline script of the document.
async function hashSources(document) {
  const sha = (bytes) => `'sha256-${createHash('sha256').update(bytes).digest('base64')}'`;
  const scripts = (await siteFiles()).filter((f) => f.key.endsWith('.js'));
  const files = await Promise.all(scripts.map((f) => readFile(path.join(siteDir(), f.key))));
  const html = await readFile(path.join(siteDir(), document), 'utf8');
  const inline = [...html.matchAll(/<script(?![^>]*\ssrc=)[^>]*>([\s\S]*?)<\/script>/g)].map((m) => m[1]);
  return [...files.map(sha), ...inline.map((text) => sha(Buffer.from(text)))];
}

const POLICY = "default-src 'self'; img-src 'self' data:";

function headersOf(app, urls) {
  return app.session.executeAsync(`const [urls, done] = arguments;
    Promise.all(urls.map((u) => fetch(u).then((r) => r.headers.get('content-security-policy'))))
      .then(done, (e) => done(String(e)));`, urls);
}

describe('a content security policy', () => {
  it('goes out with every document, with the hashes of its scripts, and the page runs under it', () =>
    withCase('csp', async (app) => {
      await settled(app.session);
      assert.equal(await greeting(app), 'Hello, ana!');

      const [index, fallback, notFound, script] = await headersOf(app,
        ['/index.html', '/weather', '/404.html', '/_next/static/chunks/polyfills-78c92fac7aa8fdd8.js']);
      const [base, scriptSrc] = index.split('; script-src ');
      assert.equal(base, POLICY);
      assert.deepEqual(scriptSrc.split(' ').sort(), ["'self'", ...(await hashSources('index.html'))].sort());
      assert.ok(scriptSrc.split(' ').length > 14, 'the inline scripts are hashed too');
      assert.equal(fallback, index);
      assert.deepEqual(notFound.split('; script-src ')[1].split(' ').sort(),
        ["'self'", ...(await hashSources('404.html'))].sort());
      assert.equal(script, null);

      // The policy holds: the page may not turn text into code.
      assert.equal(await app.session.execute(`try { eval('1'); return 'ran'; } catch (e) { return e.name; }`),
        'EvalError');
    }));

  it('goes out unchanged when changing it is turned off, and then the inline scripts do not run', () =>
    withCase('csp-unmodified', async (app) => {
      const [index] = await headersOf(app, ['/index.html']);
      assert.equal(index, POLICY);
      // The page kit's inline scripts, which queue its data on self.__next_f while the document
      // parses, are refused, so the kit never takes the page over and nothing fills the greeting.
      await pause(1000);
      assert.equal(await app.session.execute('return self.__next_f?.length ?? 0'), 0);
      assert.equal(await greeting(app), 'Hello, !');
    }));
});

// Runs the config host with a case that it must refuse; resolves with its status and output.
async function refusedStart(name) {
  const app = await startApp({ webdriver: false, bin: configHost(), args: [name] });
  const timer = setTimeout(() => app.kill('SIGTERM'), 20000);
  try {
    const { code, stderr } = await app.ended;
    return { status: code, stdout: app.stdout(), stderr };
  } finally {
    clearTimeout(timer);
    await app.close();
  }
}

// The window's X11 properties that say how the window manager is to treat it.
async function netWmState(app) {
  const { stdout } = await promisify(execFile)('xprop', ['-id', await windowId(app), '_NET_WM_STATE'],
    { env: { ...process.env, DISPLAY: app.display } });
  return stdout;
}

async function windowPosition(app) {
  const geometry = await app.xdotool('getwindowgeometry', await windowId(app));
  return geometry.match(/Position: (-?\d+),(-?\d+)/).slice(1).map(Number);
}

describe('window settings only X11 honours, seen on the X server', { skip: onWayland }, () => {
  it('position: the window opens where it is placed', () =>
    withCase('position', async (app) => assert.deepEqual(await windowPosition(app), [10, 20])));

  it('center: the window opens in the middle of the screen', () =>
    withCase('center', async (app) => {
      const [width, height] = await windowSize(app);
      const [x, y] = await windowPosition(app);
      assert.deepEqual([x, y], [Math.floor((1280 - width) / 2), Math.floor((1024 - height) / 2)]);
    }));

  it('focus off: the window opens without the keyboard focus', () =>
    withCase('unfocused', async (app) => {
      await pause(300);
      const focused = await app.xdotool('getwindowfocus').catch(() => '');
      assert.notEqual(focused, await windowId(app));
    }));

  it('always_on_top and skip_taskbar: the window manager is asked to keep it above and off the taskbar', async () => {
    await withCase('always-on-top', async (app) => assert.match(await netWmState(app), /_NET_WM_STATE_ABOVE/));
    await withCase('skip-taskbar', async (app) => assert.match(await netWmState(app), /_NET_WM_STATE_SKIP_TASKBAR/));
    await withCase('default', async (app) =>
      assert.doesNotMatch(await netWmState(app), /_NET_WM_STATE_ABOVE|_NET_WM_STATE_SKIP_TASKBAR/));
  });
});

describe('settings the shell cannot honour stop the start', () => {
  // Where a window is placed and how it takes the focus is the compositor's alone on Wayland.
  const x11Only = [
    ['position', ['windows[0].x', 'windows[0].y']],
    ['center', ['windows[0].center']],
    ['unfocused', ['windows[0].focus']],
    ['always-on-top', ['windows[0].always_on_top']],
    ['skip-taskbar', ['windows[0].skip_taskbar']],
  ];
  const cases = [
    ...(onWayland ? x11Only : []),
    ['tray', ['tray']],
    ['updater', ['updater.active', 'updater.endpoints']],
    ['allowlist-fs', ['allowlist.fs']],
  ];
  for (const [name, settings] of cases) {
    it(`${name}: status 101 and one line naming ${settings.join(' and ')}`, async () => {
      const { status, stdout, stderr } = await refusedStart(name);
      assert.equal(status, 101);
      assert.equal(stdout, '');
      // On Weston's headless backend, without a keyboard or a desktop session, GTK itself warns as
      // it starts (no keyboard, no settings portal); the app's own output is the one line.
      const gdk = /^\(vintrel-config-host:\d+\): Gdk-/;
      const lines = stderr.split('\n').filter((l) => l && !(onWayland && gdk.test(l)));
      assert.equal(lines.length, 1, stderr);
      assert.match(lines[0], /^error while running the vintrel application: .* \(at .+:\d+:\d+\)$/);
      // "…: NAME (reason); NAME (reason) (at file:line:column)"
      const named = lines[0].split('cannot honour: ')[1].split('; ').map((s) => s.split(' (')[0]);
      assert.deepEqual(named, settings);
    });
  }
});
