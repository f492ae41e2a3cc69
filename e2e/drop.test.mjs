// The real pointer in the window: files dropped on the page reach the page, and the context
// menu offers only what can be done where the person right-clicks.
import assert from 'node:assert/strict';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';

import { ORIGIN, startApp } from './lib/app.mjs';
import { settled } from './lib/calls.mjs';
import { dragFiles, listenForDrops } from './lib/drop.mjs';
import { keepArtifact, pointerTo, pointerToElement, screenGrab } from './lib/look.mjs';
import { pause, until } from './lib/wait.mjs';

const PAGE = `${ORIGIN}/index.html`;

async function geometry(app, id) {
  const shell = await app.xdotool('getwindowgeometry', '--shell', id);
  const g = Object.fromEntries(shell.split('\n').map((line) => line.split('=')));
  return { x: Number(g.X), y: Number(g.Y), width: Number(g.WIDTH), height: Number(g.HEIGHT) };
}

// The popup window GTK maps for a menu of the app (a window of the app's own name, on the
// screen: GTK also keeps a small one of that name off it), if one is shown; `within` ms are
// given for it to appear.
async function shownMenu(app, within) {
  const find = async () => {
    const ids = (await app.xdotool('search', '--onlyvisible', '--name', '^vintrel$').catch(() => ''))
      .split('\n').filter(Boolean);
    for (const id of ids) {
      const g = await geometry(app, id);
      if (g.x + g.width > 0 && g.y + g.height > 0) return id;
    }
    return null;
  };
  return until('a menu', find, within).catch(() => null);
}

// The number of lines of text in a menu's pixels: bands of rows with dark ink on the menu's
// light face. Each row is looked at only between its outermost light pixels, which leaves out
// the frame and the rounded corners; separators are a pixel or two high and do not count.
function textLines({ grey }, { width, height }) {
  const inked = [];
  for (let y = 0; y < height; y++) {
    const row = grey.subarray(y * width, (y + 1) * width);
    const first = row.findIndex((v) => v > 240);
    const last = row.findLastIndex((v) => v > 240);
    let ink = false;
    for (let x = first + 2; first >= 0 && x < last - 1; x++) if (row[x] < 180) ink = true;
    inked.push(ink);
  }
  let lines = 0;
  for (let y = 0, run = 0; y <= height; y++) {
    if (y < height && inked[y]) run++;
    else {
      if (run >= 4) lines++;
      run = 0;
    }
  }
  return lines;
}

describe('the window with the real pointer', () => {
  let app;
  let dir;
  before(async () => {
    dir = await mkdtemp(path.join(tmpdir(), 'vintrel-drop-'));
    app = await startApp();
    await settled(app.session);
    await listenForDrops(app.session);
  });
  after(async () => {
    await app?.close();
    if (dir) await rm(dir, { recursive: true, force: true });
  });

  describe('files dropped on the page', () => {
    const cases = [
      ['one file', ['weather.txt']],
      // File names become URIs on the way; they must come back as the same paths.
      ['two files, one with a space and non-ASCII letters', ['a.txt', 'Wetter März 25%.txt']],
    ];
    for (const [name, files] of cases) {
      it(`${name}: go to the page's listener, and the page stays`, async () => {
        const paths = files.map((f) => path.join(dir, f));
        for (const p of paths) await writeFile(p, 'not a page\n');
        await app.session.execute('window.drops = []');
        await dragFiles(app, paths, [400, 300]);
        await app.session.waitFor('window.drops.length > 0');
        await pause(300);  // time for a second delivery, if there were one
        assert.equal(await app.session.url(), PAGE);
        assert.deepEqual((await app.session.execute('return window.drops')).map((d) => [d.event, d.payload]),
          [['shell://file-drop', { paths }]]);
      });
    }
  });

  describe('the context menu', () => {
    // Right-clicks the element with the real pointer; resolves with the menu's window id, or null
    // when no menu shows. The pointer comes from elsewhere, so that the view sees it enter anew
    // after a menu that had it has closed.
    async function openMenu(css) {
      await app.focusWindow();
      await pointerTo(app, 5, 5);
      await pointerToElement(app, css);
      await app.xdotool('click', '3');
      return shownMenu(app, 1500);
    }

    // Right-clicks the element with the real pointer and returns the menu that GTK shows (null
    // when none), with its pixels and its number of lines, after a screenshot of it is kept.
    // The menu is closed again before this returns.
    async function rightClick(css, name) {
      const [width, height] = (await app.xdotool('getdisplaygeometry')).split(' ').map(Number);
      const before = await screenGrab(app, { x: 0, y: 0, width, height });
      const id = await openMenu(css);
      if (!id) return null;
      // GTK maps the menu's window before it paints it: wait for its pixels.
      const menu = await geometry(app, id);
      const pixels = await until('the menu to be painted', async () => {
        const now = await screenGrab(app, menu);
        let changed = 0;
        for (let y = 0; y < menu.height; y++) {
          for (let x = 0; x < menu.width; x++) {
            if (now.grey[y * menu.width + x] !== before.grey[(menu.y + y) * width + menu.x + x]) changed++;
          }
        }
        return changed > 0.03 * menu.width * menu.height && now;
      });
      await keepArtifact(`context-menu-${name}.png`, pixels.png);
      await app.xdotool('key', 'Escape');
      await until('the menu to close', async () => !(await shownMenu(app, 0)));
      return { ...menu, lines: textLines(pixels, menu) };
    }

    it('offers the editing entries in the city field, and they work there', async () => {
      // Typed first: without a window manager, the window does not get the keyboard back
      // from a menu that has closed.
      await app.focusWindow();
      await pointerToElement(app, 'input');
      await app.xdotool('click', '1');
      await app.xdotool('type', 'Oslo');
      await app.session.waitFor(`document.querySelector('input').value === 'Oslo'`);
      await app.session.execute(`document.querySelector('input').select()`);

      const menu = await rightClick('input', 'field');
      assert.ok(menu, 'no menu in the city field');
      // Cut, Copy, Paste, Delete, Select All, Insert Emoji, Insert Unicode Control Character.
      assert.equal(menu.lines, 7);
      assert.equal(await app.session.url(), PAGE);

      // Cut, chosen by its mnemonic, takes the selected text out of the field.
      assert.ok(await openMenu('input'));
      await app.xdotool('key', 't');
      await until('the menu to close', async () => !(await shownMenu(app, 0)));
      await app.session.waitFor(`document.querySelector('input').value === ''`);
      assert.equal(await app.session.url(), PAGE);
    });

    // On a text there is nothing to edit or copy, so no menu at all (the web view's own would
    // offer Back, Forward and Reload). A link or an image keeps only its copying entries, not
    // opening or downloading it.
    const cases = [
      ['a text of the page', 'h1', 'text', 0],
      ['a link out of the app', '#vintrel-link', 'link', 1],
      ['an image', '#vintrel-image', 'image', 2],
    ];
    for (const [name, css, file, lines] of cases) {
      it(`on ${name} offers ${lines === 0 ? 'nothing' : `only ${lines} copying entr${lines === 1 ? 'y' : 'ies'}`}`, async () => {
        await app.session.execute(`if (!document.getElementById('vintrel-link')) {
          const a = document.createElement('a');
          a.id = 'vintrel-link'; a.href = 'https://example.invalid/'; a.textContent = 'elsewhere';
          const img = document.createElement('img');
          img.id = 'vintrel-image'; img.src = '/vercel.svg'; img.width = 120; img.height = 40;
          for (const [el, top] of [[a, 10], [img, 60]]) {
            el.style.cssText = 'position: fixed; left: 10px; font-size: 24px; top: ' + top + 'px';
            document.body.append(el);
          }
        }`);
        await app.session.waitFor(`document.getElementById('vintrel-image').complete`);
        const menu = await rightClick(css, file);
        assert.equal(menu?.lines ?? 0, lines, JSON.stringify(menu));
        assert.equal(await app.session.url(), PAGE);
      });
    }
  });
});
