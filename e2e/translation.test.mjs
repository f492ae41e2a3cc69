import assert from 'node:assert/strict';
import { execFile, spawn } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { promisify } from 'node:util';

import { homeEnv, makeHome, removeHome } from './lib/app.mjs';
import { TITLE } from './lib/facts.mjs';
import { nodes, startAccessibilityBus, walker } from './lib/accessible.mjs';
import { until } from './lib/wait.mjs';
import { startXvfb } from './lib/xvfb.mjs';

const run = promisify(execFile);

// The release build installed as the package installs it, its catalogues beside it, started by
// a German-speaking person; the menu bar read as a screen reader reads it.
describe('the shell in German', () => {
  let prefix, x, home, bus, app;

  before(async () => {
    prefix = await mkdtemp(path.join(tmpdir(), 'vintrel-prefix-'));
    await run(process.env.VINTREL_CMAKE, ['--install', path.dirname(process.env.VINTREL_PLAIN_BIN),
      '--prefix', prefix]);
    x = await startXvfb();
    home = await makeHome();
    bus = await startAccessibilityBus({ ...homeEnv(home), DISPLAY: x.display });
    const env = { ...bus.env, LANG: 'de_DE.UTF-8' };
    for (const name of ['LANGUAGE', 'LC_ALL', 'LC_MESSAGES']) delete env[name];
    const child = spawn(path.join(prefix, 'bin', 'vintrel'), [], { env, stdio: ['ignore', 'ignore', 'pipe'] });
    let stderr = '';
    child.stderr.on('data', (c) => { stderr += c; });
    app = { child, stderr: () => stderr, ended: new Promise((r) => child.once('exit', (code, signal) => r({ code, signal }))) };
  });
  after(async () => {
    if (app?.child.exitCode === null) app.child.kill('SIGKILL');
    await bus?.stop();
    await x?.stop();
    if (home) await removeHome(home);
    if (prefix) await rm(prefix, { recursive: true, force: true });
  });

  it('shows its menus in German, the application menu under the program name', async () => {
    const bar = await until('the menu bar', async () => {
      // A walk meets nodes that go away while the page loads; the next one starts afresh.
      const tree = await walker(bus.env, 'tree', TITLE).catch(() => null);
      return tree && [...nodes(tree)].find((n) => n.role === 'menu bar');
    }, 20000).catch((error) => { throw new Error(`${error.message}\n${app.stderr()}`); });
    assert.deepEqual(bar.children.map((m) => m.name), ['vintrel', 'Bearbeiten', 'Ansicht', 'Fenster']);
    const items = [...nodes(bar)].filter((n) => n.role === 'menu item').map((n) => n.name);
    assert.deepEqual(items, ['Beenden', 'Rückgängig', 'Wiederholen', 'Ausschneiden', 'Kopieren',
      'Einfügen', 'Alles auswählen', 'Vergrößern', 'Verkleinern', 'Originalgröße', 'Minimieren',
      'Schließen']);
  });

  it('ends when Beenden is chosen', async () => {
    assert.equal(await walker(bus.env, 'press', TITLE, 'menu item', 'Beenden'), true);
    assert.deepEqual(await app.ended, { code: 0, signal: null });
  });
});
