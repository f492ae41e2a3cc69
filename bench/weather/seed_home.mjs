// Makes a home whose saved city is set, the way a person sets it: starts the probe build of
// vintrel there, waits for the greeting, types the city into the page's field with real keys
// (xdotool) and quits with Ctrl+Q, which keeps what was typed. Start-up runs that should show
// the weather start from a copy of this home.
//
//   DISPLAY=... node bench/weather/seed_home.mjs VINTREL HOME [CITY]

import { spawn } from 'node:child_process';
import { mkdir } from 'node:fs/promises';
import path from 'node:path';

const [vintrel, home, city = 'London'] = process.argv.slice(2);
if (!vintrel || !home) throw new Error('usage: node bench/weather/seed_home.mjs VINTREL HOME [CITY]');
const dirs = { data: path.join(home, 'data'), cache: path.join(home, 'cache'), config: path.join(home, 'config') };
for (const dir of Object.values(dirs)) await mkdir(dir, { recursive: true });
const env = { ...process.env, HOME: home, XDG_DATA_HOME: dirs.data, XDG_CACHE_HOME: dirs.cache,
              XDG_CONFIG_HOME: dirs.config, GTK_A11Y: 'none', NO_AT_BRIDGE: '1' };

const run = (program, args) => new Promise((resolve, reject) => {
  const child = spawn(program, args, { env, stdio: ['ignore', 'pipe', 'inherit'] });
  let out = '';
  child.stdout.on('data', (c) => { out += c; });
  child.once('exit', (code) => (code === 0 ? resolve(out.trim()) : reject(new Error(`${program} ${args.join(' ')}: ${code}`))));
});

const app = spawn(vintrel, [], { env, stdio: ['ignore', 'ignore', 'pipe'] });
const ended = new Promise((resolve) => app.once('exit', resolve));
const timer = setTimeout(() => app.kill('SIGKILL'), 30000);
try {
  await new Promise((resolve, reject) => {
    let err = '';
    app.stderr.on('data', (c) => {
      err += c;
      if (err.includes('vintrel-probe greeting')) resolve();
    });
    app.once('exit', () => reject(new Error(`vintrel ended before its greeting:\n${err}`)));
  });
  const id = (await run('xdotool', ['search', '--sync', '--name', '^Quorvex Vintrel$'])).split('\n')[0];
  await run('xdotool', ['windowfocus', '--sync', id]);
  // One command per run: chained after windowfocus, xdotool sends keys that GTK ignores.
  for (const keys of [['key', 'Tab'], ['type', city], ['key', 'ctrl+q']]) await run('xdotool', keys);
  const code = await ended;
  if (code !== 0) throw new Error(`vintrel ended with ${code}`);
} finally {
  clearTimeout(timer);
  app.kill('SIGKILL');
}
