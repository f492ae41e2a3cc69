// The session bus of one test process. Every app a test starts finds it through
// DBUS_SESSION_BUS_ADDRESS, so GLib never starts a bus of its own (dbus-launch, with dbus-x11
// installed) that would outlive the test, and nothing of the desktop's (portals, the
// accessibility bus, a FUSE mount in the test home) is activated: the bus knows no services.
// It ends with the process, and so does anything it started.
import { spawn } from 'node:child_process';
import { mkdtempSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { descendants } from './proc.mjs';

// A session bus's configuration: it listens at `listen` (by default a socket in `dir`) and
// starts only the services whose files are in `dir`/services, none unless a test puts one there.
export const busConfig = (dir, listen = `unix:dir=${dir}`) => `<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>${listen}</listen>
  <auth>EXTERNAL</auth>
  <servicedir>${path.join(dir, 'services')}</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
`;

// The shell in between ends the daemon when this process's end closes its standard input, even
// when this process is killed and its exit handler never runs.
const WATCHED = 'dbus-daemon --nofork --config-file="$1" --print-address=3 & read _; kill $! 2>/dev/null';

function sleepSync(ms) {
  Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, ms);
}

function alive(pid) {
  try {
    process.kill(pid, 0);
    return true;
  } catch {
    return false;
  }
}

async function startSessionBus() {
  const dir = mkdtempSync(path.join(tmpdir(), 'vintrel-bus-'));
  mkdirSync(path.join(dir, 'services'));
  const config = path.join(dir, 'session.conf');
  writeFileSync(config, busConfig(dir));
  const child = spawn('/bin/sh', ['-c', WATCHED, 'sh', config], { stdio: ['pipe', 'ignore', 'pipe', 'pipe'] });
  child.stdin.unref?.();
  let stderr = '';
  child.stderr.on('data', (c) => { stderr += c; });
  const address = await new Promise((resolve, reject) => {
    let text = '';
    child.stdio[3].on('data', (c) => {
      text += c;
      if (text.includes('\n')) resolve(text.trim());
    });
    child.once('exit', (code) => reject(new Error(`dbus-daemon ended (${code}): ${stderr}`)));
  });
  for (const stream of [child.stdin, child.stderr, child.stdio[3]]) stream.unref?.();
  child.unref();

  // What the bus started first, then the bus; whatever is left after 2 s is killed.
  const stop = () => {
    const below = descendants(child.pid).map(({ pid }) => pid).reverse();
    for (const pid of below) {
      try { process.kill(pid, 'SIGTERM'); } catch { /* already gone */ }
    }
    const deadline = Date.now() + 2000;
    while (below.some(alive) && Date.now() < deadline) sleepSync(20);
    for (const pid of below.filter(alive)) {
      try { process.kill(pid, 'SIGKILL'); } catch { /* already gone */ }
    }
    rmSync(dir, { recursive: true, force: true });
  };
  process.once('exit', stop);
  return { address, pid: child.pid };
}

export const sessionBus = await startSessionBus();
process.env.DBUS_SESSION_BUS_ADDRESS = sessionBus.address;

// An address where no bus listens: an app given it runs as it does on a machine without one.
// The socket is missing but its folder exists: the web process's sandbox binds the bus's folder,
// and one that is not there ends the app, or leaves bubblewrap's files in the host's own root (a
// /.flatpak-info there turns WebKit's sandbox off for every program on the machine).
export const NO_BUS = `unix:path=${path.join(tmpdir(), `vintrel-no-bus-${process.pid}`)}`;
