// The store plugin keeps the page's data in the person's data folder: safe names only, broken
// files started afresh, and only changed stores written at exit.
import assert from 'node:assert/strict';
import { chmod, lstat, mkdir, readdir, readFile, readlink, symlink, utimes, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { describe, it } from 'node:test';

import { makeHome, removeHome, startApp } from './lib/app.mjs';
import { call } from './lib/calls.mjs';
import { IDENTIFIER } from './lib/facts.mjs';

// The application's data directory inside a test home, where the store plugin keeps its files.
const APP_ID = IDENTIFIER;
const OLD = new Date('2001-09-09T01:46:40Z');

// Everything under `dir` as it is on disk: each name with its kind and mode, its bytes or its
// link's target, and its modification time. Links are listed, never followed.
async function snapshot(dir) {
  const seen = {};
  for (const entry of await readdir(dir, { recursive: true })) {
    const file = path.join(dir, entry);
    const st = await lstat(file);
    const what = st.isSymbolicLink() ? `-> ${await readlink(file)}`
      : st.isFile() ? (await readFile(file)).toString('base64') : 'folder';
    seen[entry] = `${st.mode.toString(8)} ${st.mtimeMs} ${what}`;
  }
  return seen;
}

async function plant(file, text) {
  await mkdir(path.dirname(file), { recursive: true });
  await writeFile(file, text);
}

// A home with a data directory for the store, and a folder outside it.
async function home() {
  const dirs = await makeHome();
  const data = path.join(dirs.data, APP_ID);
  const outside = path.join(dirs.root, 'outside');
  await mkdir(data, { recursive: true });
  return { dirs, data, outside };
}

// Runs `fn(app)` with the app in `dirs`, then ends it with Ctrl+Q, so that it saves at exit as
// it does for a person; resolves with what the app wrote to standard error and the driver's log.
async function runApp(dirs, fn) {
  const app = await startApp({ home: dirs });
  try {
    await fn(app);
    await app.quit();
    return app.log();
  } finally {
    await app.close();
  }
}

const store = (session, cmd, args) => call(session, { cmd: `plugin:store|${cmd}`, ...args });

describe('the store plugin in the real window', () => {
  it('refuses names that meet a link, lie in the web view folder or cannot be saved, and touches nothing', async () => {
    const { dirs, data, outside } = await home();
    try {
      await plant(path.join(outside, 'target.json'), '{"secret":"outside"}');
      await chmod(path.join(outside, 'target.json'), 0o644);
      await plant(path.join(outside, 'folder', 'target.json'), '{"secret":"in the folder"}');
      await symlink(path.join(outside, 'target.json'), path.join(data, 'link.json'));
      await symlink(path.join(outside, 'folder'), path.join(data, 'linkdir'));
      // A file of the web view's own folder that the web view itself leaves alone (it would
      // replace a storage file it cannot read).
      const city = path.join(data, 'webview', 'city.txt');
      await plant(city, 'city: Oslo');
      const before = await snapshot(outside);
      const planted = await readFile(city, 'utf8');

      const cases = [
        ['link.json', /^store path "link\.json" is not allowed: link\.json is a symbolic link$/],
        ['linkdir/new.json', /: linkdir is a symbolic link$/],
        ['linkdir/target.json', /: linkdir is a symbolic link$/],
        ['webview/localstorage/vintrel_localhost_0.localstorage', /is not allowed: webview\/ holds the web view's own data$/],
        [`deep/er/${'n'.repeat(252)}`, /is too long: each part may have at most 247 bytes/],
      ];
      await runApp(dirs, async (app) => {
        for (const [name, refusal] of cases) {
          for (const [cmd, args] of [['set', { key: 'k', value: 1 }], ['get', { key: 'secret' }], ['save', {}], ['clear', {}]]) {
            const outcome = await store(app.session, cmd, { path: name, ...args });
            assert.equal(typeof outcome.err, 'string', `${cmd} ${name}: ${JSON.stringify(outcome)}`);
            assert.match(outcome.err, refusal, `${cmd} ${name}`);
            assert.ok(outcome.err.length < name.length + 120, outcome.err);
          }
        }
      });

      assert.deepEqual(await snapshot(outside), before);
      assert.equal(await readFile(city, 'utf8'), planted);
      assert.deepEqual((await readdir(data)).sort(), ['link.json', 'linkdir', 'webview']);
    } finally {
      await removeHome(dirs);
    }
  });

  it('opens an empty file as an empty store; clear starts a broken one afresh and keeps its bytes beside it', async () => {
    const { dirs, data } = await home();
    try {
      const broken = '{"city": "Os';
      await plant(path.join(data, 'empty.json'), '');
      await plant(path.join(data, 'broken.json'), broken);
      await plant(path.join(data, 'reset.json'), '[1, 2]');

      const log = await runApp(dirs, async (app) => {
        assert.deepEqual(await store(app.session, 'get', { path: 'empty.json', key: 'city' }), { ok: null });
        assert.deepEqual(await store(app.session, 'set', { path: 'empty.json', key: 'city', value: 'Paris' }), { ok: null });

        for (const [name, why] of [['broken.json', 'is not valid JSON'], ['reset.json', 'does not hold a JSON object']]) {
          for (const [cmd, args] of [['get', { key: 'city' }], ['set', { key: 'city', value: 'Rome' }], ['save', {}]]) {
            const outcome = await store(app.session, cmd, { path: name, ...args });
            assert.ok(outcome.err?.startsWith(`store file ${path.join(data, name)} ${why}`), `${cmd} ${name}: ${JSON.stringify(outcome)}`);
          }
        }
        assert.deepEqual(await store(app.session, 'clear', { path: 'broken.json' }), { ok: null });
        assert.deepEqual(await store(app.session, 'reset', { path: 'reset.json' }), { ok: null });
        assert.deepEqual(await store(app.session, 'length', { path: 'broken.json' }), { ok: 0 });
        assert.deepEqual(await store(app.session, 'set', { path: 'broken.json', key: 'city', value: 'Rome' }), { ok: null });
        assert.equal(await readFile(path.join(data, 'broken.json'), 'utf8'), broken, 'nothing is written before a save');
      });

      assert.doesNotMatch(log, /store file|cannot save/);
      const json = async (name) => JSON.parse(await readFile(path.join(data, name), 'utf8'));
      assert.deepEqual(await json('empty.json'), { city: 'Paris' });
      assert.deepEqual(await json('broken.json'), { city: 'Rome' });
      assert.deepEqual(await json('reset.json'), {});
      assert.equal(await readFile(path.join(data, 'broken.json.corrupt'), 'utf8'), broken);
      assert.equal(await readFile(path.join(data, 'reset.json.corrupt'), 'utf8'), '[1, 2]');
    } finally {
      await removeHome(dirs);
    }
  });

  it('writes at exit only the stores that changed: one only read keeps its bytes and time', async () => {
    const { dirs, data } = await home();
    try {
      // As another tool wrote them: compact, without a final line feed.
      const read = path.join(data, 'read.json');
      const saved = path.join(data, 'saved.json');
      await plant(read, '{"city":"Oslo","days":[1,2]}');
      await plant(saved, '{"city":"Oslo"}');
      await utimes(read, OLD, OLD);
      let afterSave;
      await runApp(dirs, async (app) => {
        assert.deepEqual(await store(app.session, 'get', { path: 'read.json', key: 'city' }), { ok: 'Oslo' });
        assert.deepEqual(await store(app.session, 'length', { path: 'read.json' }), { ok: 2 });
        await store(app.session, 'set', { path: 'saved.json', key: 'city', value: 'Lima' });
        await store(app.session, 'save', { path: 'saved.json' });
        await utimes(saved, OLD, OLD);
        afterSave = await snapshot(data).then((s) => s['saved.json']);
        await store(app.session, 'set', { path: 'changed.json', key: 'city', value: 'Rome' });
      });

      const files = await snapshot(data);
      assert.equal((await lstat(read)).mtimeMs, OLD.getTime());
      assert.equal(await readFile(read, 'utf8'), '{"city":"Oslo","days":[1,2]}');
      assert.equal(files['saved.json'], afterSave, 'saved and not changed since: not written again');
      assert.deepEqual(JSON.parse(await readFile(path.join(data, 'changed.json'), 'utf8')), { city: 'Rome' });
    } finally {
      await removeHome(dirs);
    }
  });

  it('keeps its data under the home, not the working folder, when XDG_DATA_HOME is relative', async () => {
    const dirs = await makeHome();
    try {
      // Relative to the test's working folder, the value names a folder inside the test home.
      const relative = path.relative(process.cwd(), path.join(dirs.root, 'relative-data'));
      const app = await startApp({ home: dirs, env: { HOME: dirs.root, XDG_DATA_HOME: relative } });
      try {
        assert.deepEqual(await store(app.session, 'set', { path: 'where.json', key: 'k', value: 1 }), { ok: null });
        assert.deepEqual(await store(app.session, 'save', { path: 'where.json' }), { ok: null });
      } finally {
        await app.close();
      }
      const saved = path.join(dirs.root, '.local/share', APP_ID, 'where.json');
      assert.deepEqual(JSON.parse(await readFile(saved, 'utf8')), { k: 1 });
      await assert.rejects(lstat(path.join(dirs.root, 'relative-data')), { code: 'ENOENT' });
    } finally {
      await removeHome(dirs);
    }
  });
});
