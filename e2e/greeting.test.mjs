// The page greets the person by the login name whoami prints, whatever it prints or however
// it fails.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { makeHome, removeHome, setWhoami, startApp, whoamiRuns } from './lib/app.mjs';
import { call, settled } from './lib/calls.mjs';
import { mountGreeting } from './lib/page-module.mjs';

const heading = (session) => session.execute(`return document.querySelector('h1').textContent`);

// Loads the page again; resolves with how often the greeting asked the host.
async function reload(app) {
  const runs = await whoamiRuns(app.dirs);
  await app.session.refresh();
  await settled(app.session);
  return (await whoamiRuns(app.dirs)) - runs;
}

describe('the greeting', () => {
  let app;
  before(async () => { app = await startApp({ ready: 'settled' }); });
  after(() => app?.close());

  it('shows what whoami printed, as text, once per page load', async () => {
    const cases = [
      // whoami prints, the heading holds, the person reads
      ['ana\n', 'Hello, ana\n!', 'Hello, ana !'],
      ['ana', 'Hello, ana!', 'Hello, ana!'],
      ['ana  \n\n', 'Hello, ana  \n\n!', 'Hello, ana !'],
      ['<b>x</b>\n', 'Hello, <b>x</b>\n!', 'Hello, <b>x</b> !'],
      [Buffer.from([0x61, 0xff, 0x62, 0xe2, 0x82, 0x0a]), 'Hello, a\ufffdb\ufffd\n!', 'Hello, a\ufffdb\ufffd !'],
      [{ stderr: 'whoami: cannot find name for user ID 1000\n', status: 1 }, 'Hello, !', 'Hello, !'],
    ];
    for (const [whoami, text, seen] of cases) {
      await setWhoami(app.dirs, whoami);
      assert.equal(await reload(app), 1, `one call for ${JSON.stringify(whoami)}`);
      assert.equal(await heading(app.session), text);
      assert.equal(await app.session.text('h1'), seen);
      assert.equal(await app.session.execute(`return document.querySelector('h1').children.length`), 0);
    }
  });

  it('takes a failing whoami as the empty name, without an error', async () => {
    await setWhoami(app.dirs, { stdout: '', stderr: 'whoami: failed\n', status: 1 });
    const seen = await mountGreeting(app.session);
    assert.deepEqual([seen.state, seen.errors], ['', []]);
  });
});

describe('the greeting without any whoami on the search path', () => {
  let app;
  let home;
  before(async () => {
    home = await makeHome({ whoami: null });
    app = await startApp({ home, env: { PATH: home.bin } });
    await settled(app.session);
  });
  after(async () => {
    await app?.close();
    if (home) await removeHome(home);
  });

  it('logs the refusal once, keeps the empty name, and the host answers once whoami is there', async () => {
    const seen = await mountGreeting(app.session);
    assert.equal(seen.state, undefined);
    assert.equal(seen.errors.length, 1);
    assert.equal(seen.errors[0].length, 1);
    assert.match(seen.errors[0][0], /^failed to execute process: \S.*/);
    assert.deepEqual(seen.left, []);
    assert.equal(await heading(app.session), 'Hello, !');

    await setWhoami(home, 'ana\n');
    assert.deepEqual(await call(app.session, { cmd: 'user' }), { ok: 'ana\n' });
  });
});
