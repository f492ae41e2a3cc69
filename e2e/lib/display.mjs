import { startWeston } from './weston.mjs';
import { startXvfb } from './xvfb.mjs';

// Whether this run shows its windows on Wayland (the e2e.wayland.* tests) instead of X11.
export const onWayland = process.env.VINTREL_E2E_DISPLAY === 'wayland';

// A test's `skip` option for what needs the X server's tools (xdotool, import): set in a
// Wayland run.
export const needsX = onWayland ? 'needs X tools, X11 only' : false;

// Starts this run's private display server: weston in a Wayland run, Xvfb otherwise. Resolves
// with { env, display (X only), stop }; `env` is what the app's environment needs to use it.
export async function startDisplay(screen) {
  if (onWayland) return startWeston(screen);
  const xvfb = await startXvfb(screen);
  return { ...xvfb, env: { DISPLAY: xvfb.display, GDK_BACKEND: 'x11', WAYLAND_DISPLAY: undefined } };
}
