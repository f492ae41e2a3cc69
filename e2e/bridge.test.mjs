// The page's calls to the host, as the app's page makes them: answered once each, large and
// odd values intact, plugins' calls to the plugins, and broken messages refused.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { startApp } from './lib/app.mjs';
import { bridgeEvent, call, PAGE_INVOKE } from './lib/calls.mjs';
import { mountGreeting, mountGreetingsDrawingAlike } from './lib/page-module.mjs';

describe('calls from the app page to the host', () => {
  let app;
  before(async () => { app = await startApp({ ready: 'greeted' }); });
  after(() => app?.close());

  it('answers "user" with the login name, arguments or not, and refuses every other name', async () => {
    const cases = [
      [{ cmd: 'user' }, { ok: 'ana\n' }],
      [{ cmd: 'user', city: 'Oslo', n: [1, { a: null }] }, { ok: 'ana\n' }],
      [{ cmd: 'weather' }, { err: 'command weather not found' }],
      [{ cmd: '' }, { err: 'command  not found' }],
      [{ cmd: 'User' }, { err: 'command User not found' }],
      [{ cmd: 'user ' }, { err: 'command user  not found' }],
      [{ cmd: 'users' }, { err: 'command users not found' }],
      [{ cmd: 'use' }, { err: 'command use not found' }],
    ];
    for (const [message, expected] of cases) {
      assert.deepEqual(await call(app.session, message), expected, JSON.stringify(message));
    }
  });

  it("runs the page's own call client: hidden, fixed callbacks that are gone once the call settles", async () => {
    const seen = await mountGreeting(app.session);
    const callback = { type: 'function', writable: false, enumerable: false, configurable: true };
    assert.deepEqual(seen, { errors: [], callbacks: [callback, callback], listed: [], kept: [true, true],
                             state: 'ana\n', left: [] });
    // And the greeting of the page load left nothing behind either.
    assert.deepEqual(await app.session.execute(
      'return Object.getOwnPropertyNames(window).filter((n) => /^_\\d+$/.test(n))'), []);
  });

  it("settles every call in flight when the page's random source keeps drawing the same ids", async () => {
    const seen = await mountGreetingsDrawingAlike(app.session, 3);
    assert.deepEqual(seen, { names: ['ana\n', 'ana\n', 'ana\n'], errors: [], ids: 6, left: [] });
  });

  it('brings an object reply of over 10240 bytes back equal, apostrophes and backslashes included', async () => {
    const store = { path: 'e2e-bridge.json' };
    const tricky = ["it's", 'back\\slash', "\\'", '\\\\\'\'', '"quoted"', '</script>', '\u2028\u2029', 'Ωμέγα 🌦'];
    const expected = [];
    for (let i = 0; i < 120; i += 1) {
      const key = `key ${String(i).padStart(3, '0')} ${tricky[i % tricky.length]}`;
      const value = i % 3 === 0 ? { text: tricky[(i + 1) % tricky.length].repeat(8), i }
                                : `${tricky[(i + 2) % tricky.length].repeat(10)}`;
      expected.push([key, value]);
      assert.deepEqual(await call(app.session, { cmd: 'plugin:store|set', ...store, key, value }),
                       { ok: null });
    }
    assert.ok(Buffer.byteLength(JSON.stringify(expected)) > 10240);
    const entries = await call(app.session, { cmd: 'plugin:store|entries', ...store });
    assert.equal(entries.ok.length, expected.length);
    assert.deepEqual(new Map(entries.ok), new Map(expected));

    // A string of any length comes back as it is.

    const long = tricky.join('').repeat(2000);
    await call(app.session, { cmd: 'plugin:store|set', ...store, key: 'long', value: long });
    assert.deepEqual(await call(app.session, { cmd: 'plugin:store|get', ...store, key: 'long' }),
                     { ok: long });
  });

  it('hands calls of a plugin to the plugins, not to the command handler', async () => {
    const outcome = await call(app.session, { cmd: 'plugin:weather|user' });
    assert.equal(typeof outcome.err, 'string');
    assert.doesNotMatch(outcome.err, /^command /);
    assert.match(outcome.err, /weather/);
  });

  it("answers the application's own queries and refuses the window's functions", async () => {
    assert.deepEqual(await call(app.session, { cmd: 'getName', __shellModule: 'app' }), { ok: 'vintrel' });
    assert.deepEqual(await call(app.session, { cmd: 'getVersion', __shellModule: 'app' }), { ok: '0.1.0' });
    const minimize = await call(app.session, { cmd: 'minimize', __shellModule: 'window' });
    assert.equal(typeof minimize.err, 'string');
    assert.match(minimize.err, /minimize/);
  });

  it('answers well-formed calls that hold lone surrogates or deep values, or refuses them', async () => {
    // Made in the page: neither a lone surrogate nor a deep value crosses the driver's JSON.
    const store = (cmd, args) => app.session.executeAsync(`
      const [cmd, args, done] = arguments;
      ${PAGE_INVOKE}
      const nested = (depth) => JSON.parse('['.repeat(depth) + ']'.repeat(depth));
      const made = Object.fromEntries(Object.entries(args).map(([k, v]) => [k, eval(v)]));
      invoke({ cmd: 'plugin:store|' + cmd, path: 'calls.json', ...made })
        .then((ok) => done({ ok: JSON.stringify(ok) }), (err) => done({ err }));
    `, cmd, args);
    const depth = (value) => JSON.stringify(value).match(/^\[*/)[0].length;
    assert.deepEqual(await store('set', { key: "'x\\ud800y'", value: "'a\\udc00b\\ud83d\\ude00'" }), { ok: 'null' });
    assert.deepEqual(await store('get', { key: "'x\\ufffdy'" }), { ok: JSON.stringify('a\ufffdb\ud83d\ude00') });
    assert.deepEqual(await store('set', { key: "'deep'", value: 'nested(127)' }), { ok: 'null' });
    assert.equal(depth(JSON.parse((await store('get', { key: "'deep'" })).ok)), 127);
    for (const levels of [128, 5000]) {
      const outcome = await store('set', { key: "'deeper'", value: `nested(${levels})` });
      assert.match(outcome.err ?? '', /^invalid call message: .*nested deeper than 128 levels/, `${levels}`);
    }
    assert.deepEqual(await store('get', { key: "'deeper'" }), { ok: 'null' });
  });

  it('refuses each invalid message whose callbacks it can read, and meets the others with one console error', async () => {
    const outcome = await app.session.executeAsync(`
      const [event, done] = arguments;
      const called = [];
      const id = (name) => {
        const n = crypto.getRandomValues(new Uint32Array(1))[0];
        Object.defineProperty(window, '_' + n, { value: (v) => called.push([name, v]), configurable: true });
        return n;
      };
      const [a, b] = [id('a'), id('b')];
      const unreadable = [
        'not json',
        '[1, 2]',
        JSON.stringify({ cmd: 'user', error: b }),
        JSON.stringify({ cmd: 'user', callback: a }),
        JSON.stringify({ cmd: 'user', callback: a, error: 'b' }),
        JSON.stringify({ cmd: 'user', callback: -1, error: b }),
        JSON.stringify({ cmd: 'user', callback: a, error: 1.5 }),
        '{"cmd":"user","callback":18446744073709551616,"error":' + b + '}',
      ];
      const refused = [
        JSON.stringify({ callback: a, error: b }),
        JSON.stringify({ cmd: 42, callback: a, error: b }),
        '{"cmd":"user","callback":' + a + ',"error":' + b + ',"n":1e400}',
        '{"cmd":"user","callback":' + a + ',"error":' + b + ',"deep":' + '['.repeat(5000) + ']'.repeat(5000) + '}',
      ];
      // The shell's own load notice is no command: it gets no reply and no error either.
      const notice = JSON.stringify({ cmd: '__initialized', callback: a, error: b, url: location.href });
      const errors = [];
      const error = console.error;
      console.error = (...args) => errors.push(args);
      for (const text of [...unreadable, ...refused, notice]) {
        document.dispatchEvent(new CustomEvent(event, { detail: text }));
      }
      // Replies come in the order of the calls, so this one comes after every other.
      const ok = crypto.getRandomValues(new Uint32Array(1))[0];
      Object.defineProperty(window, '_' + ok, { configurable: true, value: (value) => {
        console.error = error;
        done({ unreadable: unreadable.length, refused: refused.length, errors, called, answer: value });
      } });
      window.__SHELL_IPC__({ cmd: 'user', callback: ok, error: ok });
    `, await bridgeEvent());
    assert.equal(outcome.answer, 'ana\n');
    assert.equal(outcome.errors.length, outcome.unreadable, JSON.stringify(outcome.errors));
    for (const args of outcome.errors) {
      assert.equal(args.length, 1);
      assert.equal(typeof args[0], 'string');
      assert.ok(args[0].length > 0);
    }
    assert.equal(outcome.called.length, outcome.refused, JSON.stringify(outcome.called));
    for (const [name, value] of outcome.called) {
      assert.equal(name, 'b');
      assert.match(value, /^invalid call message: /);
    }
  });
});
