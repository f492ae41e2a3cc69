// The page calls the host once per page load, during hydration, before a WebDriver script can
// watch it. To watch the page's own call client at work, this mounts the greeting of the page
// module once more in the running page: it takes the module's factory from the loaded chunks,
// runs it against a stand-in for React that records the component's state and effects, and
// runs the greeting's effect, which calls the host through the real bridge.

// In the page: `loadGreeting()` takes the greeting out of the page module and runs it once,
// against a stand-in for React that records its state and effects. Each load is a fresh
// instance of the module. It gives { effects, result, settled }: the greeting's effects, not
// yet run; the record (`state` once the greeting set its name); and a promise that resolves
// when the greeting has set its name or written to console.error (which `result.errors` keeps
// while `trapErrors()` is in force).
const GREETING_LOADER = `
  const loadGreeting = () => {
    const modules = Object.assign({}, ...self.webpackChunk_N_E.map((chunk) => chunk[1]));
    const factory = Object.values(modules).find((f) => String(f).includes('__SHELL_IPC__'));
    if (!factory) throw new Error('no module of the page calls __SHELL_IPC__');

    let settle;
    const settled = new Promise((resolve) => { settle = resolve; });
    const effects = [];
    const result = { errors: [], settle };
    const element = (type, props) => ({ type, props });
    const react = {
      jsx: element, jsxs: element,
      useState: (initial) => [initial, (next) => { result.state = next; settle(); }],
      useEffect: (effect) => { effects.push(effect); },
    };
    const require = () => react;
    require.r = () => {};
    require.d = (target, getters) => {
      for (const name in getters) Object.defineProperty(target, name, { get: getters[name], enumerable: true });
    };
    const exports = {};
    factory({ exports }, exports, require);

    // The greeting is the first component the page's view places.
    const find = (node) => {
      if (!node || typeof node !== 'object') return null;
      if (typeof node.type === 'function') return node.type;
      const children = [].concat(node.props?.children ?? []);
      for (const child of children) { const found = find(child); if (found) return found; }
      return null;
    };
    const Greeting = find(exports.default());
    effects.length = 0;
    Greeting();
    return { effects, result, settled };
  };
  // Sends console.error's arguments to the records of \`loaded\`; gives back the restorer.
  const trapErrors = (loaded) => {
    const error = console.error;
    console.error = (...args) => loaded.forEach(({ result }) => { result.errors.push(args); result.settle(); });
    return () => { console.error = error; };
  };
  const callbackNames = () => Object.getOwnPropertyNames(window).filter((n) => /^_\\d+$/.test(n));
`;

// Mounts the greeting once; resolves with { callbacks, listed, kept, state, errors, left }:
//   callbacks  the descriptors of the "_<digits>" properties on window while the call is posted
//   listed     those of them that Object.keys(window) shows
//   kept       for each, whether it survived an assignment of another value
//   state      what the greeting set its name to (undefined when it was not set)
//   errors     what the greeting passed to console.error
//   left       the "_<digits>" properties still on window after the call settled
export function mountGreeting(session) {
  return session.executeAsync(`
    const done = arguments[arguments.length - 1];
    ${GREETING_LOADER}
    (async () => {
      const greeting = loadGreeting();
      const { result } = greeting;
      const restore = trapErrors([greeting]);
      try {
        const before = new Set(callbackNames());
        greeting.effects.forEach((effect) => effect());
        const posted = callbackNames().filter((n) => !before.has(n));
        result.callbacks = posted.map((n) => {
          const { value, ...attributes } = Object.getOwnPropertyDescriptor(window, n);
          return { type: typeof value, ...attributes };
        });
        result.listed = Object.keys(window).filter((n) => posted.includes(n));
        result.kept = posted.map((n) => {
          const value = window[n];
          try { window[n] = () => {}; } catch {}
          return window[n] === value;
        });
        await greeting.settled;
        await new Promise((resolve) => setTimeout(resolve, 0));
        result.left = callbackNames().filter((n) => posted.includes(n));
      } finally {
        restore();
      }
      delete result.settle;
      return result;
    })().then(done, (e) => done({ failure: String(e) }));
  `);
}

// Mounts `count` greetings at once while the page's random source gives every value three
// times over, so that their calls draw the same ids again and again. Resolves, once every
// greeting has settled or `waitMs` has passed, with { names, errors, ids, left }: what each
// greeting set its name to (undefined when it never did), what went to console.error, how many
// distinct callback ids the calls took, and the "_<digits>" properties left on window.
export function mountGreetingsDrawingAlike(session, count, waitMs = 3000) {
  return session.executeAsync(`
    const [count, waitMs, done] = arguments;
    ${GREETING_LOADER}
    (async () => {
      const greetings = Array.from({ length: count }, loadGreeting);
      const restore = trapErrors(greetings);
      const before = new Set(callbackNames());
      let draws = 0;
      crypto.getRandomValues = (array) => { array[0] = 4000000000 + Math.floor(draws++ / 3); return array; };
      try {
        greetings.forEach((greeting) => greeting.effects.forEach((effect) => effect()));
      } finally {
        delete crypto.getRandomValues;
      }
      const ids = callbackNames().filter((n) => !before.has(n)).length;
      try {
        const timeout = new Promise((resolve) => setTimeout(resolve, waitMs));
        await Promise.race([Promise.all(greetings.map((g) => g.settled)), timeout]);
        await new Promise((resolve) => setTimeout(resolve, 0));
      } finally {
        restore();
      }
      return { names: greetings.map((g) => g.result.state), errors: greetings.flatMap((g) => g.result.errors),
               ids, left: callbackNames().filter((n) => !before.has(n)) };
    })().then(done, (e) => done({ failure: String(e) }));
  `, count, waitMs);
}
