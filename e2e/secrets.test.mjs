// The weather service key stays out of everything the page and its console can read.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { makeHome, setWhoami, startApp } from './lib/app.mjs';
import { call, settled } from './lib/calls.mjs';
import { startWeatherServer } from './lib/weather-server.mjs';
import { until } from './lib/wait.mjs';

const KEY = process.env.VINTREL_E2E_WEATHER_KEY;

// Records every console entry of the page, and every error and unhandled rejection, as texts:
// an object as its string, its JSON and each property a console would show of it (a Response's
// url, say), an error with its stack.
const RECORD_CONSOLE = `
  window.entries = [];
  const text = (v) => {
    if (v instanceof Error) return v.name + ': ' + v.message + '\\n' + v.stack;
    if (v === null || typeof v !== 'object') return String(v);
    const parts = [String(v)];
    try { parts.push(JSON.stringify(v)); } catch {}
    for (const k in v) { try { parts.push(k + '=' + String(v[k])); } catch {} }
    return parts.join(' ');
  };
  for (const level of ['log', 'info', 'warn', 'error', 'debug']) {
    const original = console[level];
    console[level] = (...args) => { window.entries.push([level, ...args.map(text)]); original.apply(console, args); };
  }
  addEventListener('error', (e) => window.entries.push(['error event', text(e.message), text(e.error)]));
  addEventListener('unhandledrejection', (e) => window.entries.push(['rejection', text(e.reason)]));`;

describe('the weather key', () => {
  let app;
  let server;
  before(async () => {
    assert.ok(KEY, 'VINTREL_E2E_WEATHER_KEY is not set (ctest sets it)');
    server = await startWeatherServer();
    // No `whoami` to be found: the greeting's call is refused on every load.
    const home = await makeHome();
    await setWhoami(home, null);
    // GLib's and GTK's debug messages on: the app has much to say, and none of it is the key.
    app = await startApp({ home, env: { PATH: home.bin, G_MESSAGES_DEBUG: 'all' } });
    await settled(app.session);
    await app.session.execute(`localStorage.setItem('city', 'Oslo')`);
  });
  after(async () => {
    await app?.close();
    await server?.stop();
  });

  // One page load whose weather request is answered with `kind` only once the new page's
  // console is recorded.
  async function load(kind) {
    const count = server.requests.length;
    server.answer(kind);
    server.hold();
    try {
      await app.session.refresh();
      await until('the weather request', () => server.requests.length > count);
      await app.session.execute(RECORD_CONSOLE);
    } finally {
      server.release();
    }
    await app.session.executeAsync('setTimeout(arguments[0], 500)');
    return { request: server.requests[count], entries: await app.session.execute('return window.entries') };
  }

  for (const [kind, logged] of [['normal', 1], ['not-found', 1], ['close', 0]]) {
    it(`stays out of the console when the service answers ${kind}`, async () => {
      const { request, entries } = await load(kind);
      assert.deepEqual(request.params.find(([name]) => name === 'appid'), ['appid', KEY]);
      // The recording works: the page's one line about the answer is there when it got one.
      assert.equal(entries.filter(([, text]) => text?.startsWith('Weather:')).length, logged, JSON.stringify(entries));
      const leaks = entries.filter((entry) => entry.some((text) => text.includes(KEY)));
      assert.deepEqual(leaks, []);
    });
  }

  it('is in no refusal or failure text the page can get', async () => {
    const texts = [];
    for (const cmd of ['user', 'weather']) {
      const reply = await call(app.session, { cmd });
      assert.ok('err' in reply, JSON.stringify(reply));
      texts.push(String(reply.err));
    }
    // The page's own request, failing the way it does when the connection closes.
    const { path, search } = server.requests.at(-1);
    server.answer('close');
    texts.push(await app.session.executeAsync(`const done = arguments[arguments.length - 1];
      fetch(arguments[0]).then(() => done('answered'), (e) => done(e.name + ': ' + e.message + '\\n' + e.stack));`,
      `http://127.0.0.1:${process.env.VINTREL_WEATHER_PORT}${path}${search}`));
    assert.notEqual(texts.at(-1), 'answered');
    for (const text of texts) assert.ok(!text.includes(KEY), text);
  });

  it("is not in the app's standard output or error", async () => {
    // A page address without its file makes the app write a line, so that there is output.
    await app.session.executeAsync(`fetch('/no-such-page').then(() => arguments[0](), () => arguments[0]())`);
    await until('a line from the app', () => app.log().length > 0);
    assert.ok(app.log().length > 0);
    assert.ok(!app.log().includes(KEY), app.log());
  });
});
