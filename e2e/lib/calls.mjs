
// A page script's own `invoke`, made the way the page's call client makes its calls: two
// one-shot callbacks on window, then the message through the bridge. The promise is fulfilled
// with the answer or rejected with the refusal.
export const PAGE_INVOKE = `
  const invoke = (message) => new Promise((resolve, reject) => {
    const register = (settle) => {
      const id = crypto.getRandomValues(new Uint32Array(1))[0];
      Object.defineProperty(window, '_' + id, {
        value: (value) => { delete window['_' + id]; settle(value); },
        configurable: true,
      });
      return id;
    };
    const callback = register((v) => { delete window['_' + error]; resolve(v); });
    const error = register((v) => { delete window['_' + callback]; reject(v); });
    window.__SHELL_IPC__({ cmd: message.cmd, callback, error, ...message });
  });`;

// Calls the host from the page as the page's call client does. Resolves with { ok } (the
// answer) or { err } (the refusal).
export function call(session, message) {
  return session.executeAsync(`
    const [message, done] = arguments;
    ${PAGE_INVOKE}
    invoke(message).then((ok) => done({ ok }), (err) => done({ err }));
  `, message);
}

// Resolves once the page kit has taken the page over, its effects have run, and the replies
// to the calls they made have come back (replies keep the order of the calls) and rendered.
export async function settled(session) {
  await session.waitFor(
    `Object.keys(document.querySelector('h1') ?? {}).some((k) => k.startsWith('__reactFiber'))`);
  await session.executeAsync('setTimeout(arguments[0], 100)');
  // The application's own commands reply in the order of the calls, so this refusal comes after
  // the answer to the greeting's call.
  await call(session, { cmd: 'settled' });
  await session.executeAsync('requestAnimationFrame(() => setTimeout(arguments[0], 0))');
}

// The document event by which the page's bridge hands a message text to the shell's own script
// world, where the message channel is: dispatching it with any text posts that text as is.
// The build names it (VINTREL_BRIDGE_EVENT in cmake/Facts.cmake) and hands it to the tests.
export async function bridgeEvent() {
  const name = process.env.VINTREL_BRIDGE_EVENT;
  if (!name) throw new Error('VINTREL_BRIDGE_EVENT is not set: run the tests through ctest');
  return name;
}
