// The page calls the host once per page load, during hydration, before a WebDriver script can
// watch it. To watch the page's own call client at work, this mounts the greeting of the page
// module once more in the running page: it takes the module's factory from the loaded chunks,
// runs it against a stand-in for React that records the component's state and effects, and
// runs the greeting's effect, which calls the host through the real bridge.
//
// Resolves with { callbacks, listed, kept, state, errors, left }:
//   callbacks  the descriptors of the "_<digits>" properties on window while the call is posted
//   listed     those of them that Object.keys(window) shows
//   kept       for each, whether it survived an assignment of another value
//   state      what the greeting set its name to (undefined when it was not set)
//   errors     what the greeting passed to console.error
//   left       the "_<digits>" properties still on window after the call settled
export function mountGreeting(session) {
  return session.executeAsync(`
    const done = arguments[arguments.length - 1];
    const callbackNames = () => Object.getOwnPropertyNames(window).filter((n) => /^_\\d+$/.test(n));
    (async () => {
      const modules = Object.assign({}, ...self.webpackChunk_N_E.map((chunk) => chunk[1]));
      const factory = Object.values(modules).find((f) => String(f).includes('__SHELL_IPC__'));
      if (!factory) throw new Error('no module of the page calls __SHELL_IPC__');

      let settle;
      const settled = new Promise((resolve) => { settle = resolve; });
      const effects = [];
      const result = { errors: [] };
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

      const error = console.error;
      console.error = (...args) => { result.errors.push(args); settle(); };
      try {
        const before = new Set(callbackNames());
        effects.forEach((effect) => effect());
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
        await settled;
        await new Promise((resolve) => setTimeout(resolve, 0));
        result.left = callbackNames().filter((n) => posted.includes(n));
      } finally {
        console.error = error;
      }
      return result;
    })().then(done, (e) => done({ failure: String(e) }));
  `);
}
