// A German-speaking person sees the shell's menus in German, as a screen reader reads them.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { promisify } from 'node:util';

import { TITLE } from './lib/facts.mjs';
import { nodes, startOnAccessibilityBus, walker } from './lib/accessible.mjs';
import { until } from './lib/wait.mjs';

const run = promisify(execFile);

// The release build installed as the package installs it, its catalogues beside it, started by
// a German-speaking person; the menu bar read as a screen reader reads it.
describe('the shell in German', () => {
  let prefix, app;

  before(async () => {
    prefix = await mkdtemp(path.join(tmpdir(), 'vintrel-prefix-'));
    await run(process.env.VINTREL_CMAKE, ['--install', path.dirname(process.env.VINTREL_PLAIN_BIN),
      '--prefix', prefix]);
    app = await startOnAccessibilityBus(path.join(prefix, 'bin', 'vintrel'),
      { LANG: 'de_DE.UTF-8', LANGUAGE: undefined, LC_ALL: undefined, LC_MESSAGES: undefined });
  });
  after(async () => {
    await app?.stop();
    if (prefix) await rm(prefix, { recursive: true, force: true });
  });

  it('shows its menus in German, the application menu under the program name', async () => {
    const bar = await until('the menu bar', async () => {
      // A walk meets nodes that go away while the page loads; the next one starts afresh.
      const tree = await walker(app.env, 'tree', TITLE).catch(() => null);
      return tree && [...nodes(tree)].find((n) => n.role === 'menu bar');
    }, 20000).catch((error) => { throw new Error(`${error.message}\n${app.stderr()}`); });
    assert.deepEqual(bar.children.map((m) => m.name), ['vintrel', 'Bearbeiten', 'Ansicht', 'Fenster']);
    const items = [...nodes(bar)].filter((n) => n.role === 'menu item').map((n) => n.name);
    assert.deepEqual(items, ['Über Vintrel', 'Tastenkürzel', 'Beenden', 'Rückgängig', 'Wiederholen', 'Ausschneiden', 'Kopieren',
      'Einfügen', 'Alles auswählen', 'Vergrößern', 'Verkleinern', 'Originalgröße', 'Minimieren',
      'Schließen']);
  });

  it('ends when Beenden is chosen', async () => {
    assert.equal(await walker(app.env, 'press', TITLE, 'menu item', 'Beenden'), true);
    assert.deepEqual(await app.ended, { code: 0, signal: null });
  });
});
