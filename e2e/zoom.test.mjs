// Ctrl+plus, Ctrl+minus and Ctrl+0 zoom the page, and the page follows the desktop's text
// scaling.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { describe, it } from 'node:test';

import { startApp } from './lib/app.mjs';
import { needsX } from './lib/display.mjs';
import { pause, until } from './lib/wait.mjs';

const width = (app) => app.session.execute('return innerWidth');

// Presses `keys` one after another in the window, as a person does.
async function press(app, ...keys) {
  for (const key of keys) {
    await app.focusWindow();
    await app.xdotool('key', key);
    await pause(100);
  }
}

// The page's width in CSS pixels at a zoom level: the window stays 800 pixels wide.
const at = (level) => Math.floor(800 / level + 1e-9);

describe('zoom and text size', { skip: needsX }, () => {
  it('Ctrl+plus, Ctrl+minus and Ctrl+0 zoom the page in steps, from 50 % to 300 %', async () => {
    const app = await startApp();
    try {
      assert.equal(await width(app), 800);
      const cases = [
        [['ctrl+plus'], 1.1],
        [['ctrl+plus', 'ctrl+equal'], 1.5],  // Ctrl+= where plus needs Shift
        [['ctrl+minus', 'ctrl+minus', 'ctrl+minus', 'ctrl+minus'], 0.9],
        [['ctrl+0'], 1],
        [Array(20).fill('ctrl+plus'), 3],
        [Array(30).fill('ctrl+minus'), 0.5],
        [['ctrl+0'], 1],
      ];
      for (const [keys, level] of cases) {
        await press(app, ...keys);
        await until(`${keys.join(' ')} to zoom to ${level}`, async () => (await width(app)) === at(level));
      }
    } finally {
      await app.close();
    }
  });

  it('the page follows the desktop text scaling, at start and when it changes', async () => {
    const dir = await mkdtemp(path.join(tmpdir(), 'vintrel-xsettings-'));
    const config = path.join(dir, 'xsettingsd.conf');
    const scale = (factor) => writeFile(config, `Xft/DPI ${Math.round(96 * 1024 * factor)}\n`);
    try {
      const scaled = await startApp({ env: { GDK_DPI_SCALE: '1.25' } });
      try {
        assert.equal(await width(scaled), at(1.25));
      } finally {
        await scaled.close();
      }
      await scale(1);
      // The display's settings daemon, as a desktop session runs one; it must own the display's
      // settings before the app starts.
      let daemon;
      const app = await startApp({
        beforeStart: async (display) => {
          daemon = spawn('xsettingsd', ['-c', config], { env: { ...process.env, DISPLAY: display }, stdio: 'ignore' });
          await pause(300);
        },
      });
      try {
        assert.equal(await width(app), 800);
        await scale(1.5);
        daemon.kill('SIGHUP');  // reload, as a desktop does when the scaling factor changes
        await until('the page to follow the new scaling', async () => (await width(app)) === at(1.5));
        await press(app, 'ctrl+plus');  // zoom goes on top of it
        await until('the zoom on top of it', async () => (await width(app)) === at(1.5 * 1.1));
      } finally {
        daemon?.kill();
        await app.close();
      }
    } finally {
      await rm(dir, { recursive: true, force: true });
    }
  });
});
