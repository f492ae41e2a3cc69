import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';

import { call } from './calls.mjs';
import { pause } from './wait.mjs';

const HANDLER = 4711;

// The page listens for the shell's drop event the way a page of the app would, and keeps what
// arrives in window.drops.
export async function listenForDrops(session) {
  await session.execute(`window.drops = [];
    Object.defineProperty(window, '_${HANDLER}', { value: (e) => window.drops.push(e), configurable: true });`);
  const reply = await call(session,
    { cmd: 'listen', __shellModule: 'event', event: 'shell://file-drop', handler: HANDLER });
  assert.ok('ok' in reply, JSON.stringify(reply));
}

// Drags `files` with the real pointer from a window of our own, placed right of the app's
// window, onto the point (x, y) of the screen, and closes that window again.
export async function dragFiles(app, files, [x, y]) {
  const source = spawn(process.env.VINTREL_DRAG_SOURCE, files,
    { env: { ...process.env, DISPLAY: app.display }, stdio: 'ignore' });
  try {
    const id = await app.windowId('^drag source$');
    await app.xdotool('windowmove', '--sync', id, '850', '100');
    await app.xdotool('mousemove', '950', '200', 'mousedown', '1');
    // Past the drag threshold first, then across in steps, so that each window sees the
    // pointer enter and move.
    for (const [px, py] of [[945, 200], [930, 205], [860, 210], [780, 230], [600, 260], [x + 10, y], [x, y]]) {
      await app.xdotool('mousemove', String(px), String(py));
      await pause(80);
    }
    await pause(200);
    await app.xdotool('mouseup', '1');
    await pause(300);
  } finally {
    source.kill();
  }
}
