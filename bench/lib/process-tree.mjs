// The benchmarked program's process tree, read from /proc: the host (the process below this
// script that runs VINTREL_BIN; the driver starts it) and everything it started (web, network
// and helper processes).

import { readFileSync, readdirSync, readlinkSync, realpathSync } from 'node:fs';

import { binary } from '../../e2e/lib/app.mjs';
import { descendants } from '../../e2e/lib/proc.mjs';

export { descendants };

export function findHost() {
  const exe = realpathSync(binary());
  const runs = (pid) => {
    try {
      return readlinkSync(`/proc/${pid}/exe`) === exe;
    } catch {
      return false;
    }
  };
  const host = descendants(process.pid).find(({ pid }) => runs(pid));
  if (!host) throw new Error(`no process of ${exe} below this script`);
  return host.pid;
}

// CPU time the process has used so far, all its threads, in seconds (the scheduler's own
// nanosecond count, not the 10 ms ticks of /proc/PID/stat). A process that has gone counts 0.
export function cpuSeconds(pid) {
  let ns = 0;
  try {
    for (const task of readdirSync(`/proc/${pid}/task`)) {
      try {
        ns += Number(readFileSync(`/proc/${pid}/task/${task}/schedstat`, 'utf8').split(' ')[0]);
      } catch {
        // the thread ended meanwhile
      }
    }
  } catch {
    // the process ended
  }
  return ns / 1e9;
}
