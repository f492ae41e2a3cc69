// The weather view as a person uses it: the stored city asked for once per load and shown as
// it arrives, and the city typed just before the app ends kept.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { makeHome, removeHome, startApp, whoamiRuns } from './lib/app.mjs';
import { settled } from './lib/calls.mjs';
import { startDisplay } from './lib/display.mjs';
import { keepArtifact, screenshot } from './lib/look.mjs';
import { startWeatherServer } from './lib/weather-server.mjs';
import { pause, until } from './lib/wait.mjs';

const KEY = process.env.VINTREL_E2E_WEATHER_KEY;
const EMPTY = ["It's ", 'Feels like: ', 'Humidity: %', 'Wind speed: m/s'];
const NORMAL = ["It's 10", 'Feels like: -3.5', 'Humidity: 64%', 'Wind speed: 4.12m/s'];

const boxes = (session) => session.execute(
  `return [...document.querySelectorAll('main > p')].map((p) => p.textContent)`);
const stored = (session) => session.execute(`return localStorage.getItem('city')`);
const paramsFor = (city) => [['units', 'metric'], ['q', city], ['appid', KEY], ['lang', 'en']];

// One page load (started by `start`) whose weather request is answered with `kind` only once
// the page records its console.log entries. Resolves with the request and those entries.
async function load(app, server, kind, start = () => app.session.refresh()) {
  const count = server.requests.length;
  server.answer(kind);
  server.hold();
  try {
    await start();
    await until('the weather request', () => server.requests.length > count);
    await app.session.execute(`
      window.logged = [];
      const log = console.log;
      console.log = (...args) => { window.logged.push(args.map(String)); log.apply(console, args); };`);
  } finally {
    server.release();
  }
  if (kind !== 'close') await app.session.waitFor('window.logged.length > 0');
  // Time for the body to be read and the view to render.
  await app.session.executeAsync('setTimeout(arguments[0], 300)');
  return { request: server.requests[count], logged: await app.session.execute('return window.logged') };
}

describe('the weather view', () => {
  let app;
  let server;
  let x;
  before(async () => {
    server = await startWeatherServer();
    app = await startApp();
    await settled(app.session);
    x = async (...args) => {
      await app.focusWindow();
      return app.xdotool(...args);
    };
  });
  after(async () => {
    await app?.close();
    await server?.stop();
  });

  // Focuses the city field with a real Tab, the way a person reaches it.
  async function focusField() {
    await x('key', 'Tab');
    await app.session.waitFor(`document.activeElement === document.querySelector('input')`);
  }

  // A fresh page load with `city` typed into its field and stored.
  async function typeIntoFreshPage(city) {
    await app.session.refresh();
    await settled(app.session);
    await focusField();
    await x('type', city);
    await app.session.waitFor(`localStorage.getItem('city') === ${JSON.stringify(city)}`);
  }

  it('asks for nothing while no city is stored', async () => {
    await pause(300);
    assert.equal(await stored(app.session), null);
    assert.deepEqual(server.requests, []);
    assert.deepEqual(await boxes(app.session), EMPTY);
  });

  it('asks once per page load for the stored city and shows the answer as it reads', async () => {
    await app.session.execute(`localStorage.setItem('city', 'London')`);
    const { request, logged } = await load(app, server, 'normal');
    assert.deepEqual([request.method, request.path, request.params], ['GET', '/data/2.5/weather', paramsFor('London')]);
    assert.deepEqual(await boxes(app.session), NORMAL);
    assert.deepEqual(logged, [['Weather:[object Response]']]);
    await pause(500);
    assert.equal(server.requests.length, 1);
  });

  it('leaves the boxes empty for an unusable answer, logging only answers that arrive', async () => {
    const cases = [
      ['no-main', EMPTY, 1],
      ['no-wind', EMPTY, 1],
      ['no-weather', EMPTY, 1],
      ['empty-weather', EMPTY, 1],
      ['not-found', EMPTY, 1],
      ['not-json', EMPTY, 1],
      ['close', EMPTY, 0],
      ['no-feels-like', ["It's 10", 'Feels like: ', 'Humidity: 64%', 'Wind speed: 4.12m/s'], 1],
    ];
    for (const [kind, shown, entries] of cases) {
      const { logged } = await load(app, server, kind);
      assert.deepEqual(await boxes(app.session), shown, kind);
      assert.deepEqual(logged, Array(entries).fill(['Weather:[object Response]']), kind);
    }
  });

  it('sends the stored city as exactly that text, whatever its characters', async () => {
    for (const city of ['a&b#c=d+e%f g', 'Москва', "O'Hare/?x;y"]) {
      await app.session.execute(`localStorage.setItem('city', arguments[0])`, city);
      const { request } = await load(app, server, 'normal');
      assert.deepEqual(request.params, paramsFor(city), city);
    }
  });

  it('stores each text of the field as it is typed and deleted, and asks for nothing', async () => {
    await app.session.refresh();
    await settled(app.session);
    const requests = server.requests.length;
    await focusField();
    for (const prefix of ['P', 'Pa', 'Par', 'Pari', 'Paris']) {
      await x('type', prefix.at(-1));
      await app.session.waitFor(`localStorage.getItem('city') === ${JSON.stringify(prefix)}`);
    }
    for (const prefix of ['Pari', 'Par', 'Pa', 'P', '']) {
      await x('key', 'BackSpace');
      await app.session.waitFor(`localStorage.getItem('city') === ${JSON.stringify(prefix)}`);
    }
    assert.equal(await app.session.execute(`return document.querySelector('input').value`), '');
    assert.equal(server.requests.length, requests);
  });

  it('does nothing on Enter in the field', async () => {
    await typeIntoFreshPage('Rome');
    const [requests, runs] = [server.requests.length, await whoamiRuns(app.dirs)];
    await app.session.execute('window.sameLoad = true');
    await x('key', 'Return');
    await pause(700);
    assert.deepEqual(await app.session.execute(
      `return [window.sameLoad, document.querySelector('input').value, localStorage.getItem('city')]`),
    [true, 'Rome', 'Rome']);
    assert.equal(server.requests.length, requests);
    assert.equal(await whoamiRuns(app.dirs), runs);
  });

  it('"Set location" reloads: empty field, the host asked again, the new city requested', async () => {
    await typeIntoFreshPage('Oslo');
    const runs = await whoamiRuns(app.dirs);
    await app.session.execute('window.sameLoad = true');

    // From the field, Tab reaches the button and Return presses it.
    let scrolled;
    const press = async () => {
      await x('key', 'Tab');
      scrolled = await app.session.execute('return scrollY');
      await x('key', 'Return');
      await app.session.waitFor(`window.sameLoad === undefined && document.readyState === 'complete'`);
    };
    const { request } = await load(app, server, 'normal', press);
    assert.deepEqual(request.params, paramsFor('Oslo'));
    await settled(app.session);
    assert.equal(await whoamiRuns(app.dirs), runs + 1);
    assert.equal(await app.session.execute(`return document.querySelector('h1').textContent`), 'Hello, ana\n!');
    assert.equal(await app.session.execute(`return document.querySelector('input').value`), '');
    assert.deepEqual(await boxes(app.session), NORMAL);
    // The page was scrolled to the button; the reloaded one opens at its top, the weather in view.
    assert.ok(scrolled > 0, `scrolled to ${scrolled} before the press`);
    assert.deepEqual(await app.session.execute(
      `const box = document.querySelector('main > p').getBoundingClientRect();
      return [scrollY, box.top >= 0 && box.bottom <= innerHeight]`), [0, true]);
    await keepArtifact('weather-after-set-location.png', await screenshot(app.session));

    // Pressed again with the field empty, as it is after every load: the empty city is asked for.
    await settled(app.session);
    await focusField();
    await app.session.execute('window.sameLoad = true');
    const again = await load(app, server, 'normal', press);
    assert.equal(await stored(app.session), '');
    assert.deepEqual(again.request.params, paramsFor(''));
  });
});

// What lasts across a restart needs a web view that keeps what it stores: a build without
// WebDriver, driven by real keys only.
const plain = process.env.VINTREL_PLAIN_BIN;
describe('the city typed just before the app ends', { skip: !plain && 'VINTREL_PLAIN_BIN is not set' }, () => {
  let server;
  let display;
  before(async () => {
    server = await startWeatherServer();
    display = await startDisplay();
  });
  after(async () => {
    await display?.stop();
    await server?.stop();
  });

  // Starts the app in `home`, waits for the page to have made its calls (and for `ready`), sends
  // `keys` (xdotool commands, one right after the other; ['signal', NAME] sends the app a
  // signal instead) and resolves when the app has ended with status 0.
  // Each command is a run of its own: chained after windowfocus, xdotool would send the keys
  // to the window directly, and GTK ignores keys sent that way.
  async function session(home, keys, ready = () => true) {
    const runs = await whoamiRuns(home);
    const app = await startApp({ webdriver: false, bin: plain, home, display });
    const timer = setTimeout(() => app.kill(), 20000);
    try {
      // The greeting asks the host once the page kit has taken the page over. A cold start on a
      // busy machine can take several seconds; the kill timer above still bounds the run.
      await until('the page to call the host', async () => (await whoamiRuns(home)) > runs, 15000);
      await until('the app to be ready', ready, 15000);
      await app.focusWindow();
      for (const command of keys) {
        if (command[0] === 'signal') app.kill(command[1]);
        else await app.xdotool(...command);
      }
      const { code, stderr } = await app.ended;
      assert.equal(code, 0, stderr);
    } finally {
      clearTimeout(timer);
      app.kill();
    }
  }

  it('keeps the city typed while the weather request still waits for its answer', async () => {
    const home = await makeHome();
    try {
      const before = server.requests.length;
      await session(home, [['key', 'Tab'], ['type', 'Paris'], ['key', 'ctrl+q']]);
      server.hold();
      try {
        // The request for Paris is under way and unanswered when the window goes.
        await session(home, [['key', 'Tab'], ['type', 'Rome'], ['key', 'ctrl+w']],
          () => server.requests.length > before);
      } finally {
        server.release();
      }
      const middle = server.requests.length;
      await session(home, [['key', 'ctrl+q']], () => server.requests.length > middle);
      assert.deepEqual(server.requests.slice(before).map((r) => r.params),
        [paramsFor('Paris'), paramsFor('Rome')]);
    } finally {
      await removeHome(home);
    }
  });

  // The keys of the menu, and the signals by which the session ends the app.
  const ends = [['ctrl+q', 'Paris'], ['ctrl+w', 'Lagos'], ['SIGTERM', 'Quito'], ['SIGINT', 'Hanoi'],
    ['SIGHUP', 'Dakar']];
  for (const [end, city] of ends) {
    it(`keeps the whole city when ${end} comes right after the last key`, async () => {
      const home = await makeHome();
      try {
        const before = server.requests.length;
        const last = end.startsWith('SIG') ? ['signal', end] : ['key', end];
        await session(home, [['key', 'Tab'], ['type', city], last]);
        assert.equal(server.requests.length, before, 'nothing was stored at the first start');
        await session(home, [['key', 'ctrl+q']], () => server.requests.length > before);
        assert.deepEqual(server.requests.slice(before).map((r) => r.params), [paramsFor(city)]);
      } finally {
        // The web view's helper processes may still be writing their caches for a moment.
        await removeHome(home);
      }
    });
  }
});
