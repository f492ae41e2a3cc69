// The folders and files the app makes in a person's home are theirs alone, whatever the umask.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { chmod, mkdir, readdir, rm, stat, writeFile, readFile } from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { promisify } from 'node:util';

import { makeHome, removeHome, startApp, whoamiRuns } from './lib/app.mjs';
import { startDisplay } from './lib/display.mjs';
import { IDENTIFIER } from './lib/facts.mjs';
import { NO_BUS } from './lib/session-bus.mjs';
import { until } from './lib/wait.mjs';

const run = promisify(execFile);
const plain = process.env.VINTREL_PLAIN_BIN;
const mode = async (file) => (await stat(file)).mode & 0o7777;
const octal = (m) => m.toString(8).padStart(4, '0');

// Every file below `dir`.
async function files(dir) {
  const found = [];
  for (const entry of await readdir(dir, { withFileTypes: true, recursive: true })) {
    if (entry.isFile()) found.push(path.join(entry.parentPath ?? entry.path, entry.name));
  }
  return found;
}

// Whether another user of the machine can read `file` (only root can ask).
async function othersRead(file) {
  const { status } = await run('setpriv', ['--reuid=65534', '--regid=65534', '--clear-groups', '/bin/cat', file])
    .then(() => ({ status: 0 }), (e) => ({ status: e.code }));
  return status === 0;
}

describe('the folders of a fresh home', { skip: !plain && 'VINTREL_PLAIN_BIN is not set' }, () => {
  let display;
  before(async () => { display = await startDisplay(); });
  after(async () => { await display?.stop(); });

  // Starts the app in `home` under `umask` on `bus`, waits for the page to call the host, sends
  // `keys` and waits for it to end with status 0.
  async function session(home, { umask, bus }, keys) {
    const app = await startApp({
      webdriver: false, bin: '/bin/sh', args: ['-c', `umask ${umask} && exec "$0"`, plain], home, display,
      env: { DBUS_SESSION_BUS_ADDRESS: bus },
    });
    try {
      await until('the page to call the host', async () => (await whoamiRuns(home)) > 0, 15000);
      await app.focusWindow();
      // One run each: chained after windowfocus, xdotool sends keys that GTK ignores.
      for (const command of keys) await app.xdotool(...command);
      assert.equal((await app.ended).code, 0, app.stderr());
    } finally {
      app.kill();
    }
  }

  const cases = [
    { umask: '022', bus: process.env.DBUS_SESSION_BUS_ADDRESS },
    { umask: '000', bus: NO_BUS },  // without a bus the data folder also holds the instance lock
  ];
  for (const c of cases) {
    it(`under umask ${c.umask}${c.bus === NO_BUS ? ', without a session bus' : ''}: 0700 folders, the city out of others' reach`, async () => {
      const home = await makeHome();
      try {
        // The data and cache homes are missing; their parent exists and keeps its mode.
        await rm(home.data, { recursive: true });
        await rm(home.cache, { recursive: true });
        await chmod(home.root, 0o751);
        await session(home, c, [['key', 'Tab'], ['type', 'Oslo'], ['key', 'ctrl+q']]);

        const seen = {};
        for (const folder of [home.root, home.data, home.cache, path.join(home.data, IDENTIFIER),
          path.join(home.data, IDENTIFIER, 'webview'), path.join(home.cache, IDENTIFIER),
          path.join(home.cache, IDENTIFIER, 'webview')]) {
          seen[path.relative(home.root, folder) || '.'] = octal(await mode(folder));
        }
        const lock = path.join(home.data, IDENTIFIER, 'instance.lock');
        if (c.bus === NO_BUS) seen.lock = octal(await mode(lock));
        assert.deepEqual(seen, {
          '.': '0751',
          data: '0700',
          cache: '0700',
          [`data/${IDENTIFIER}`]: '0700',
          [`data/${IDENTIFIER}/webview`]: '0700',
          [`cache/${IDENTIFIER}`]: '0700',
          [`cache/${IDENTIFIER}/webview`]: '0700',
          ...(c.bus === NO_BUS ? { lock: '0600' } : {}),
        });

        const city = [];
        for (const file of await files(path.join(home.data, IDENTIFIER))) {
          if ((await readFile(file)).includes(Buffer.from('Oslo', 'utf16le'))) city.push(file);
        }
        assert.ok(city.length > 0, 'the city is stored in the data folder');
        if (process.getuid() === 0) {
          for (const file of city) assert.equal(await othersRead(file), false, `${file} is out of others' reach`);
        }
      } finally {
        await removeHome(home);
      }
    });
  }

  it('narrows the folders an earlier version left open to others, and leaves what is in them', async () => {
    const home = await makeHome();
    try {
      const own = [path.join(home.data, IDENTIFIER), path.join(home.data, IDENTIFIER, 'webview'),
        path.join(home.cache, IDENTIFIER), path.join(home.cache, IDENTIFIER, 'webview')];
      for (const folder of own) await mkdir(folder, { recursive: true });
      for (const folder of own) await chmod(folder, 0o755);
      const kept = path.join(home.data, IDENTIFIER, 'settings.json');
      await writeFile(kept, '{}\n');
      await chmod(home.data, 0o755);
      await session(home, cases[0], [['key', 'ctrl+q']]);
      for (const folder of own) assert.equal(octal(await mode(folder)), '0700', folder);
      assert.equal(octal(await mode(home.data)), '0755', 'the shared data home is left as it is');
      assert.equal(await readFile(kept, 'utf8'), '{}\n');
    } finally {
      await removeHome(home);
    }
  });
});
