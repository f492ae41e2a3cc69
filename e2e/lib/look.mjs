import { execFile } from 'node:child_process';
import { mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { promisify } from 'node:util';

const run = promisify(execFile);

// What a person sees of the page: colours, pixels of the window, the real pointer.

// The environment that makes GTK, and with it the web view, prefer a dark appearance.
export const DARK = { GTK_THEME: 'Adwaita:dark' };

// Waits until the page has painted its current state: a screenshot taken right after a change
// shows the frame before it.
export function settle(session) {
  return session.execute('return new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))');
}

export async function screenshot(session) {
  await settle(session);
  return session.screenshot();
}

// Width and height from a PNG's header.
export function pngSize(png) {
  return { width: png.readUInt32BE(16), height: png.readUInt32BE(20) };
}

// Writes a test artefact into VINTREL_ARTIFACTS (when set) and returns its path.
export async function keepArtifact(name, bytes) {
  const dir = process.env.VINTREL_ARTIFACTS;
  if (!dir) return null;
  await mkdir(dir, { recursive: true });
  const file = path.join(dir, name);
  await writeFile(file, bytes);
  return file;
}

// The ink inside `rect` (viewport pixels) of a screenshot: the colour at the rect's top-left
// corner counts as background; `ink` is the pixel that differs most from it, and `box` bounds
// every pixel that differs from it by at least half as much.
export function inkIn(session, png, rect) {
  return session.executeAsync(`
    const [b64, r, done] = arguments;
    const img = new Image();
    img.onerror = () => done({ error: 'screenshot did not decode' });
    img.onload = () => {
      const canvas = document.createElement('canvas');
      canvas.width = img.width;
      canvas.height = img.height;
      const g = canvas.getContext('2d');
      g.drawImage(img, 0, 0);
      const x0 = Math.round(r.x), y0 = Math.round(r.y);
      const w = Math.round(r.width), h = Math.round(r.height);
      const d = g.getImageData(x0, y0, w, h).data;
      const at = (i) => [d[i], d[i + 1], d[i + 2]];
      const background = at(0);
      const diff = (i) => Math.max(...at(i).map((v, k) => Math.abs(v - background[k])));
      let best = 0, ink = background;
      for (let i = 0; i < d.length; i += 4) if (diff(i) > best) { best = diff(i); ink = at(i); }
      const box = { left: Infinity, right: -Infinity, top: Infinity, bottom: -Infinity };
      for (let i = 0; i < d.length; i += 4) {
        if (best === 0 || diff(i) < best / 2) continue;
        const x = x0 + (i / 4) % w, y = y0 + Math.floor(i / 4 / w);
        box.left = Math.min(box.left, x); box.right = Math.max(box.right, x + 1);
        box.top = Math.min(box.top, y); box.bottom = Math.max(box.bottom, y + 1);
      }
      done({ background, ink, box });
    };
    img.src = 'data:image/png;base64,' + b64;
  `, png.toString('base64'), rect);
}

// [r, g, b, a] from a computed colour such as "rgb(1, 2, 3)" or "rgba(1, 2, 3, 0.5)".
export function parseColor(text) {
  const m = /^rgba?\(([^)]*)\)$/.exec(text.trim());
  if (!m) throw new Error(`not a computed colour: ${text}`);
  const [r, g, b, a = 1] = m[1].split(/[\s,/]+/).filter(Boolean).map(Number);
  return [r, g, b, a];
}

// `top` (with its alpha) laid over the opaque `bottom`.
export function over(top, bottom) {
  const a = top[3] ?? 1;
  return [0, 1, 2].map((k) => Math.round(top[k] * a + bottom[k] * (1 - a))).concat(1);
}

// The WCAG contrast ratio of two opaque colours, 1 to 21.
export function contrast(a, b) {
  const lum = ([r, g, b]) => {
    const lin = (v) => ((v /= 255) <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4);
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
  };
  const [hi, lo] = [lum(a), lum(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
}

// For each selector: the element's computed text colour and the background it stands on (the
// nearest background colour that is not transparent, among itself and its ancestors; white
// when there is none).
export function textColours(session, selectors) {
  return session.execute(`
    const background = (el) => {
      for (; el; el = el.parentElement) {
        const c = getComputedStyle(el).backgroundColor;
        const alpha = /^rgba\\(/.test(c) ? Number(c.split(',')[3].replace(')', '')) : 1;
        if (c !== 'transparent' && alpha > 0) return c;
      }
      return 'rgb(255, 255, 255)';
    };
    return arguments[0].map((sel) => {
      const el = document.querySelector(sel);
      return { sel, color: getComputedStyle(el).color, background: background(el) };
    });
  `, selectors);
}

// Moves the real pointer (through the X server) to a point of the page's viewport. The web view's
// place inside the window (below the menu bar) is measured once per app, from where a move lands.
const viewOffsets = new WeakMap();
export async function pointerTo(app, x, y) {
  const id = await app.windowId();
  if (!viewOffsets.has(app)) {
    await app.xdotool('mousemove', '--window', id, '1', '1');
    await app.session.execute(`window.__lastMove = null;
      addEventListener('mousemove', (e) => { window.__lastMove = [e.clientX, e.clientY]; });`);
    await settle(app.session);
    await app.xdotool('mousemove', '--window', id, '400', '300');
    const [cx, cy] = await app.session.waitFor('window.__lastMove');
    viewOffsets.set(app, [400 - cx, 300 - cy]);
  }
  const [dx, dy] = viewOffsets.get(app);
  await app.xdotool('mousemove', '--window', id, String(Math.round(x + dx)), String(Math.round(y + dy)));
}

// Moves the real pointer to the middle of the element, scrolled into view first.
export async function pointerToElement(app, css) {
  const r = await app.session.execute(`const el = document.querySelector(arguments[0]);
    el.scrollIntoView({ block: 'center' }); return el.getBoundingClientRect().toJSON();`, css);
  await pointerTo(app, r.x + r.width / 2, r.y + r.height / 2);
}

// A rectangle of the X screen as the X server shows it ({ x, y, width, height } in screen
// pixels), with what the WebDriver screenshot leaves out: popup menus, other windows. Returns
// the PNG and the same pixels as 8-bit grey values, row by row.
export async function screenGrab(app, { x, y, width, height }) {
  const env = { ...process.env, DISPLAY: app.display };
  const grab = (format) => run('import', ['-window', 'root', '-crop', `${width}x${height}+${x}+${y}`,
    '+repage', ...format], { env, encoding: 'buffer', maxBuffer: 64 << 20 });
  const [{ stdout: png }, { stdout: grey }] = await Promise.all([
    grab(['png:-']), grab(['-colorspace', 'Gray', '-depth', '8', 'gray:-'])]);
  return { png, grey };
}
