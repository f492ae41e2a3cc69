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
// The bare viewer runs on vintrel's stack, GTK 3 + WebKitGTK 4.1; the same program built for
// GTK 4 + WebKitGTK 6.0, the stack vintrel left, is the second baseline of every goal.
const subjects = {
  vintrel: 'vintrel',
  bare: 'bare viewer',
  'bare-gtk4': 'GTK 4 bare viewer',
  'bare-dv': 'bare viewer, document-viewer cache model',
  'bare-nc': 'bare viewer, without compositing',
  chromium: 'headless Chromium',
};
const viewers = [['bare', 'bare viewer'], ['bare-gtk4', 'GTK 4 bare viewer']];
const kept = (runs, subject) => runs.filter((r) => r.subject === subject && !r.warmup && r.result?.ok);
const runsOf = (subject) => kept(startup, subject);
const failed = startup.filter((r) => !r.warmup && !r.result?.ok);
const field = (subject, name) => summary(runsOf(subject).map((r) => r.result[name]).filter((x) => x !== null));

const bareLoad = field('bare', 'load_ms');
const vintrelLoad = field('vintrel', 'load_ms');
// vintrel's figure once more against the GTK 4 bare viewer, with the same goal.
function againstGtk4({ figure, value, unit, base, baseName = 'GTK 4 bare viewer', goal, subject = 'vintrel' }) {
  if (!value || !base) return;
  row({ figure, subject, value, unit, base, baseName, goal: goal ? goal(value, base) : '' });
}
for (const [key, name] of Object.entries(subjects)) {
  const goal = key === 'vintrel' && vintrelLoad && bareLoad
    ? `≤ 1.10 × bare viewer: ${met(vintrelLoad.median / bareLoad.median <= 1.1)}` : '';
  row({ figure: key === 'chromium' ? 'Cold start to DOM dump (after load)' : 'Cold start to load event',
        subject: name, value: field(key, 'load_ms'), unit: ms, base: bareLoad, baseName: 'bare viewer', goal });
  if (key === 'vintrel') {
    againstGtk4({ figure: 'Cold start to load event', value: vintrelLoad, unit: ms, base: field('bare-gtk4', 'load_ms'),
                  goal: (v, b) => `≤ 1.10 × GTK 4 bare viewer: ${met(v.median / b.median <= 1.1)}` });
  }
}
const bareNotice = field('bare', 'notice_ms');
for (const key of ['vintrel', 'bare', 'bare-gtk4']) {
  row({ figure: 'Cold start to first `__initialized` notice', subject: subjects[key],
        value: field(key, 'notice_ms'), unit: ms, base: bareNotice, baseName: 'bare viewer' });
}
// Time to something useful: vintrel with a saved city (the weather service answers at once),
// against the bare viewer's load event; both programs' first frame after the load beside it.
const moment = (subject, name) =>
  summary(runsOf(subject).map((r) => r.result.moments?.[name]).filter((x) => x !== null && x !== undefined));
const useful = [
  ['greeting', 'Cold start to the greeting showing the login name (the frame that draws it)', 1.05],
  ['weather', 'Cold start to the four boxes showing the weather (the frame that draws them)', 1.1],
  ['greeting-dom', 'Cold start to the greeting in the document (before its frame)', null],
  ['weather-dom', 'Cold start to the weather in the document (before its frame)', null],
];
// What the engine itself takes to draw: the drawn moments once more beside the bare viewer's
// first frame drawn after its load (its second animation frame after the load).
const bareDrawn = moment('bare-frame', 'next-frame');
const gtk4Load = field('bare-gtk4', 'load_ms');
const gtk4Drawn = moment('bare-gtk4-frame', 'next-frame');
for (const [name, figure, limit] of useful) {
  const value = moment('vintrel-city', name);
  const goal = limit && value && bareLoad
    ? `≤ ${limit.toFixed(2)} × bare viewer's load: ${met(value.median / bareLoad.median <= limit)}` : '';
  row({ figure, subject: 'vintrel, saved city', value, unit: ms, base: bareLoad, baseName: 'bare viewer load', goal });
  if (limit) {
    againstGtk4({ figure, subject: 'vintrel, saved city', value, unit: ms, base: gtk4Load,
                  baseName: 'GTK 4 bare viewer load',
                  goal: (v, b) => `≤ ${limit.toFixed(2)} × GTK 4 bare viewer's load: ${met(v.median / b.median <= limit)}` });
    row({ figure, subject: 'vintrel, saved city', value, unit: ms, base: bareDrawn,
          baseName: 'bare viewer first frame drawn after its load' });
    againstGtk4({ figure, subject: 'vintrel, saved city', value, unit: ms, base: gtk4Drawn,
                  baseName: 'GTK 4 bare viewer first frame drawn after its load' });
  }
}
// The limit of any start-up: the bare viewer's window with a blank page from a custom scheme,
// and with about:blank. vintrel's load and its greeting against each show what the page itself
// costs beyond the window, the web process and the scheme.
const greeting = moment('vintrel-city', 'greeting');
for (const [key, name] of [['bare-blank', 'bare window, blank custom-scheme page'], ['bare-about-blank', 'bare window, about:blank']]) {
  const limit = field(key, 'load_ms');
  row({ figure: 'Start-up limit: cold start to load event', subject: name, value: limit, unit: ms, base: bareLoad,
        baseName: 'bare viewer' });
  row({ figure: 'Start-up limit: cold start to load event', subject: 'vintrel', value: vintrelLoad, unit: ms,
        base: limit, baseName: name });
  row({ figure: 'Start-up limit: cold start to the greeting drawn', subject: 'vintrel, saved city', value: greeting,
        unit: ms, base: limit, baseName: name });
}
// The first animation frame after the load comes at once; the one after it waits for the first
// to be drawn, and anything that arrives after the load shows in it at the soonest.
for (const [name, label] of [['load-frame', 'first'], ['next-frame', 'second']]) {
  const bare = moment('bare-frame', name);
  row({ figure: `Cold start to the ${label} animation frame after the load event`, subject: 'vintrel, saved city',
        value: moment('vintrel-city', name), unit: ms, base: bare, baseName: 'bare viewer' });
  row({ figure: `Cold start to the ${label} animation frame after the load event`, subject: 'bare viewer',
        value: bare, unit: ms, base: bareLoad, baseName: 'bare viewer load' });
  row({ figure: `Cold start to the ${label} animation frame after the load event`,
        subject: subjects['bare-nc'], value: moment('bare-nc-frame', name), unit: ms, base: bareLoad,
        baseName: 'bare viewer load' });
  againstGtk4({ figure: `Cold start to the ${label} animation frame after the load event`,
                subject: subjects['bare-gtk4'], value: moment('bare-gtk4-frame', name), unit: ms, base: bareLoad,
                baseName: 'bare viewer load' });
}

// Where the start-up goes: each phase of vintrel's start, from one moment to the next, in the
// order of their medians.
const phaseNames = {
  main: '`main` entered (process start, dynamic linking)',
  started: 'GTK ready (GTK initialised, the application started)',
  'window-shown': 'window shown (web view mapped)',
  'first-asset': 'first asset served (the page document answered)',
  initialized: 'bridge notice (`__initialized`)',
  'load-finished': 'load event',
  'first-frame': 'first animation frame of the page',
  'user-call': 'greeting\'s call at the host (`user` handed to the command handler)',
  'user-answered': 'call answered (`whoami` run, the reply handed back)',
  'greeting-dom': 'greeting in the document',
  greeting: 'greeting drawn (the frame that draws it)',
};
{
  const runs = runsOf('vintrel-city');
  const order = Object.keys(phaseNames)
    .filter((name) => moment('vintrel-city', name))
    .sort((a, b) => moment('vintrel-city', a).median - moment('vintrel-city', b).median);
  let previous = null;
  for (const name of order) {
    const durations = runs.map((r) => r.result.moments?.[name] - (previous ? r.result.moments?.[previous] : 0))
      .filter((x) => Number.isFinite(x));
    const at = moment('vintrel-city', name);
    rows.push([`Start-up phase: ${previous ? phaseNames[previous].split(' (')[0] : 'fork'} → ${phaseNames[name]}`,
               'vintrel, saved city', ms(summary(durations).median), spread(summary(durations), ms),
               `reached at ${ms(at.median)}`, '–', '']);
    previous = name;
  }
}

// The same moments in both programs (bench/phases stamps them alike), in the order the bare
// viewer reaches them: where vintrel's start-up differs from the bare viewer's.
const stampNames = {
  loaded: 'libraries loaded',
  'gtk-started': 'GTK started the application',
  activated: 'application activated',
  'load-asked': 'first page asked for',
  'web-process': 'web process started',
  'view-mapped': 'web view on screen',
  'load-committed': "page's first answer arrived",
  'load-finished': 'load event',
};
{
  const order = Object.keys(stampNames)
    .filter((name) => moment('bare-phases', name))
    .sort((a, b) => moment('bare-phases', a).median - moment('bare-phases', b).median);
  for (const name of order) {
    row({ figure: `Start-up moment, both programs stamped alike: ${stampNames[name]}`,
          subject: 'vintrel, stamped', value: moment('vintrel-phases', name), unit: ms,
          base: moment('bare-phases', name), baseName: 'bare viewer, stamped' });
  }
}

const bareCpu = field('bare', 'cpu_ms');
for (const [key, name] of Object.entries(subjects)) {
  row({ figure: 'CPU time to page load (user + sys, whole tree)', subject: name,
        value: field(key, 'cpu_ms'), unit: ms, base: bareCpu, baseName: 'bare viewer' });
}

const peakSubjects = Object.entries(subjects).filter(([key]) => key !== 'bare-dv');
const bareHost = field('bare', 'host_peak_kib');
for (const [key, name] of peakSubjects) {
  const host = field(key, 'host_peak_kib');
  let goal = '';
  if (key === 'vintrel' && host && bareHost) {
    const added = (host.median - bareHost.median) / 1024;
    goal = `host adds ≤ 10 MiB: ${fixed(added, 1)} MiB, ${met(added <= 10)}`;
  }
  row({ figure: 'Peak RSS of the host process, page loaded', subject: key === 'chromium' ? `${name} (browser process)` : name,
        value: host, unit: mib, base: bareHost, baseName: 'bare viewer', goal });
  if (key === 'vintrel') {
    againstGtk4({ figure: 'Peak RSS of the host process, page loaded', value: host, unit: mib,
                  base: field('bare-gtk4', 'host_peak_kib'), goal: (v, b) => {
                    const added = (v.median - b.median) / 1024;
                    return `host adds ≤ 10 MiB: ${fixed(added, 1)} MiB, ${met(added <= 10)}`;
                  } });
  }
}
const bareTree = field('bare', 'tree_peak_kib');
for (const [key, name] of peakSubjects) {
  const tree = field(key, 'tree_peak_kib');
  const goal = key === 'vintrel' && tree && bareTree
    ? `${fixed((tree.median - bareTree.median) / 1024, 1)} MiB added` : '';
  row({ figure: 'Peak RSS of the process tree (sum of per-process peaks)', subject: name,
        value: tree, unit: mib, base: bareTree, baseName: 'bare viewer', goal });
  if (key === 'vintrel') {
    againstGtk4({ figure: 'Peak RSS of the process tree (sum of per-process peaks)', value: tree, unit: mib,
                  base: field('bare-gtk4', 'tree_peak_kib'),
                  goal: (v, b) => `${fixed((v.median - b.median) / 1024, 1)} MiB added` });
  }
}

// --- memory as the system counts it ---

const memory = read('memory.jsonl').trim().split('\n').map((line) => JSON.parse(line));
const pss = (subject, name) =>
  summary(kept(memory, subject).map((r) => r.result.pss?.[name]).filter((x) => x !== null && x !== undefined));
const bareTreePss = pss('bare', 'tree_kib');
for (const [key, name] of Object.entries(subjects)) {
  const tree = pss(key, 'tree_kib');
  let goal = '';
  if (key === 'vintrel' && tree && bareTreePss) {
    const added = (tree.median - bareTreePss.median) / 1024;
    goal = `≤ bare viewer + 5 MiB: ${fixed(added, 1)} MiB, ${met(added <= 5)}`;
    // vintrel draws without compositing and the default bare viewer does not: the same
    // comparison with the bare viewer drawing as vintrel does.
    const like = pss('bare-nc', 'tree_kib');
    if (like) goal += `; ${fixed((tree.median - like.median) / 1024, 1)} MiB against the bare viewer without compositing`;
  } else if (key === 'bare-dv' && tree && bareTreePss) {
    goal = `${fixed((tree.median - bareTreePss.median) / 1024, 1)} MiB against the default model`;
  }
  row({ figure: 'PSS of the process tree, 3 s after the load', subject: name, value: tree, unit: mib,
        base: bareTreePss, baseName: 'bare viewer', goal });
  if (key === 'vintrel') {
    againstGtk4({ figure: 'PSS of the process tree, 3 s after the load', value: tree, unit: mib,
                  base: pss('bare-gtk4', 'tree_kib'), goal: (v, b) => {
                    const added = (v.median - b.median) / 1024;
                    return `≤ GTK 4 bare viewer + 5 MiB: ${fixed(added, 1)} MiB, ${met(added <= 5)}`;
                  } });
  }
}
const bareHostPss = pss('bare', 'host_kib');
for (const [key, name] of Object.entries(subjects)) {
  const host = pss(key, 'host_kib');
  const goal = key === 'vintrel' && host && bareHostPss
    ? `${fixed((host.median - bareHostPss.median) / 1024, 1)} MiB added` : '';
  row({ figure: 'PSS of the host process, 3 s after the load',
        subject: key === 'chromium' ? `${name} (browser process)` : name, value: host, unit: mib,
        base: bareHostPss, baseName: 'bare viewer', goal });
  if (key === 'vintrel') {
    againstGtk4({ figure: 'PSS of the host process, 3 s after the load', value: host, unit: mib,
                  base: pss('bare-gtk4', 'host_kib'), goal: (v, b) => `${fixed((v.median - b.median) / 1024, 1)} MiB added` });
  }
}

// Under a shared machine the file-backed part of PSS (libraries, shared with every other
// process that maps them, other people's included) moves by tens of MiB from run to run; the
// anonymous part (heap, stacks, the GPU renderer's buffers) is what the programs themselves hold.
for (const [name, label, goalOf] of [
  ['tree_anon_kib', 'Anonymous PSS of the process tree, 3 s after the load',
   (added) => `≤ bare viewer + 5 MiB: ${fixed(added, 1)} MiB, ${met(added <= 5)}`],
  ['host_anon_kib', 'Anonymous PSS of the host process, 3 s after the load',
   (added) => `${fixed(added, 1)} MiB added`],
]) {
  const base = pss('bare', name);
  const like = pss('bare-nc', name);
  for (const key of ['vintrel', 'bare', 'bare-gtk4', 'bare-dv', 'bare-nc']) {
    const value = pss(key, name);
    let goal = key === 'vintrel' && value && base ? goalOf((value.median - base.median) / 1024) : '';
    if (goal && like) goal += `; ${fixed((value.median - like.median) / 1024, 1)} MiB against the bare viewer without compositing`;
    row({ figure: label, subject: subjects[key], value, unit: mib, base, baseName: 'bare viewer', goal });
    if (key === 'vintrel') {
      againstGtk4({ figure: label, value, unit: mib, base: pss('bare-gtk4', name),
                    goal: (v, b) => goalOf((v.median - b.median) / 1024).replace('bare viewer', 'GTK 4 bare viewer') });
    }
  }
}

// --- memory over time ---

const soaks = { vintrel: json('soak.json'), floor: json('soak-floor.json') };
const sampleAt = (soak, phase, count) => soak.samples.find((x) => x.phase === phase && x.count === count);
const signedMib = (kib) => `${kib >= 0 ? '+' : ''}${fixed(kib / 1024, 1)} MiB`;
const series = (soak, phase, name) =>
  soak.samples.filter((x) => x.phase === phase).map((x) => fixed(x[name] / 1024, 1)).join(', ');
{
  const v = soaks.vintrel;
  const f = soaks.floor;
  const first = (soak) => sampleAt(soak, 'load', 0);
  const warm = (soak) => sampleAt(soak, 'reloads', 20);
  const reloaded = (soak) => sampleAt(soak, 'reloads', soak.reloads);
  const called = (soak) => sampleAt(soak, 'calls', soak.calls);
  const growth = (a, b, name) => (a && b ? b[name] - a[name] : null);
  const soakRow = (figure, name, from, to, goal = () => '') => {
    const mine = growth(from(v), to(v), name);
    const floor = growth(from(f), to(f), name);
    rows.push([figure, 'vintrel (WebDriver build)', mine === null ? '–' : signedMib(mine), '–',
               floor === null ? '–' : `floor ${signedMib(floor)}`, '–', goal(mine)]);
  };
  rows.push(['PSS after the first load (+ 1 s)', 'vintrel (WebDriver build), host / tree',
             `${mib(first(v).host_kib)} / ${mib(first(v).tree_kib)}`, '–',
             `floor ${mib(first(f).host_kib)} / ${mib(first(f).tree_kib)}`, '–', '']);
  const warmGoal = (kib) => (kib === null ? '' : `≤ 2 MiB once warm: ${met(kib / 1024 <= 2)}`);
  soakRow(`Host PSS over reloads, once warm (after 20 → after ${v.reloads})`, 'host_kib', warm, reloaded, warmGoal);
  soakRow(`Host anonymous PSS over reloads (after 20 → after ${v.reloads})`, 'host_anon_kib', warm, reloaded, warmGoal);
  soakRow(`Host PSS over all ${v.reloads} reloads (first load → after ${v.reloads})`, 'host_kib', first, reloaded);
  soakRow(`Tree PSS over reloads (after 20 → after ${v.reloads})`, 'tree_kib', warm, reloaded);
  soakRow(`Web process anonymous PSS over reloads (after 20 → after ${v.reloads})`, 'web_anon_kib', warm, reloaded);
  soakRow(`Host PSS over ${v.calls.toLocaleString('en-US')} calls (after the reloads → after the calls)`, 'host_kib', reloaded, called);
  soakRow(`Host anonymous PSS over ${v.calls.toLocaleString('en-US')} calls`, 'host_anon_kib', reloaded, called);
  soakRow(`Tree PSS over ${v.calls.toLocaleString('en-US')} calls`, 'tree_kib', reloaded, called);
  for (const [key, soak] of Object.entries(soaks)) {
    rows.push([`Host anonymous PSS along the way, MiB (reloads; calls)`, key === 'floor' ? 'floor' : 'vintrel (WebDriver build)',
               `${series(soak, 'reloads', 'host_anon_kib')}; ${series(soak, 'calls', 'host_anon_kib')}`, '–', '–', '–', '']);
  }
  for (const [key, soak] of Object.entries(soaks)) {
    rows.push([`Web process anonymous PSS along the way, MiB (reloads; calls)`, key === 'floor' ? 'floor' : 'vintrel (WebDriver build)',
               `${series(soak, 'reloads', 'web_anon_kib')}; ${series(soak, 'calls', 'web_anon_kib')}`, '–', '–', '–', '']);
  }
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

// Serving and decoding are timed in alternation within each repetition, whose figures are
// medians over its pairs of timings; the ratio shown is the median of the repetitions' own ratios.
function servingRow(name, figure) {
  const serve = over(name, (r) => r.serve_ns);
  const decode = over(name, (r) => r.decode_ns);
  const r = over(name, (x) => x.ratio);
  if (!serve || !decode || !r) return;
  rows.push([figure, `assets::serve, ${allocsOf(name)} allocations`, ns(serve.median), spread(serve, ns),
             `one-shot decode ${ns(decode.median)}`, fixed(r.median, 3), `≤ 1.10: ${met(r.median <= 1.1)}`]);
}
for (const name of Object.keys(reps).filter((n) => n.startsWith('serve/')).sort()) {
  servingRow(name, `Serve \`${name.slice('serve'.length)}\``);
}
servingRow('page-load', `One page load: its ${serving.context.page_load_assets} assets served in turn`);

// --- calls ---

const lines = (name) => read(name).trim().split('\n').map((line) => JSON.parse(line));
const callRounds = lines('calls.jsonl');
const floorRounds = lines('floor.jsonl');
const calls = { ...callRounds[0], calls: callRounds.reduce((n, r) => n + r.calls, 0) };
const perCall = (cmd) => summary(callRounds.flatMap((r) => r.commands[cmd].per_call_ms));
const floorOf = (cmd) => summary(floorRounds.flatMap((r) => r.commands[cmd].per_call_ms));
const bridge = perCall('x');
const floor = floorOf('x');
const floorSpawn = floorOf('user');
// A call's time in µs below a millisecond: its batches resolve 1/batch of the clock's 1 ms step.
const callTime = (x) => (x < 1 ? `${fixed(x * 1000, 0)} µs` : ms(x));
const within = (value, base, limit) => (value && base ? met(value.median / base.median <= limit) : '–');
row({ figure: 'Call round trip: unknown command (the bridge alone)', subject: 'vintrel (WebDriver build)',
      value: bridge, unit: callTime, base: floor, baseName: 'floor', goal: `≤ 1.10 × floor: ${within(bridge, floor, 1.1)}` });
row({ figure: 'Call round trip: page posts, host answers with one script', subject: 'floor (bare WebKitGTK program)',
      value: floor, unit: callTime, base: floor, baseName: 'floor' });
const user = perCall('user');
row({ figure: 'Call round trip: `user` (the real `whoami`)', subject: 'vintrel (WebDriver build)',
      value: user, unit: callTime, base: floorSpawn, baseName: 'floor running `whoami`',
      goal: `≤ 1.10 × floor running \`whoami\`: ${within(user, floorSpawn, 1.1)}` });
row({ figure: 'Call round trip: host runs `whoami`, then answers', subject: 'floor (bare WebKitGTK program)',
      value: floorSpawn, unit: callTime, base: floor, baseName: 'floor' });
// CPU time per call of the host and of the web process, one figure per round.
const cpuOf = (rounds, cmd, key) => summary(rounds.map((r) => r.commands[cmd][key]).filter((x) => x !== undefined));
const micro = (x) => `${fixed(x, 0)} µs`;
for (const [cmd, what] of [['x', 'unknown command'], ['user', '`user`']]) {
  for (const [key, side] of [['host_cpu_us', 'host'], ['web_cpu_us', 'web process']]) {
    row({ figure: `CPU time per call, ${what}: ${side}`, subject: 'vintrel (WebDriver build)',
          value: cpuOf(callRounds, cmd, key), unit: micro, base: cpuOf(floorRounds, cmd, key), baseName: 'floor' });
  }
}
const perSecond = (x) => `${fixed(x, 0)}/s`;
const vintrelRate = summary(callRounds.flatMap((r) => r.in_flight));
const floorRate = summary(floorRounds.flatMap((r) => r.in_flight));
const inFlightCount = 1000;
row({ figure: `Calls per second, ${inFlightCount} unknown-command calls in flight`, subject: 'vintrel (WebDriver build)',
      value: vintrelRate, unit: perSecond, base: floorRate, baseName: 'floor',
      goal: vintrelRate && floorRate ? `≥ 1.00 × floor: ${met(vintrelRate.median / floorRate.median >= 1.0)}` : '' });
row({ figure: `Calls per second, ${inFlightCount} calls in flight`, subject: 'floor (bare WebKitGTK program)',
      value: floorRate, unit: perSecond, base: floorRate, baseName: 'floor' });
// How the time per call scales with the calls in flight, one figure per round; at 1000 and more
// the bridge should keep up with the floor.
const scaling = (rounds, n) => summary(rounds.map((r) => r.scaling_us?.[n]).filter((x) => x !== undefined));
const perCallUs = (x) => `${fixed(x, x < 100 ? 1 : 0)} µs`;
for (const n of [1, 10, 100, 1000, 10000]) {
  const value = scaling(callRounds, n);
  const base = scaling(floorRounds, n);
  const limit = n === 1 ? 1.1 : n >= 1000 ? 1.0 : null;
  row({ figure: `Time per call, ${n.toLocaleString('en-US')} unknown-command ${n === 1 ? 'call' : 'calls'} in flight`, subject: 'vintrel (WebDriver build)',
        value, unit: perCallUs, base, baseName: 'floor',
        goal: limit && value && base ? `≤ ${limit.toFixed(2)} × floor: ${met(value.median / base.median <= limit)}` : '' });
}
// Heap allocations of the host process per call (bench/allocs), 1000 in flight.
const allocs = (rounds) => summary(rounds.map((r) => r.allocs_per_call).filter((x) => x !== undefined && x !== null));
const count = (x) => fixed(x, 1);
row({ figure: `Host heap allocations per call, ${inFlightCount} in flight`, subject: 'vintrel (WebDriver build)',
      value: allocs(callRounds), unit: count, base: allocs(floorRounds), baseName: 'floor' });
row({ figure: `Host heap allocations per call, ${inFlightCount} in flight`, subject: 'floor (bare WebKitGTK program)',
      value: allocs(floorRounds), unit: count, base: allocs(floorRounds), baseName: 'floor' });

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
    `${machine.os}; ${machine.toolkits}; ${machine.chromium}; load average at start ${machine.load}` +
    (machine.minutes === undefined ? '.' : `; the whole run, builds included, took ${machine.minutes} min.`),
  '',
  'The bare viewer is one program built twice: on GTK 3 + WebKitGTK 4.1, as vintrel, and as the ' +
    '"GTK 4 bare viewer" on GTK 4 + WebKitGTK 6.0; every start-up and memory goal is shown against both. ' +
    `Start-up: median of ${counts.startup} cold starts per subject (fresh data and cache directories, after one ` +
    `discarded warm-up), under Xvfb. PSS: median of ${kept(memory, 'vintrel').length} runs per subject, ` +
    `taking turns. Memory over time: one run each of vintrel and the call floor. Micro-benchmarks: median of ${counts.reps} repetitions; lookups by ` +
    `CPU time, serving by wall time measured in alternation with the one-shot decode (each repetition's ` +
    `figures are medians over its pairs of timings, and the ratio shown is the median of the repetitions' ` +
    `own ratios). ` +
    `Calls: ${counts.calls} calls per command in batches of ${counts.batch}, in ${callRounds.length} rounds ` +
    `taking turns with the floor, each once the program's processes are idle; the spread is over the batches ` +
    `(calls in flight and CPU time per call: over the rounds).`,
  '',
  line(header),
  line(header.map(() => '---')),
  ...rows.map(line),
];
if (failed.length) out.push('', `Failed start-up runs (left out): ${failed.length}.`);
const load = Number(machine.load.split(' ')[0]);
if (load >= 2) {
  out.splice(2, 0, `The machine was loaded (load average ${fixed(load, 1)} at the start: other builds and tests ` +
    'ran beside the benchmark), so the absolute figures are noisy; every ratio is of programs measured ' +
    'in turn in the same run.', '');
}
if (machine.site_root === false) {
  out.push('', 'Not run as root: the baselines loaded file://…/index.html without its subresources.');
}
process.stdout.write(out.join('\n') + '\n');
