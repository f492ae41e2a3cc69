// What the web process's sandbox costs vintrel: the same build started with and without it
// (WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS=1), taking turns in one bench/run.sh run, and beside
// the bare viewer, whose web process is sandboxed too. One Markdown table: each figure's median
// and spread with the sandbox, each baseline's, their ratio and their difference.
//
//   node bench/sandbox-cost.mjs RESULTS_DIR

import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';

const dir = process.argv[2];
if (!dir) throw new Error('usage: node bench/sandbox-cost.mjs RESULTS_DIR');
const lines = (name) => {
  const file = path.join(dir, name);
  return existsSync(file) ? readFileSync(file, 'utf8').trim().split('\n').filter(Boolean).map((l) => JSON.parse(l)) : [];
};

const median = (v) => {
  const s = [...v].sort((a, b) => a - b);
  const mid = Math.floor(s.length / 2);
  return s.length % 2 ? s[mid] : (s[mid - 1] + s[mid]) / 2;
};
const ms = (x) => `${x.toFixed(0)} ms`;
const mib = (kib) => `${(kib / 1024).toFixed(1)} MiB`;
const signed = (text) => (text.startsWith('-') ? text : `+${text}`);

const runs = { startup: lines('startup.jsonl'), memory: lines('memory.jsonl') };
const values = (kind, subject, pick) => runs[kind]
  .filter((r) => r.subject === subject && !r.warmup && r.result?.ok)
  .map((r) => pick(r.result)).filter((x) => x !== null && x !== undefined);

const figures = [
  ['Cold start to load event', 'startup', (r) => r.load_ms, ms],
  ['Cold start to first `__initialized` notice', 'startup', (r) => r.notice_ms, ms],
  ['CPU time to page load (user + sys, whole tree)', 'startup', (r) => r.cpu_ms, ms],
  ['Peak RSS of the process tree (sum of per-process peaks)', 'startup', (r) => r.tree_peak_kib, mib],
  ['PSS of the process tree, 3 s after the load', 'memory', (r) => r.pss?.tree_kib, mib],
  ['Anonymous PSS of the process tree, 3 s after the load', 'memory', (r) => r.pss?.tree_anon_kib, mib],
  ['PSS of the host process, 3 s after the load', 'memory', (r) => r.pss?.host_kib, mib],
];

const spread = (v, unit) => `${unit(Math.min(...v))} – ${unit(Math.max(...v))}`;
const baselines = [
  ['vintrel-unconfined', 'same build without the sandbox'],
  ['bare', 'bare viewer, sandboxed too'],
];
const out = ['| Figure | vintrel, sandboxed | spread | baseline: median (spread) | ratio | difference |',
  '|---|---|---|---|---|---|'];
for (const [figure, kind, pick, unit] of figures) {
  const on = values(kind, 'vintrel', pick);
  for (const [subject, name] of baselines) {
    const off = values(kind, subject, pick);
    if (!on.length || !off.length) continue;
    const [a, b] = [median(on), median(off)];
    out.push(`| ${figure} | ${unit(a)} | ${spread(on, unit)} | ${name}: ${unit(b)} (${spread(off, unit)}) | ` +
      `${(a / b).toFixed(2)} | ${signed(unit(a - b))} |`);
  }
}
const counts = ['startup', 'memory'].map((k) => `${values(k, 'vintrel', () => 0).length} ${k} runs`);
console.log(`The web process's sandbox: vintrel-probed with and without it, beside the sandboxed bare viewer (${counts.join(' and ')} each, taking turns):\n`);
console.log(out.join('\n'));
