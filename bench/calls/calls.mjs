// Round trips of page-to-host calls, timed inside the page: the WebDriver build of vintrel
// (VINTREL_BIN) under its own X server, the real `whoami`, and calls made the way the page's
// call client makes them (two one-shot callback properties on window, then __SHELL_IPC__).
// The page's clock has a step of 1 ms here, so the calls are timed in batches of `batch` calls
// one after another; a batch's time divided by its size is one sample of the time per call.
// The calls start once the program's process tree has been idle for a while: after a load the
// engine animates the overlay scrollbar of a page taller than the window (vintrel's is; the
// floor's is not) for a few seconds, drawing frames in the web process and the host meanwhile.
// Prints one JSON object: for each command, the per-call time of every batch in milliseconds
// and the CPU time per call of the host and of the web process; and, for the unknown command,
// calls per second with IN_FLIGHT calls made at once, ROUNDS times; the microseconds per call
// with 1, 10, 100, 1000 and 10 000 calls in flight; and, when VINTREL_ALLOCS_LIB names the
// allocation counter (bench/allocs), the host's heap allocations per call at IN_FLIGHT.
//
//   VINTREL_BIN=build/bench-webdriver/vintrel node bench/calls/calls.mjs [CALLS [BATCH [IN_FLIGHT [ROUNDS]]]]

import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';

import { startApp } from '../../e2e/lib/app.mjs';
import { cpuSeconds, descendants, findHost } from '../lib/process-tree.mjs';

const calls = Number(process.argv[2] ?? 500);
const batch = Number(process.argv[3] ?? 200);
const inFlight = Number(process.argv[4] ?? 1000);
const rounds = Number(process.argv[5] ?? 3);
const warmup = 20;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Waits until the tree has used less than 2 % of one CPU over each of six quarter seconds in
// a row (20 s at most); returns how long that took, in milliseconds.
async function idle(host) {
  const started = Date.now();
  const used = () => [host, ...descendants(host).map(({ pid }) => pid)].reduce((sum, pid) => sum + cpuSeconds(pid), 0);
  let last = used();
  for (let quiet = 0; quiet < 6 && Date.now() - started < 20000;) {
    await sleep(250);
    const now = used();
    quiet = now - last < 0.005 ? quiet + 1 : 0;
    last = now;
  }
  return Date.now() - started;
}

// CPU time of the host and of its web process (or processes) while `work` runs, in seconds.
async function cpuOf(host, work) {
  const web = descendants(host).filter(({ comm }) => comm.startsWith('WebKitWebProces')).map(({ pid }) => pid);
  const read = () => ({ host: cpuSeconds(host), web: web.reduce((sum, pid) => sum + cpuSeconds(pid), 0) });
  const before = read();
  const value = await work();
  const after = read();
  return { value, host: after.host - before.host, web: after.web - before.web };
}

// The page's call client: `call()` makes one call of `cmd` and settles with its answer.
// Ids are drawn as lib/ipc.ts draws them: random, but never one whose property is in use, so
// that with many calls in flight no call takes over another's callback.
const callClient = `
  const id = () => {
    for (;;) {
      const n = window.crypto.getRandomValues(new Uint32Array(1))[0];
      if (!(('_' + n) in window)) return n;
    }
  };
  const once = (name, settle) => Object.defineProperty(window, name, {
    value: (value) => settle(value), writable: false, configurable: true, enumerable: false });
  const call = () => new Promise((resolve, reject) => {
    let callback;
    let error;
    const finish = (settle) => (value) => {
      Reflect.deleteProperty(window, '_' + callback);
      Reflect.deleteProperty(window, '_' + error);
      settle(value);
    };
    callback = id();
    once('_' + callback, finish(resolve));
    error = id();
    once('_' + error, finish(reject));
    window.__SHELL_IPC__({ cmd, callback, error });
  });`;

// Runs in the page: `warmup` calls of `cmd`, then `count` calls in batches of `batch`.
const inPage = `
  const [cmd, count, batch, warmup] = arguments;
  const done = arguments[arguments.length - 1];
  ${callClient}
  (async () => {
    let answer;
    let refusal;
    const one = async () => {
      try { answer = await call(); } catch (e) { refusal = String(e); }
    };
    for (let i = 0; i < warmup; i++) await one();
    const per_call_ms = [];
    for (let done = 0; done < count; done += batch) {
      const start = performance.now();
      for (let i = 0; i < batch; i++) await one();
      per_call_ms.push((performance.now() - start) / batch);
    }
    // The clock's step: the smallest difference between two readings that differ.
    let step = Infinity;
    for (let i = 0, last = performance.now(); i < 10000; i++) {
      const now = performance.now();
      if (now > last) step = Math.min(step, now - last);
      last = now;
    }
    done({ per_call_ms, answer, refusal, clock_step_ms: step });
  })();`;

// Runs in the page: `rounds` times, `count` calls of `cmd` made at once, every answer awaited;
// the calls per second of each round.
const inFlightInPage = `
  const [cmd, count, rounds] = arguments;
  const done = arguments[arguments.length - 1];
  ${callClient}
  (async () => {
    const perSecond = [];
    for (let r = 0; r < rounds; r++) {
      const start = performance.now();
      await Promise.all(Array.from({ length: count }, () => call().catch(() => {})));
      perSecond.push(count / ((performance.now() - start) / 1000));
    }
    done(perSecond);
  })();`;

// Runs in the page: for each count of calls in flight, groups of that many calls made at once
// and every answer awaited, as many groups as make up about `total` calls; the microseconds per
// call at each count.
const scalingInPage = `
  const [cmd, counts, total] = arguments;
  const done = arguments[arguments.length - 1];
  ${callClient}
  (async () => {
    const perCall = {};
    for (const count of counts) {
      const groups = Math.max(2, Math.ceil(total / count));
      const start = performance.now();
      for (let g = 0; g < groups; g++) {
        await Promise.all(Array.from({ length: count }, () => call().catch(() => {})));
      }
      perCall[count] = ((performance.now() - start) * 1000) / (groups * count);
    }
    done(perCall);
  })();`;

// With VINTREL_ALLOCS_LIB (bench/allocs), the host's heap allocations are counted: the library
// writes its count on SIGUSR2.
const allocsLib = process.env.VINTREL_ALLOCS_LIB;
const allocsFile = allocsLib ? join(mkdtempSync(join(tmpdir(), 'vintrel-allocs-')), 'count') : null;
const env = allocsLib
  ? { LD_PRELOAD: allocsLib, VINTREL_ALLOCS_IN: basename(process.env.VINTREL_BIN), VINTREL_ALLOCS_FILE: allocsFile }
  : {};
async function allocations(host) {
  rmSync(allocsFile, { force: true });
  process.kill(host, 'SIGUSR2');
  for (let i = 0; i < 100 && !existsSync(allocsFile); i++) await sleep(20);
  await sleep(20);
  return Number(readFileSync(allocsFile, 'utf8'));
}

const app = await startApp({ whoami: null, env });
try {
  await app.session.cmd('POST', '/timeouts', { script: 300000 });
  const host = findHost();
  const idleAfterMs = await idle(host);
  const result = {};
  for (const cmd of ['user', 'x']) {
    // The CPU time includes the warm-up calls and the clock's probe, and the driver's exchange.
    const { value, host: hostCpu, web } = await cpuOf(host, () => app.session.executeAsync(inPage, cmd, calls, batch, warmup));
    const perCall = (seconds) => (seconds * 1e6) / (calls + warmup);
    result[cmd] = { ...value, host_cpu_us: perCall(hostCpu), web_cpu_us: perCall(web) };
  }
  const perSecond = await app.session.executeAsync(inFlightInPage, 'x', inFlight, rounds);
  const scaling_us = await app.session.executeAsync(scalingInPage, 'x', [1, 10, 100, 1000, 10000], 2000);
  let allocs_per_call;
  if (allocsLib) {
    const before = await allocations(host);
    await app.session.executeAsync(inFlightInPage, 'x', inFlight, rounds);
    allocs_per_call = ((await allocations(host)) - before) / (inFlight * rounds);
  }
  process.stdout.write(JSON.stringify({ calls, batch, warmup, idle_after_ms: idleAfterMs, commands: result, in_flight: perSecond, scaling_us, allocs_per_call }) + '\n');
} finally {
  await app.close();
}
