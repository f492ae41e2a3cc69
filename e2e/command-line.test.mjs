// The command line as a person types it: --help and --version answer without a display, and
// every other argument is ignored.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { describe, it } from 'node:test';
import { promisify } from 'node:util';

import { VERSION } from './lib/facts.mjs';

const run = promisify(execFile);

// With no display at all, only an answer that comes before any window can end with status 0.
const noDisplay = { ...process.env, DISPLAY: '', WAYLAND_DISPLAY: '', GDK_BACKEND: '' };

describe('the command line', () => {
  it('answers --help and --version on standard output and ends with status 0, opening nothing', async () => {
    const help = await run(process.env.VINTREL_BIN, ['--help'], { env: noDisplay, timeout: 10000 });
    assert.match(help.stdout, /^Usage: vintrel \[--help\] \[--version\]\n/);
    assert.match(help.stdout, /--version/);
    assert.equal(help.stderr, '');
    const version = await run(process.env.VINTREL_BIN, ['Oslo', '--version'], { env: noDisplay, timeout: 10000 });
    assert.equal(version.stdout, `vintrel ${VERSION}\n`);
  });

  it('still ignores every other argument', async () => {
    await assert.rejects(run(process.env.VINTREL_BIN, ['--', '--help', '--verbose'], { env: noDisplay, timeout: 10000 }),
      (error) => error.code === 101 && /cannot open a display/.test(error.stderr));
  });
});
