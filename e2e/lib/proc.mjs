// The app's processes as /proc shows them.
import { readdir, readFile, readlink } from 'node:fs/promises';

import { binary } from './app.mjs';

async function parents() {
  const found = new Map();
  for (const pid of (await readdir('/proc')).filter((e) => /^\d+$/.test(e))) {
    const info = await readFile(`/proc/${pid}/stat`, 'utf8').catch(() => '');
    if (!info) continue;
    found.set(Number(pid), { ppid: Number(info.slice(info.lastIndexOf(')') + 2).split(' ')[1]),
                             comm: info.slice(info.indexOf('(') + 1, info.lastIndexOf(')')) });
  }
  return found;
}

// The app's process: the child of the driver that runs the executable.
export async function appProcess(driverPid) {
  for (const [pid, { ppid }] of await parents()) {
    if (ppid === driverPid && (await readlink(`/proc/${pid}/exe`).catch(() => '')) === binary()) return pid;
  }
  throw new Error(`no app process under the driver ${driverPid}`);
}

// The processes below `root` whose name is `comm` (as the kernel cuts it, 15 characters).
export async function descendantsNamed(root, comm) {
  const all = await parents();
  const found = [];
  const todo = [root];
  while (todo.length) {
    const pid = todo.pop();
    for (const [child, info] of all) {
      if (info.ppid !== pid) continue;
      todo.push(child);
      if (info.comm === comm) found.push(child);
    }
  }
  return found;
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
