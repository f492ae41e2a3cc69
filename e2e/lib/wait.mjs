export const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// Polls `test` until it gives a truthy value, and resolves with that value.
export async function until(what, test, timeoutMs = 5000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await pause(50);
  }
}
