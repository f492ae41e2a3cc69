// Turns the raw results of one bench/run.sh run into one Markdown table, with the machine it
// ran on. Every figure is a median with its spread (min–max) and a ratio to its baseline.
//
//   node bench/report.mjs RESULTS_DIR

import { readFileSync } from 'node:fs';
import path from 'node:path';

const dir = process.argv[2];
if (!dir) throw new Error('usage: node bench/report.mjs RESULTS_DIR');
const read = (name) => readFileSync(path.join(dir, name), 'utf8');
// Google Benchmark writes NaN for a counter's spread over equal values; JSON has no NaN.
const json = (name) => JSON.parse(read(name).replace(/:\s*-?(nan|inf)\b/gi, ': null'));

// --- statistics ---

function median(values) {
  const v = [...values].sort((a, b) => a - b);
  const mid = Math.floor(v.length / 2);
  return v.length % 2 ? v[mid] : (v[mid - 1] + v[mid]) / 2;
}

function summary(values) {
  if (values.length === 0) return null;
  return { median: median(values), min: Math.min(...values), max: Math.max(...values), n: values.length };
}

// --- formatting ---

const fixed = (x, digits) => (x === null || x === undefined ? '–' : x.toFixed(digits));
const ms = (x) => `${fixed(x, x < 10 ? 2 : 0)} ms`;
const mib = (kib) => `${fixed(kib / 1024, 1)} MiB`;
const ns = (x) => (x >= 10000 ? `${fixed(x / 1000, 1)} µs` : `${fixed(x, x < 100 ? 1 : 0)} ns`);
const bytes = (b) => `${b.toLocaleString('en-US')} B`;

function spread(s, unit) {
  return s ? `${unit(s.min)} – ${unit(s.max)}` : '–';
}

function ratio(value, base) {
  return value === null || base === null || base === 0 ? '–' : fixed(value / base, 2);
}

const rows = [];
function row({ figure, subject, value, unit, base, baseName, goal = '' }) {
  rows.push([
    figure,
    subject,
    value ? unit(value.median) : '–',
    value ? spread(value, unit) : '–',
    base ? `${baseName} ${unit(base.median)}` : baseName ?? '–',
    value && base ? ratio(value.median, base.median) : '–',
    goal,
  ]);
}

const met = (ok) => (ok ? 'met' : '**missed**');

// --- cold start and memory ---

const startup = read('startup.jsonl').trim().split('\n').map((line) => JSON.parse(line));
const subjects = {
  vintrel: 'vintrel',
  bare: 'bare viewer',
  chromium: 'headless Chromium',
};
const runsOf = (subject) => startup.filter((r) => r.subject === subject && !r.warmup && r.result?.ok);
const failed = startup.filter((r) => !r.warmup && !r.result?.ok);
const field = (subject, name) => summary(runsOf(subject).map((r) => r.result[name]).filter((x) => x !== null));

const bareLoad = field('bare', 'load_ms');
const vintrelLoad = field('vintrel', 'load_ms');
for (const [key, name] of Object.entries(subjects)) {
  const goal = key === 'vintrel' && vintrelLoad && bareLoad
    ? `≤ 1.10 × bare viewer: ${met(vintrelLoad.median / bareLoad.median <= 1.1)}` : '';
  row({ figure: key === 'chromium' ? 'Cold start to DOM dump (after load)' : 'Cold start to load event',
        subject: name, value: field(key, 'load_ms'), unit: ms, base: bareLoad, baseName: 'bare viewer', goal });
}
const bareNotice = field('bare', 'notice_ms');
for (const key of ['vintrel', 'bare']) {
  row({ figure: 'Cold start to first `__initialized` notice', subject: subjects[key],
        value: field(key, 'notice_ms'), unit: ms, base: bareNotice, baseName: 'bare viewer' });
}
const bareCpu = field('bare', 'cpu_ms');
for (const [key, name] of Object.entries(subjects)) {
  row({ figure: 'CPU time to page load (user + sys, whole tree)', subject: name,
        value: field(key, 'cpu_ms'), unit: ms, base: bareCpu, baseName: 'bare viewer' });
}

const bareHost = field('bare', 'host_peak_kib');
for (const [key, name] of Object.entries(subjects)) {
  const host = field(key, 'host_peak_kib');
  let goal = '';
  if (key === 'vintrel' && host && bareHost) {
    const added = (host.median - bareHost.median) / 1024;
    goal = `host adds ≤ 10 MiB: ${fixed(added, 1)} MiB, ${met(added <= 10)}`;
  }
  row({ figure: 'Peak RSS of the host process, page loaded', subject: key === 'chromium' ? `${name} (browser process)` : name,
        value: host, unit: mib, base: bareHost, baseName: 'bare viewer', goal });
}
const bareTree = field('bare', 'tree_peak_kib');
for (const [key, name] of Object.entries(subjects)) {
  const tree = field(key, 'tree_peak_kib');
  const goal = key === 'vintrel' && tree && bareTree
    ? `${fixed((tree.median - bareTree.median) / 1024, 1)} MiB added` : '';
  row({ figure: 'Peak RSS of the process tree (sum of per-process peaks)', subject: name,
        value: tree, unit: mib, base: bareTree, baseName: 'bare viewer', goal });
}

// --- serving ---

const serving = json('serving.json');
// Per benchmark, the figures of each repetition.
const reps = {};
for (const b of serving.benchmarks.filter((b) => b.run_type === 'iteration')) {
  const scale = { ns: 1, us: 1e3, ms: 1e6, s: 1e9 }[b.time_unit];
  (reps[b.run_name ?? b.name] ??= []).push({ ...b, cpu_ns: b.cpu_time * scale });
}
const over = (name, pick) => (reps[name] ? summary(reps[name].map(pick)) : null);
const allocsOf = (name) => (reps[name] ? fixed(median(reps[name].map((r) => r.allocs)), 1) : '–');

const present = over('lookup/table/present', (r) => r.cpu_ns);
row({ figure: 'Lookup `table.find(key)`, every key in turn', subject: `perfect hash, ${allocsOf('lookup/table/present')} allocations`,
      value: present, unit: ns, base: over('lookup/unordered_map/present', (r) => r.cpu_ns), baseName: 'std::unordered_map',
      goal: present ? `< 100 ns, no allocation: ${met(present.median < 100 && Number(allocsOf('lookup/table/present')) === 0)}` : '' });
row({ figure: 'Lookup `table.find(key)`, absent keys', subject: `perfect hash, ${allocsOf('lookup/table/absent')} allocations`,
      value: over('lookup/table/absent', (r) => r.cpu_ns), unit: ns, base: present, baseName: 'present keys' });

// Serving and decoding are timed in alternation within each repetition; the ratio shown is the
// median of the repetitions' own ratios.
function servingRow(name, figure) {
  const serve = over(name, (r) => r.serve_ns);
  const decode = over(name, (r) => r.decode_ns);
  const r = over(name, (x) => x.ratio);
  if (!serve || !decode || !r) return;
  rows.push([figure, `assets::serve, ${allocsOf(name)} allocations`, ns(serve.median), spread(serve, ns),
             `one-shot decode ${ns(decode.median)}`, fixed(r.median, 3), `≤ 1.05: ${met(r.median <= 1.05)}`]);
}
for (const name of Object.keys(reps).filter((n) => n.startsWith('serve/')).sort()) {
  servingRow(name, `Serve \`${name.slice('serve'.length)}\``);
}
servingRow('page-load', `One page load: its ${serving.context.page_load_assets} assets served in turn`);

// --- calls ---

const calls = json('calls.json');
const perCall = (cmd) => summary(calls.commands[cmd].per_call_ms);
const bridge = perCall('x');
row({ figure: 'Call round trip, page → host → page: `user` (real `whoami`)', subject: 'vintrel (WebDriver build)',
      value: perCall('user'), unit: ms, base: bridge, baseName: 'unknown command' });
row({ figure: 'Call round trip: unknown command (the bridge alone)', subject: 'vintrel (WebDriver build)',
      value: bridge, unit: ms, baseName: '–', goal: bridge ? `< 1 ms: ${met(bridge.median < 1)}` : '' });

// --- size ---

const sizes = json('sizes.json');
const exe = Number(read('exe-size.txt').trim());
rows.push(['Size of the executable', 'vintrel (release)', bytes(exe), '–', `stored streams ${bytes(sizes.stored_bytes)}`,
           fixed(exe / sizes.stored_bytes, 2), '']);
rows.push([`Embedded streams (${sizes.count} assets)`, 'Brotli streams', bytes(sizes.stored_bytes), '–',
           `plain files ${bytes(sizes.plain_bytes)}`, fixed(sizes.stored_bytes / sizes.plain_bytes, 2), '']);

// --- output ---

const machine = json('machine.json');
const counts = {
  startup: runsOf('vintrel').length,
  reps: reps['lookup/table/present']?.length ?? 0,
  calls: calls.calls,
  batch: calls.batch,
};
const header = ['Figure', 'Subject', 'Median', 'Spread (min – max)', 'Baseline (median)', 'Ratio', 'Goal'];
const line = (cells) => `| ${cells.join(' | ')} |`;
const out = [
  `Measured ${machine.date} on ${machine.cpu}, ${machine.nproc} CPUs, ${machine.memory}; ` +
    `${machine.os}; WebKitGTK ${machine.webkitgtk}; ${machine.chromium}; load average at start ${machine.load}.`,
  '',
  `Start-up: median of ${counts.startup} cold starts per subject (fresh data and cache directories, after one ` +
    `discarded warm-up), under Xvfb. Micro-benchmarks: median of ${counts.reps} repetitions; lookups by ` +
    `CPU time, serving by wall time measured in alternation with the one-shot decode (its ratio is the ` +
    `median of the repetitions' own ratios). ` +
    `Calls: ${counts.calls} calls per command in batches of ${counts.batch}; the spread is over the batches.`,
  '',
  line(header),
  line(header.map(() => '---')),
  ...rows.map(line),
];
if (failed.length) out.push('', `Failed start-up runs (left out): ${failed.length}.`);
if (machine.site_root === false) {
  out.push('', 'Not run as root: the baselines loaded file://…/index.html without its subresources.');
}
process.stdout.write(out.join('\n') + '\n');
