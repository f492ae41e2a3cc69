// The release build draws its page without accelerated compositing; the WebDriver build, which
// every other window test drives, keeps compositing (its screenshots need it). So this looks at
// the release build's window through the X server.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { startApp, whoamiRuns } from './lib/app.mjs';
import { screenGrab } from './lib/look.mjs';
import { until } from './lib/wait.mjs';

// The longest run of dark pixels in any row of a grey grab `width` pixels wide.
function longestDarkRun(grey, width) {
  let longest = 0;
  for (let row = 0; row < grey.length; row += width) {
    let run = 0;
    for (let i = row; i < row + width; i++) {
      run = grey[i] < 80 ? run + 1 : 0;
      longest = Math.max(longest, run);
    }
  }
  return longest;
}

const plain = process.env.VINTREL_PLAIN_BIN;
describe('the release build', { skip: !plain && 'VINTREL_PLAIN_BIN is not set' }, () => {
  it('draws the page: a light page with the black borders of the 250-pixel boxes', async () => {
    const app = await startApp({ webdriver: false, bin: plain });
    try {
      await until('the page to call the host', async () => (await whoamiRuns(app.dirs)) > 0, 15000);
      const width = 800;
      let seen = {};
      const drawn = async () => {
        const { grey } = await screenGrab(app, { x: 0, y: 0, width, height: 600 });
        const light = grey.filter((v) => v > 200).length / grey.length;
        seen = { light, run: longestDarkRun(grey, width) };
        // A box's top border is 250 pixels less its two rounded corners.
        return light > 0.6 && seen.run >= 200;
      };
      assert.ok(await until('the page to be drawn', drawn, 10000).catch(() => false), JSON.stringify(seen));
    } finally {
      await app.close();
    }
  });
});
