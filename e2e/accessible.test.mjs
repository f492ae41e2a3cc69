// What a screen reader meets, read through the accessibility bus: the focus in the page on open
// and after "Set location", the named web view, the live regions and the weather announced as
// it arrives, the first menu's mnemonic, and the About and shortcuts windows.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { TITLE, VERSION } from './lib/facts.mjs';
import { listener, nodes, startOnAccessibilityBus, walker } from './lib/accessible.mjs';
import { keepArtifact } from './lib/look.mjs';
import { startWeatherServer } from './lib/weather-server.mjs';
import { until } from './lib/wait.mjs';

const FIGURES = ["It's 10", 'Feels like: -3.5', 'Humidity: 64%', 'Wind speed: 4.12m/s'];

const named = (tree, role, name) =>
  [...nodes(tree)].find((n) => n.role === role && (name instanceof RegExp ? name.test(n.name) : n.name === name));
// What a screen reader reads out: each node's name and its text.
const spoken = (tree) => [...nodes(tree)].flatMap((n) => [n.name, n.text])
  .filter(Boolean).map((t) => t.replace(/\s+/g, ' ').trim());

// The release build, as a person runs it, in a desktop session with the accessibility bus: a
// screen reader reaches the page through the window.
describe('the window through the accessibility bus', () => {
  let server, app;
  const tree = () => walker(app.env, 'tree', TITLE);
  // While the page loads, the walker can meet an object that is already gone: it looks again.
  const treeWith = (what, test) => until(what, async () => {
    const t = await tree().catch(() => null);
    return t && test(t) ? t : null;
  }, 20000);

  // Whether the innermost focused node is the page's main landmark, in its document: the engine
  // also marks the frames and the document around a focused node as focused.
  const onThePage = () => walker(app.env, 'focused', TITLE).then((paths) => {
    const roles = (paths?.at(-1) ?? []).map((n) => n.role);
    return roles.includes('document web') && roles.at(-1) === 'landmark';
  }, () => false);

  before(async () => {
    server = await startWeatherServer();
    app = await startOnAccessibilityBus(process.env.VINTREL_PLAIN_BIN);
  });
  after(async () => {
    await app?.stop();
    await server?.stop();
  });

  it('reads the greeting with the login name, the figures, the city field and the button', async () => {
    const page = await treeWith('the page in the tree', (t) => named(t, 'heading', /Hello, ana/));
    assert.ok(named(page, 'frame', TITLE));
    assert.match(named(page, 'heading', /Hello/).name, /^Hello, ana ?!$/);
    assert.ok(named(page, 'entry', 'Your city'), 'the city field');
    assert.ok(named(page, 'push button', 'Set location'), 'the button');
    const text = spoken(page);
    for (const figure of ["It's", 'Feels like:', 'Humidity: %', 'Wind speed: m/s']) {
      assert.ok(text.some((t) => t.replace(/ /g, '') === figure.replace(/ /g, '')), `${figure} in ${JSON.stringify(text)}`);
    }
  });

  // A screen reader starts on the page, as in a browser, not on the window's frame.
  it('puts the keyboard focus on the page once it has loaded', async () => {
    await until('the focus in the document', onThePage, 20000);
  });

  it('names the web view for its window, so no unnamed stop is left above the page', async () => {
    const t = await treeWith('the page in the tree', (found) => named(found, 'document web', /./));
    // The nodes from the frame down to the page's document.
    const above = (node) => {
      if (node.role === 'document web') return [node];
      for (const child of node.children) {
        const found = above(child);
        if (found) return [node, ...found];
      }
      return null;
    };
    const path = above(named(t, 'frame', TITLE)).map((n) => [n.role, n.name]);
    assert.ok(path.some(([role, name]) => role === 'filler' && name === TITLE), JSON.stringify(path));
  });

  it('makes the greeting and the four boxes polite live regions, the markup left as it is', async () => {
    const page = await treeWith('the live regions', (t) => [...nodes(t)].filter((n) => n.live === 'polite').length >= 5);
    const live = [...nodes(page)].filter((n) => n.live === 'polite').map((n) => (n.text ?? n.name).replace(/\s+/g, ' ').trim());
    assert.equal(live.length, 5, JSON.stringify(live));
    for (const region of [/^Hello/, /^It's/, /^Feels like:/, /^Humidity:/, /^Wind speed:/]) {
      assert.ok(live.some((t) => region.test(t)), `${region} in ${JSON.stringify(live)}`);
    }
  });

  // The web view's entries offer no editable text to assistive technology: a screen reader's
  // user moves the focus to the field through it and types, as anyone does.
  it('sets a city through the entry and the button, and reads the weather that comes', async () => {
    assert.equal(await walker(app.env, 'focus', TITLE, 'entry', 'Your city'), true);
    await app.focusWindow();
    await app.xdotool('type', 'Oslo');
    await treeWith('the city in the field', (t) => spoken(t).includes('Oslo'));
    // The answer waits until the reloaded page is there, so that every value comes after it.
    server.hold();
    const ears = await listener(app.env, 12);
    assert.equal(await walker(app.env, 'press', TITLE, 'push button', 'Set location'), true);
    await until('the weather request', () => server.requests.some((r) => r.params.some(([k, v]) => k === 'q' && v === 'Oslo')), 10000);
    await until('the focus back in the reloaded document', onThePage, 10000);
    server.release();
    const page = await treeWith('the weather in the tree', (t) => spoken(t).includes(FIGURES[0]));
    const text = spoken(page);
    for (const figure of FIGURES) assert.ok(text.includes(figure), `${figure} in ${JSON.stringify(text)}`);
    const heard = await ears.heard();
    // What a listener heard from the press to the weather, kept for reading.
    await keepArtifact('heard-after-set-location.json', JSON.stringify(heard, null, 1));
    const said = heard.filter((e) => e.type === 'object:announcement').map((e) => e.text);
    assert.deepEqual(said.filter((t) => FIGURES.includes(t)), FIGURES, JSON.stringify(heard));
  });

  it('gives the first menu a mnemonic, and opens About and the keyboard shortcuts from it', async () => {
    const t = await treeWith('the menu bar', (found) => named(found, 'menu bar', ''));
    const first = named(t, 'menu bar', '').children[0];
    assert.equal(first.name, 'vintrel');
    assert.match(first.keys ?? '', /<Alt>i/i, JSON.stringify(first));
    assert.match(named(t, 'menu item', 'Keyboard Shortcuts').keys ?? '', /<(Primary|Control)>question$/);
    assert.equal(await walker(app.env, 'press', TITLE, 'menu item', 'About Vintrel'), true);
    const about = await treeWith('the about window', (found) => named(found, 'dialog', `About ${TITLE}`));
    const shown = spoken(named(about, 'dialog', `About ${TITLE}`));
    assert.ok(shown.includes(VERSION), JSON.stringify(shown));
    assert.equal(await walker(app.env, 'press', TITLE, 'toggle button', 'Credits'), true);
    await treeWith('the weather service credited', (found) =>
      spoken(named(found, 'dialog', `About ${TITLE}`)).some((text) => /OpenWeatherMap/.test(text)));
    assert.equal(await walker(app.env, 'press', TITLE, 'menu item', 'Keyboard Shortcuts'), true);
    const keys = await treeWith('the shortcuts window', (found) => named(found, 'frame', 'Keyboard Shortcuts'));
    const listed = spoken(named(keys, 'frame', 'Keyboard Shortcuts'));
    for (const entry of ['Quit', 'Paste', 'Zoom In', 'About Vintrel']) assert.ok(listed.includes(entry), JSON.stringify(listed));
  });

  it('reaches the menu bar, and Quit from it ends the app', async () => {
    const t = await treeWith('the menu bar', (found) => named(found, 'menu bar', ''));
    const bar = named(t, 'menu bar', '');
    assert.ok(bar, 'a menu bar');
    const menus = bar.children.map((m) => m.name);
    for (const menu of ['Edit', 'View', 'Window']) assert.ok(menus.includes(menu), JSON.stringify(menus));
    const items = [...nodes(bar)].filter((n) => n.role === 'menu item').map((n) => n.name);
    for (const item of ['Quit', 'Paste', 'Zoom In', 'Close']) assert.ok(items.includes(item), JSON.stringify(items));
    assert.equal(await walker(app.env, 'press', TITLE, 'menu item', 'Quit'), true);
    assert.deepEqual(await app.ended, { code: 0, signal: null });
  });
});
