// The page's web process paints on its main thread unless the person asks for painting threads.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { startApp } from './lib/app.mjs';
import { appProcess, descendantsNamed, environment, threadNames } from './lib/proc.mjs';

// The web process paints on its main thread unless the person chose otherwise: the engine's GPU
// painting threads keep font caches that nothing frees, so every reload would leave memory
// behind. The threads' names show that the engine read the setting, not only that it was set.
const CASES = [
  { name: 'by default', env: {}, value: '0', workers: 0 },
  { name: 'with a painting thread of the person’s own', env: { WEBKIT_SKIA_GPU_PAINTING_THREADS: '1' }, value: '1', workers: 1 },
];

describe('the web process', () => {
  for (const { name, env, value, workers } of CASES) {
    it(`paints with ${workers} GPU painting threads ${name}`, async () => {
      const app = await startApp({ env });
      try {
        // Two frames after the load: the engine starts its painting threads with the first.
        await app.session.executeAsync(`const done = arguments[0];
          requestAnimationFrame(() => requestAnimationFrame(() => done()));`);
        const [web, ...more] = await descendantsNamed(await appProcess(app.driverPid), 'WebKitWebProces');
        assert.equal(more.length, 0, 'one web process');
        assert.equal((await environment(web)).WEBKIT_SKIA_GPU_PAINTING_THREADS, value);
        const painters = (await threadNames(web)).filter((t) => t === 'SkiaGPUWorker');
        assert.equal(painters.length, workers);
      } finally {
        await app.close();
      }
    });
  }
});
