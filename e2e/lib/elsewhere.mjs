import { chmod, mkdir, readFile, writeFile } from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';

import { freePort } from './ports.mjs';
import { TITLE } from './facts.mjs';

// A site elsewhere, on the loopback address: it records the path of every request, and every
// connection made to it (a TLS handshake or a request it cannot read counts too), and answers
// each with a small page; under /attachment/NAME with a file to be saved as NAME, under /auth
// with a demand for a password, and under /to-file with a redirect to a local file.
export async function startElsewhere() {
  const requests = [];
  const server = http.createServer((req, res) => {
    requests.push(req.url);
    if (req.url.startsWith('/auth')) {
      res.writeHead(401, { 'WWW-Authenticate': 'Basic realm="Type your password here"', Connection: 'close' });
      res.end();
      return;
    }
    if (req.url.startsWith('/to-file')) {
      res.writeHead(302, { Location: 'file:///etc/passwd', Connection: 'close' });
      res.end();
      return;
    }
    const attachment = /^\/attachment\/([\w.-]+)$/.exec(req.url)?.[1];
    if (attachment) {
      res.writeHead(200, { 'Content-Type': 'text/plain', 'Content-Disposition': `attachment; filename="${attachment}"`,
                           Connection: 'close' });
      res.end('#!/bin/sh\necho elsewhere\n');
      return;
    }
    res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8', Connection: 'close' });
    res.end(`<!doctype html><title>${TITLE}</title><p>elsewhere</p>`);
  });
  let connections = 0;
  server.on('connection', () => { connections += 1; });
  const port = await freePort();
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  return {
    origin: `http://127.0.0.1:${port}`,
    requests,
    connections: () => connections,
    close() {
      server.closeAllConnections();
      return new Promise((resolve) => server.close(resolve));
    },
  };
}

// Registers, in the home of `makeHome`, a default browser for http and https addresses that
// only writes down each address it is given, and resolves with a reader of those addresses.
export async function standInBrowser(dirs) {
  const record = path.join(dirs.root, 'browser.opened');
  const recorder = path.join(dirs.bin, 'stand-in-browser');
  await writeFile(recorder, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${record}'\n`);
  await chmod(recorder, 0o755);
  const applications = path.join(dirs.data, 'applications');
  await mkdir(applications, { recursive: true });
  await writeFile(path.join(applications, 'vb-browser.desktop'), [
    '[Desktop Entry]', 'Type=Application', 'Name=Stand-in browser', `Exec=${recorder} %u`,
    'MimeType=x-scheme-handler/http;x-scheme-handler/https;', ''].join('\n'));
  await writeFile(path.join(dirs.config, 'mimeapps.list'), [
    '[Default Applications]', 'x-scheme-handler/http=vb-browser.desktop',
    'x-scheme-handler/https=vb-browser.desktop', ''].join('\n'));
  return async () => (await readFile(record, 'utf8').catch(() => '')).split('\n').filter(Boolean);
}
