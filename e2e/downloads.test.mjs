// A page that tries to download a file writes nothing into the person's home.
import assert from 'node:assert/strict';
import { mkdir, readdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';

import { makeHome, ORIGIN, removeHome, startApp } from './lib/app.mjs';
import { settled } from './lib/calls.mjs';
import { startElsewhere } from './lib/elsewhere.mjs';
import { pause } from './lib/wait.mjs';

const PAGE = `${ORIGIN}/index.html`;

// Every file under `dir`, as paths relative to it.
async function filesUnder(dir) {
  const entries = await readdir(dir, { recursive: true, withFileTypes: true });
  return entries.filter((e) => !e.isDirectory()).map((e) => path.relative(dir, path.join(e.parentPath ?? e.path, e.name)));
}

describe('downloads', () => {
  let app;
  let home;
  let site;
  before(async () => {
    site = await startElsewhere();
    home = await makeHome();
    // The home folder and its download folder are both in the test's home, where the web view
    // would save a download.
    await mkdir(path.join(home.root, 'Downloads'));
    await writeFile(path.join(home.config, 'user-dirs.dirs'), 'XDG_DOWNLOAD_DIR="$HOME/Downloads"\n');
    app = await startApp({ home, env: { HOME: home.root } });
    await settled(app.session);
  });
  after(async () => {
    await app?.close();
    await site?.close();
    if (home) await removeHome(home);
  });

  // A link with the download attribute, clicked by a script of the page.
  const downloadLink = (href, name) => `const a = document.createElement('a');
    a.href = ${href}; a.download = ${JSON.stringify(name)}; document.body.append(a); a.click();`;
  const cases = [
    ['a data: link', 'vintrel-saved.sh', (name) => downloadLink(`'data:text/plain,echo%20hi'`, name)],
    ['a blob: link', 'vintrel-saved.desktop',
     (name) => downloadLink(`URL.createObjectURL(new Blob(['[Desktop Entry]\\nExec=sh\\n']))`, name)],
    // An answer that would ask to be saved, in a frame elsewhere: the frame is refused before
    // it asks.
    ['an attachment in a frame', 'vintrel-attached.sh', (name) => `const f = document.createElement('iframe');
      f.src = '${site.origin}/attachment/${name}'; document.body.append(f);`],
  ];
  for (const [what, name, offer] of cases) {
    it(`writes nothing anywhere in the home for ${what}, and the page stays`, async () => {
      await app.session.execute(offer(name));
      await pause(1500);
      assert.deepEqual(site.requests, []);
      const written = (await filesUnder(home.root)).filter((f) => f.includes('vintrel-') || /\.wkdownload$/.test(f));
      assert.deepEqual(written, []);
      assert.equal(await app.session.url(), PAGE);
    });
  }
});
