import { spawn } from 'node:child_process';
import { access, chmod, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';

const SOCKET = 'wayland-vintrel';

// Starts a private headless Wayland compositor (weston) at 1280x1024, in a runtime directory of
// its own, and resolves once its socket is there with what a client's environment needs: the
// socket, that directory, GDK held to Wayland, and no X display.
export async function startWeston({ width = 1280, height = 1024 } = {}) {
  const runtime = await mkdtemp(path.join(tmpdir(), 'vintrel-wayland-'));
  await chmod(runtime, 0o700);  // mkdtemp's default already, but Wayland clients insist on it
  const env = { XDG_RUNTIME_DIR: runtime, WAYLAND_DISPLAY: SOCKET, GDK_BACKEND: 'wayland', DISPLAY: undefined };
  const child = spawn('weston', ['--backend=headless-backend.so', `--socket=${SOCKET}`,
    `--width=${width}`, `--height=${height}`], {
    env: { ...process.env, ...env, WAYLAND_DISPLAY: undefined },
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  let log = '';
  child.stderr.on('data', (c) => { log += c; });
  const exited = new Promise((resolve) => child.once('exit', resolve));
  const stop = async () => {
    if (child.exitCode === null && child.signalCode === null) {
      child.kill('SIGTERM');
      await exited;
    }
    await rm(runtime, { recursive: true, force: true });
  };

  try {
    await new Promise((resolve, reject) => {
      child.once('error', reject);
      exited.then((code) => reject(new Error(`weston exited with ${code}\n${log}`)));
      const deadline = Date.now() + 10000;
      const poll = () => access(path.join(runtime, SOCKET)).then(resolve, () => {
        if (Date.now() > deadline) reject(new Error(`weston opened no socket\n${log}`));
        else setTimeout(poll, 20);
      });
      poll();
    });
  } catch (error) {
    await stop();
    throw error;
  }
  return { env, pid: child.pid, stop };
}
