// The page as a person sees it at its sizes and appearances: layout, fonts, colours and the
// button under the pointer.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { ORIGIN, startApp } from './lib/app.mjs';
import { needsX } from './lib/display.mjs';
import {
  contrast, DARK, inkIn, keepArtifact, over, parseColor, pngSize, pointerTo, pointerToElement,
  screenshot, settle, textColours,
} from './lib/look.mjs';
import { siteFiles } from './lib/site.mjs';

const BLACK = 'rgb(0, 0, 0)';
const WHITE = 'rgb(255, 255, 255)';
const BOX = 'border-2 border-black rounded-2xl py-5 w-[250px] text-center my-5';
const COMMENT = '<!---->';

// The main element's children in document order, by selector.
const CHILDREN = ['main > h1', 'main > p:nth-of-type(1)', 'main > p:nth-of-type(2)',
  'main > p:nth-of-type(3)', 'main > p:nth-of-type(4)', 'main > input', 'main > button', 'main > div'];
const TEXTS = [...CHILDREN.filter((s) => s !== 'main > div' && s !== 'main > input'), 'main > div > p'];

// The document's own names for the files whose names carry our build's hashes.
async function hashedNames() {
  const keys = (await siteFiles()).map((f) => f.key);
  const one = (re) => {
    const found = keys.filter((k) => re.test(k));
    assert.equal(found.length, 1, `one asset matches ${re}: ${found}`);
    return found[0];
  };
  return {
    css: one(/^\/_next\/static\/css\/[0-9a-f]{16}\.css$/),
    webpack: one(/^\/_next\/static\/chunks\/webpack-[0-9a-f]{16}\.js$/),
    mainApp: one(/^\/_next\/static\/chunks\/main-app-[0-9a-f]{16}\.js$/),
  };
}

// Which of the Inter faces, named by subset in stylesheet order, have loaded, once the fonts
// the page needs so far have settled.
const SUBSETS = ['cyrillic-ext', 'cyrillic', 'greek-ext', 'greek', 'vietnamese', 'latin-ext', 'latin'];
async function loadedSubsets(session) {
  const faces = await session.executeAsync(`const done = arguments[0];
    document.fonts.ready.then(() => {
      const faces = [];
      document.fonts.forEach((f) => faces.push({ family: f.family, status: f.status }));
      done(faces);
    });`);
  const inter = faces.filter((f) => f.family.replace(/"/g, '') === '__Inter_20951f');
  assert.equal(inter.length, SUBSETS.length, JSON.stringify(faces));
  assert.ok(inter.every((f) => f.status === 'loaded' || f.status === 'unloaded'), JSON.stringify(inter));
  return SUBSETS.filter((_, i) => inter[i].status === 'loaded');
}

// Every text of the page stands out from what it is drawn on: the element texts by their
// computed colours, the field's placeholder by the pixels it paints.
async function assertLegible(app) {
  for (const { sel, color, background } of await textColours(app.session, [...TEXTS, 'main > input'])) {
    const bg = parseColor(background);
    const ratio = contrast(over(parseColor(color), bg), bg);
    assert.ok(ratio >= 4.5, `${sel}: ${color} on ${background} (${ratio.toFixed(2)}:1)`);
  }
  const { ink, background } = await placeholderInk(app);
  assert.ok(contrast(ink, background) >= 2.4, `placeholder ${ink} on ${background}`);
}

// The placeholder's pixels, inside the field's border and clear of its rounded corners.
async function placeholderInk(app) {
  const r = await app.session.execute(`const el = document.querySelector('main > input');
    el.scrollIntoView({ block: 'center' }); return el.getBoundingClientRect().toJSON();`);
  const png = await screenshot(app.session);
  const inside = { x: r.x + 16, y: r.y + 4, width: r.width - 32, height: r.height - 8 };
  return { rect: r, ...(await inkIn(app.session, png, inside)) };
}

describe('the page at 800 by 600', () => {
  let app;
  before(async () => { app = await startApp({ ready: 'greeted' }); });
  after(() => app?.close());
  let names;
  before(async () => {
    names = await hashedNames();
  });

  it('is served as the pre-rendered document', async () => {
    const doc = await app.session.executeAsync(`const done = arguments[0];
      fetch('/index.html').then((r) => r.text()).then((html) => {
        const d = new DOMParser().parseFromString(html, 'text/html');
        const attrs = (el) => Object.fromEntries([...el.attributes].map((a) => [a.name, a.value]));
        const nodes = (el) => [...el.childNodes].map((n) => n.nodeType === Node.COMMENT_NODE ? '${COMMENT}'
          : n.nodeType === Node.TEXT_NODE ? n.data : { tag: n.localName, ...attrs(n), nodes: nodes(n) });
        const main = d.body.firstElementChild;
        const scripts = [...d.body.children].slice(1);
        done({
          doctype: d.doctype?.name, lang: d.documentElement.lang, html,
          head: [...d.head.children].map((el) => [el.localName, attrs(el), el.textContent]),
          body: attrs(d.body), main: main.localName, mainClass: main.className,
          children: [...main.children].map((el) => ({ tag: el.localName, ...attrs(el), nodes: nodes(el) })),
          scripts: scripts.map((s) => (s.src ? [s.localName, attrs(s)] : [s.localName, s.textContent.slice(0, 40)])),
        });
      }, (e) => done({ error: String(e) }));`);
    assert.equal(doc.error, undefined);
    const kit = [names.webpack, '/_next/static/chunks/bce60fc1-386a924161565941.js',
      '/_next/static/chunks/961-4409dea07c5ceab7.js', names.mainApp];
    const row = (tag, attrs, text = '') => [tag, attrs, text];
    assert.deepEqual(doc.head, [
      row('meta', { charset: 'utf-8' }),
      row('link', { rel: 'preload', as: 'font', href: '/_next/static/media/2aaf0723e720e8b9-s.p.woff2',
                    crossorigin: '', type: 'font/woff2' }),
      row('link', { rel: 'stylesheet', href: names.css, 'data-precedence': 'next' }),
      ...kit.map((href) => row('link', { rel: 'preload', href, as: 'script' })),
      row('title', {}, 'Create Next App'),
      row('meta', { name: 'description', content: 'Generated by create next app' }),
      row('meta', { name: 'viewport', content: 'width=device-width, initial-scale=1' }),
      row('link', { rel: 'icon', href: '/favicon.ico', type: 'image/x-icon', sizes: 'any' }),
      row('meta', { name: 'next-size-adjust' }),
      row('script', { src: '/_next/static/chunks/polyfills-78c92fac7aa8fdd8.js', nomodule: '' }),
    ]);
    assert.equal(doc.doctype, 'html');
    assert.equal(doc.lang, 'en');
    assert.deepEqual(doc.body, { class: '__className_20951f' });
    assert.equal(doc.main, 'main');
    assert.equal(doc.mainClass, 'flex min-h-screen flex-col items-center justify-between p-24 bg-white');
    const el = (tag, cls, nodes, extra = {}) => ({ tag, class: cls, ...extra, nodes });
    assert.deepEqual(doc.children, [
      el('h1', 'text-center text-2xl', ['Hello, ', COMMENT, '!']),
      el('p', BOX, ["It's "]),
      el('p', BOX, ['Feels like: ']),
      el('p', BOX, ['Humidity: ', COMMENT, '%']),
      el('p', BOX, ['Wind speed: ', COMMENT, 'm/s']),
      el('input', 'border-2 border-black w-[250px] rounded-2xl py-3 placeholder:text-center content-center my-3 text-center',
         [], { placeholder: 'Your city', value: '' }),
      el('button', 'bg-black text-white py-5 w-[250px] rounded-2xl my-5 hover:bg-white hover:text-black duration-200',
         ['Set location']),
      el('div', 'border-2 border-black rounded-2xl py-5 my-5 font-bold text-center w-[250px] place-items-center flex flex-1 space-x-5',
         [el('p', 'text-center space-x-5', ['Your location is saved in your device. We will never be able to see it.'])]),
    ]);
    assert.match(doc.html, /It&#x27;s <\/p>/);
    // After main: the kit's scripts again, async, then the inline pieces of the serialised tree.
    assert.deepEqual(doc.scripts.slice(0, 4), kit.map((src) => ['script', { src, async: '' }]));
    const inline = doc.scripts.slice(4);
    assert.equal(inline[0][1], '(self.__next_f=self.__next_f||[]).push([');
    assert.ok(inline.length >= 2 && inline.slice(1).every(([tag, text]) => tag === 'script' && text.startsWith('self.__next_f.push(')),
      JSON.stringify(inline));
  });

  it('shows, top to bottom, the greeting, the four labelled boxes, the field, the button and the notice', async () => {
    const shown = await app.session.execute(`return arguments[0].map((sel) => {
      const el = document.querySelector(sel);
      const r = el.getBoundingClientRect();
      return { sel, text: el.textContent, seen: el.innerText, top: r.top, bottom: r.bottom,
               centre: r.left + r.width / 2, value: el.value, placeholder: el.placeholder };
    });`, CHILDREN);
    assert.deepEqual(shown.map((s) => s.text), ['Hello, ana\n!', "It's ", 'Feels like: ', 'Humidity: %',
      'Wind speed: m/s', '', 'Set location',
      'Your location is saved in your device. We will never be able to see it.']);
    assert.equal(shown[0].seen, 'Hello, ana !');
    assert.equal(shown[5].value, '');
    assert.equal(shown[5].placeholder, 'Your city');
    for (const [i, s] of shown.entries()) {
      assert.ok(Math.abs(s.centre - 400) <= 0.5, `${s.sel} is centred (${s.centre})`);
      if (i) assert.ok(s.top >= shown[i - 1].bottom, `${s.sel} below ${shown[i - 1].sel}`);
    }
    const style = await app.session.execute(`const cs = (sel) => getComputedStyle(document.querySelector(sel));
      return { button: [cs('main > button').backgroundColor, cs('main > button').color],
               notice: [cs('main > div').fontWeight, cs('main > div > p').fontWeight] };`);
    assert.deepEqual(style, { button: [BLACK, WHITE], notice: ['700', '700'] });
  });

  it('draws the placeholder grey (#9ca3af) and centred in the empty field', async () => {
    const { rect, ink, background, box } = await placeholderInk(app);
    assert.deepEqual(background, [255, 255, 255]);
    for (const [k, v] of [0x9c, 0xa3, 0xaf].entries()) assert.ok(Math.abs(ink[k] - v) <= 12, `ink ${ink}`);
    const centre = (box.left + box.right) / 2;
    assert.ok(Math.abs(centre - (rect.x + rect.width / 2)) <= 2, `placeholder spans ${box.left}..${box.right}`);
    assert.ok(box.right - box.left > 40, 'the placeholder is drawn at all');
  });

  it('lays the boxes out in one column with their paddings and margins', async () => {
    const m = await app.session.execute(`
      scrollTo(0, 0);
      const all = [document.querySelector('main'), ...document.querySelector('main').children,
                   document.querySelector('main > div > p')];
      return { inner: innerHeight, height: document.documentElement.scrollHeight,
               font: getComputedStyle(document.body).fontFamily,
               els: all.map((el) => {
                 const s = getComputedStyle(el), r = el.getBoundingClientRect();
                 return { tag: el.localName, top: r.top, bottom: r.bottom, width: r.width, height: r.height,
                          padding: [s.paddingTop, s.paddingRight, s.paddingBottom, s.paddingLeft].join(' '),
                          margin: [s.marginTop, s.marginRight, s.marginBottom, s.marginLeft].join(' '),
                          border: s.borderTopWidth + ' ' + s.borderTopStyle + ' ' + s.borderTopColor,
                          radius: s.borderTopLeftRadius, font: s.fontSize + '/' + s.lineHeight,
                          weight: s.fontWeight, align: s.textAlign, background: s.backgroundColor,
                          cursor: s.cursor, transition: s.transitionDuration, display: s.display };
               }) };`);
    const [main, h1, ...rest] = m.els;
    const boxes = rest.slice(0, 4);
    const [input, button, notice, noticeText] = rest.slice(4);
    const pick = (e, keys) => Object.fromEntries(keys.map((k) => [k, e[k]]));
    const line = '2px solid rgb(0, 0, 0)';
    assert.ok(m.font.startsWith('__Inter_20951f'), m.font);
    assert.deepEqual(pick(main, ['width', 'padding', 'background', 'display']),
      { width: 800, padding: '96px 96px 96px 96px', background: WHITE, display: 'flex' });
    assert.deepEqual(pick(h1, ['height', 'margin', 'font', 'weight', 'align']),
      { height: 32, margin: '0px 0px 0px 0px', font: '24px/32px', weight: '400', align: 'center' });
    assert.ok(h1.width < 250, `the heading is as wide as its text (${h1.width})`);
    for (const box of boxes) {
      assert.deepEqual(pick(box, ['width', 'height', 'padding', 'margin', 'border', 'radius', 'font', 'align']),
        { width: 250, height: 68, padding: '20px 0px 20px 0px', margin: '20px 0px 20px 0px', border: line,
          radius: '16px', font: '16px/24px', align: 'center' });
    }
    assert.deepEqual(pick(input, ['width', 'height', 'padding', 'margin', 'border', 'radius', 'align']),
      { width: 250, height: 52, padding: '12px 0px 12px 0px', margin: '12px 0px 12px 0px', border: line,
        radius: '16px', align: 'center' });
    assert.deepEqual(pick(button, ['width', 'height', 'padding', 'margin', 'radius', 'background', 'cursor', 'transition', 'weight']),
      { width: 250, height: 64, padding: '20px 0px 20px 0px', margin: '20px 0px 20px 0px', radius: '16px',
        background: BLACK, cursor: 'pointer', transition: '0.2s', weight: '400' });
    assert.equal(button.border.split(' ')[0], '0px');
    assert.deepEqual(pick(notice, ['width', 'padding', 'margin', 'border', 'radius', 'weight', 'align', 'display']),
      { width: 250, padding: '20px 0px 20px 0px', margin: '20px 0px 20px 0px', border: line, radius: '16px',
        weight: '700', align: 'center', display: 'flex' });
    assert.equal(noticeText.margin, '0px 0px 0px 0px');

    // Neighbours' margins add up (main is a flex container), and at this size no free height is
    // left: the column starts at main's padding and the notice box is only as tall as its text.
    const column = [h1, ...boxes, input, button, notice];
    const gaps = column.slice(1).map((e, i) => e.top - column[i].bottom);
    assert.deepEqual(gaps, [20, 40, 40, 40, 32, 32, 40]);
    assert.equal(h1.top, main.top + 96);
    assert.equal(notice.height, noticeText.height + 44);
    assert.equal(main.bottom, notice.bottom + 20 + 96);
    assert.ok(m.height > m.inner, `the document (${m.height}) is taller than the window (${m.inner})`);
    const scrolled = await app.session.execute('scrollTo(0, 10000); const y = scrollY; scrollTo(0, 0); return y;');
    assert.equal(scrolled, m.height - m.inner);
  });

  it('loads only the Latin font file for Latin text', async () => {
    assert.deepEqual(await loadedSubsets(app.session), ['latin']);
  });

  it('keeps every text legible in the light appearance', async () => {
    assert.equal(await app.session.execute("return matchMedia('(prefers-color-scheme: dark)').matches"), false);
    await assertLegible(app);
  });

  it('is kept as a screenshot of the window', async () => {
    await app.session.execute('scrollTo(0, 0)');
    const png = await screenshot(app.session);
    assert.deepEqual(pngSize(png), { width: 800, height: 600 });
    await keepArtifact('page-800x600.png', png);
  });

  it('turns the button white with black text under the pointer, over 0.2 s each way', { skip: needsX }, async () => {
    const colours = `const s = getComputedStyle(document.querySelector('main > button'));
      return [s.backgroundColor, s.color];`;
    await app.session.execute(`window.__ended = [];
      document.querySelector('main > button').addEventListener('transitionend',
        (e) => __ended.push(e.propertyName + ' ' + e.elapsedTime));`);
    await pointerToElement(app, 'main > button');
    await app.session.waitFor(`document.querySelector('main > button').matches(':hover') && __ended.length >= 2`);
    await settle(app.session);
    assert.deepEqual(await app.session.execute(colours), [WHITE, BLACK]);
    assert.deepEqual((await app.session.execute('return __ended.splice(0)')).sort(),
      ['background-color 0.2', 'color 0.2']);

    await pointerTo(app, 10, 10);
    await app.session.waitFor(`!document.querySelector('main > button').matches(':hover') && __ended.length >= 2`);
    assert.deepEqual(await app.session.execute(colours), [BLACK, WHITE]);
    assert.deepEqual((await app.session.execute('return __ended')).sort(), ['background-color 0.2', 'color 0.2']);
  });
});

describe('the page in a window taller than its content', () => {
  let app;
  before(async () => { app = await startApp({ screen: { width: 1280, height: 1600 } }); });
  after(() => app?.close());

  it('grows the notice box and keeps its text centred in it', async () => {
    const rect = await app.session.windowRect();
    await app.session.setWindowRect({ width: rect.width, height: rect.height + 800 });
    await app.session.waitFor('innerHeight === 1400');
    const m = await app.session.execute(`const r = (sel) => document.querySelector(sel).getBoundingClientRect().toJSON();
      return { height: document.documentElement.scrollHeight, main: r('main'), h1: r('main > h1'),
               notice: r('main > div'), text: r('main > div > p') };`);
    assert.equal(m.height, 1400, 'the page no longer scrolls');
    assert.equal(m.main.height, 1400);
    assert.equal(m.h1.top, 96);
    assert.equal(m.notice.bottom + 20 + 96, 1400, 'the notice box takes all the free height');
    assert.ok(m.notice.height > m.text.height + 44 + 300, `notice ${m.notice.height}, text ${m.text.height}`);
    const middle = (r) => r.top + r.height / 2;
    assert.ok(Math.abs(middle(m.text) - middle(m.notice)) <= 0.5, 'the notice text is centred vertically');
  });
});

describe('the fonts for other scripts', { skip: needsX }, () => {
  let id;
  let app;
  before(async () => {
    app = await startApp({
      ready: async (launched) => {
        id = await launched.focusWindow();
        await launched.xdotool('key', 'Tab');
        await launched.session.waitFor("document.activeElement === document.querySelector('main > input')");
      },
    });
  });
  after(() => app?.close());

  // Each city adds the subset of its script, and only that one.
  const CITIES = [
    ['Москва', ['cyrillic', 'latin']],
    ['Αθήνα', ['cyrillic', 'greek', 'latin']],
  ];
  for (const [city, subsets] of CITIES) {
    it(`loads the matching subset when "${city}" is typed`, async () => {
      const before = await app.session.execute("return document.querySelector('main > input').value");
      await app.xdotool('type', '--delay', '60', city);
      await app.session.waitFor(`document.querySelector('main > input').value === ${JSON.stringify(before + city)}`);
      await settle(app.session);
      assert.deepEqual(await loadedSubsets(app.session), subsets);
    });
  }
});

describe('the page in a dark appearance', () => {
  let app;
  before(async () => { app = await startApp({ env: DARK }); });
  after(() => app?.close());

  it('keeps every text legible', async () => {
    assert.equal(await app.session.execute("return matchMedia('(prefers-color-scheme: dark)').matches"), true,
      `${JSON.stringify(DARK)} makes the web view prefer dark`);
    await assertLegible(app);
    await app.session.execute('scrollTo(0, 0)');
    await keepArtifact('page-800x600-dark.png', await screenshot(app.session));
  });
});
