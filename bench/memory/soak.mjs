// Memory over a day of use, compressed: the PSS of vintrel's host process, of its whole process
// tree (web, network and helper processes) and of the web process alone, after the first load,
// during 200 page reloads and during 100 000 calls. A leak shows as growth that does not level
// off.
//
//   VINTREL_BIN=build/bench-webdriver/vintrel node bench/memory/soak.mjs [RELOADS [CALLS]]
//
// VINTREL_BIN may also be the call floor (bench/floor), which answers the same calls.
//
// Each reload's page also registers ten event listeners and never removes them, as a page that
// is left by reloading would; the calls are unknown commands and event listen/unlisten pairs,
// 100 in flight at a time. Each sample lets the tree settle for a second and takes the median of
// three readings. Prints one JSON object.

import { readFileSync } from 'node:fs';

import { startApp } from '../../e2e/lib/app.mjs';
import { descendants, findHost } from '../lib/process-tree.mjs';

const reloads = Number(process.argv[2] ?? 200);
const calls = Number(process.argv[3] ?? 100000);
const listenersPerPage = 10;
const inFlight = 100;

// The process's PSS and its anonymous, file-backed and shared-memory parts, in KiB.
function pss(pid) {
  const parts = { pss: 0, anon: 0, file: 0, shmem: 0 };
  try {
    const text = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
    const field = (name) => Number(new RegExp(`^${name}:\\s+(\\d+) kB`, 'm').exec(text)?.[1] ?? 0);
    return { pss: field('Pss'), anon: field('Pss_Anon'), file: field('Pss_File'), shmem: field('Pss_Shmem') };
  } catch {
    return parts;
  }
}

// The web processes' own figures beside the tree's: the tree's PSS also moves with how many
// other processes on the machine share its libraries, the web process's anonymous part does not.
function reading(host) {
  const below = descendants(host);
  const tree = [host, ...below.map(({ pid }) => pid)];
  const h = pss(host);
  const web = below.filter(({ comm }) => comm === 'WebKitWebProces').map(({ pid }) => pss(pid));
  return { host_kib: h.pss, host_anon_kib: h.anon, host_shmem_kib: h.shmem,
           tree_kib: tree.reduce((sum, pid) => sum + pss(pid).pss, 0),
           web_kib: web.reduce((sum, w) => sum + w.pss, 0),
           web_anon_kib: web.reduce((sum, w) => sum + w.anon, 0) };
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const medianOf = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function sample(host, phase, count) {
  await sleep(1000);
  const readings = [];
  for (let i = 0; i < 3; i++) {
    readings.push(reading(host));
    await sleep(300);
  }
  const s = { phase, count };
  for (const key of Object.keys(readings[0])) s[key] = medianOf(readings.map((r) => r[key]));
  process.stderr.write(`${JSON.stringify(s)}\n`);
  return s;
}

// --- what the page does ---

const listenScript = `
  const [count] = arguments;
  for (let i = 0; i < count; i++) {
    window.__SHELL_IPC__({ cmd: 'listen', __shellModule: 'event', event: 'soak://tick', handler: 1000 + i,
                           callback: 1, error: 2 });
  }`;

// `count` calls, `inFlight` at a time: unknown commands, and every tenth a listen answered by
// its unlisten.
const callsScript = `
  const [count, inFlight] = arguments;
  const done = arguments[arguments.length - 1];
  const id = () => window.crypto.getRandomValues(new Uint32Array(1))[0];
  const call = (message) => new Promise((resolve) => {
    const callback = id();
    const error = id();
    const finish = (value) => {
      Reflect.deleteProperty(window, '_' + callback);
      Reflect.deleteProperty(window, '_' + error);
      resolve(value);
    };
    Object.defineProperty(window, '_' + callback, { value: finish, configurable: true });
    Object.defineProperty(window, '_' + error, { value: finish, configurable: true });
    window.__SHELL_IPC__({ ...message, callback, error });
  });
  const one = async (i) => {
    if (i % 10) return call({ cmd: 'soak' });
    const eventId = await call({ cmd: 'listen', __shellModule: 'event', event: 'soak://call', handler: id() });
    return call({ cmd: 'unlisten', __shellModule: 'event', event: 'soak://call', eventId });
  };
  (async () => {
    for (let start = 0; start < count; start += inFlight) {
      await Promise.all(Array.from({ length: Math.min(inFlight, count - start) }, (_, k) => one(start + k)));
    }
    done(true);
  })();`;

const app = await startApp({ whoami: null });
try {
  await app.session.cmd('POST', '/timeouts', { script: 600000, pageLoad: 60000 });
  const host = findHost();
  const samples = [await sample(host, 'load', 0)];
  // Every hundred reloads beyond the first 150, so that a longer run shows where growth stops.
  const reloadMarks = new Set([20, 50, 100, 150, reloads]);
  for (let mark = 200; mark < reloads; mark += 100) reloadMarks.add(mark);
  for (let i = 1; i <= reloads; i++) {
    await app.session.refresh();
    await app.session.waitFor("document.readyState === 'complete'");
    await app.session.execute(listenScript, listenersPerPage);
    if (reloadMarks.has(i)) samples.push(await sample(host, 'reloads', i));
  }
  const chunk = Math.max(1, Math.floor(calls / 5));
  for (let done = 0; done < calls; done += chunk) {
    await app.session.executeAsync(callsScript, Math.min(chunk, calls - done), inFlight);
    samples.push(await sample(host, 'calls', Math.min(done + chunk, calls)));
  }
  process.stdout.write(JSON.stringify({ reloads, calls, listeners_per_page: listenersPerPage, samples }) + '\n');
} finally {
  await app.close();
}
