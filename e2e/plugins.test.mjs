// Plugins' commands as the page meets them: a long save keeps the window answering, a failing
// command is refused once, and two plugins of one name stop the start.
import assert from 'node:assert/strict';
import { stat } from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';

import { startApp } from './lib/app.mjs';
import { call, PAGE_INVOKE } from './lib/calls.mjs';
import { IDENTIFIER } from './lib/facts.mjs';

const DATA_DIR = IDENTIFIER;

describe("the plugins' commands", () => {
  let app;
  before(async () => { app = await startApp(); });
  after(() => app?.close());

  it('leave the window answering within 50 ms while a store of tens of megabytes is saved', async () => {
    const outcome = await app.session.executeAsync(`
      const done = arguments[0];
      // Called inside the page, so that the timer below measures the host and not the driver.
      ${PAGE_INVOKE}
      (async () => {
        const store = { path: 'big.json' };
        const chunk = 'x'.repeat(1 << 20);
        for (let i = 0; i < 40; i += 1) {
          await invoke({ cmd: 'plugin:store|set', ...store, key: 'k' + i, value: chunk });
        }
        // Every few milliseconds the page's timer asks the host for something small.
        let saving = true;
        let worst = 0;
        let answers = 0;
        const ask = async () => {
          while (saving) {
            const asked = performance.now();
            await invoke({ cmd: 'getName', __shellModule: 'app' });
            worst = Math.max(worst, performance.now() - asked);
            answers += 1;
            await new Promise((r) => setTimeout(r, 5));
          }
        };
        const started = performance.now();
        const asking = ask();
        const saved = await invoke({ cmd: 'plugin:store|save', ...store });
        const took = performance.now() - started;
        saving = false;
        await asking;
        done({ saved, took, worst, answers });
      })().catch((e) => done({ error: String(e) }));
    `);
    assert.equal(outcome.error, undefined);
    assert.equal(outcome.saved, null);
    const { size } = await stat(path.join(app.dirs.data, DATA_DIR, 'big.json'));
    assert.ok(size > 40 * 2 ** 20, `the store file holds ${size} bytes`);
    // Too quick a save would show nothing either way.
    assert.ok(outcome.took > 100, `the save took only ${outcome.took} ms`);
    assert.ok(outcome.answers > 5, JSON.stringify(outcome));
    assert.ok(outcome.worst < 50, `an answer took ${outcome.worst} ms while the store was saved`);
  });
});

// A build of the app with a plugin of the tests' own, whose commands fail in the ways a
// plugin's code can: by throwing, and by returning without an answer.
const faulty = process.env.VINTREL_FAULTS_BIN;
describe('a plugin command that fails', { skip: !faulty && 'VINTREL_FAULTS_BIN is not set' }, () => {
  let app;
  before(async () => { app = await startApp({ bin: faulty }); });
  after(() => app?.close());

  const cases = [
    ['throws', 'plugin:faults|throw', 'the host failed to handle the call'],
    ['returns without an answer', 'plugin:faults|drop', 'the call ended without an answer'],
  ];
  for (const [what, cmd, refusal] of cases) {
    it(`is refused once when it ${what}, and the host keeps answering`, async () => {
      await app.session.execute(`
        window.warned = [];
        const warn = console.warn;
        console.warn = (...args) => { window.warned.push(args.map(String)); warn.apply(console, args); };`);
      assert.deepEqual(await call(app.session, { cmd }), { err: refusal });
      // Replies keep the order of the calls: a second one for the failed call would come first.
      assert.deepEqual(await call(app.session, { cmd: 'plugin:faults|echo', n: 1 }), { ok: { n: 1 } });
      assert.deepEqual(await call(app.session, { cmd: 'user' }), { ok: 'ana\n' });
      assert.deepEqual(await app.session.execute('return window.warned'), []);
    });
  }
});

describe('two plugins of one name', { skip: !faulty && 'VINTREL_FAULTS_BIN is not set' }, () => {
  it('stop the start with status 101 and one diagnostic line', async () => {
    const app = await startApp({ webdriver: false, bin: faulty, args: ['twice'] });
    const timer = setTimeout(() => app.kill('SIGTERM'), 20000);
    try {
      const { code: status, stderr } = await app.ended;
      const stdout = app.stdout();
      assert.equal(status, 101, stderr);
      assert.equal(stdout, '');
      assert.match(stderr, /^error while running the vintrel application: the faults plugin is added twice \(at [^\n]+:\d+:\d+\)\n$/);
    } finally {
      clearTimeout(timer);
      await app.close();
    }
  });
});
