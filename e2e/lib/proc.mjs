// The app's processes as /proc shows them.
import { readdirSync, readFileSync } from 'node:fs';
import { readdir, readFile, readlink } from 'node:fs/promises';

import { binary } from './app.mjs';

// Every process running now, by its id: its parent and its name (as the kernel cuts it, 15
// characters).
export function processes() {
  const all = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    let text;
    try {
      text = readFileSync(`/proc/${name}/stat`, 'utf8');
    } catch {
      continue; // it ended meanwhile
    }
    const close = text.lastIndexOf(')');
    all.set(Number(name), { ppid: Number(text.slice(close + 2).split(' ')[1]), comm: text.slice(text.indexOf('(') + 1, close) });
  }
  return all;
}

// Every process below `root`, with its name.
export function descendants(root, all = processes()) {
  const found = [];
  const todo = [root];
  while (todo.length) {
    const pid = todo.pop();
    for (const [child, info] of all) {
      if (info.ppid === pid) {
        found.push({ pid: child, comm: info.comm });
        todo.push(child);
      }
    }
  }
  return found;
}

// The app's process: the child of the driver that runs the executable.
export async function appProcess(driverPid) {
  for (const [pid, { ppid }] of processes()) {
    if (ppid === driverPid && (await readlink(`/proc/${pid}/exe`).catch(() => '')) === binary()) return pid;
  }
  throw new Error(`no app process under the driver ${driverPid}`);
}

// The processes below `root` whose name is `comm`.
export async function descendantsNamed(root, comm) {
  return descendants(root).filter((p) => p.comm === comm).map(({ pid }) => pid);
}

export async function environment(pid) {
  const text = await readFile(`/proc/${pid}/environ`, 'utf8');
  return Object.fromEntries(text.split('\0').filter(Boolean).map((kv) => [kv.slice(0, kv.indexOf('=')), kv.slice(kv.indexOf('=') + 1)]));
}

// The names of the process's threads.
export async function threadNames(pid) {
  const tasks = await readdir(`/proc/${pid}/task`);
  return Promise.all(tasks.map(async (t) => (await readFile(`/proc/${pid}/task/${t}/comm`, 'utf8')).trim()));
}
