// The set-up most test files share: one app for a whole `describe` block, launched before its
// first test and closed after its last. Call it in the block's body; what it returns stands for
// the app in the tests (app.session, app.xdotool(...), app.dirs).
import { after, before } from 'node:test';

import { launch } from './app.mjs';
import { settled } from './calls.mjs';

// `options` go to launch(). `ready` is awaited before the first test: 'settled' waits until the
// page's first calls have been answered, 'greeted' until the greeting shows the test's login
// name, a function is called with the app.
export function appForSuite(options = {}, { ready } = {}) {
  let app;
  before(async () => {
    app = await launch(options);
    if (ready === 'settled') await settled(app.session);
    if (ready === 'greeted') await app.session.waitFor(`document.querySelector('h1').textContent === 'Hello, ana\\n!'`);
    if (typeof ready === 'function') await ready(app);
  });
  after(() => app?.close());
  return new Proxy({}, {
    get(_, key) {
      if (!app) throw new Error(`app.${String(key)} before the app was launched`);
      const value = app[key];
      return typeof value === 'function' ? value.bind(app) : value;
    },
  });
}
