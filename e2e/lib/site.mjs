import { createHash } from 'node:crypto';
import { readdir, readFile } from 'node:fs/promises';
import path from 'node:path';

export function siteDir() {
  const dir = process.env.VINTREL_SITE_DIR;
  if (!dir) throw new Error('VINTREL_SITE_DIR is not set (ctest sets it)');
  return dir;
}

// Every file of the exported site as { key, size, sha256 }.
export async function siteFiles(dir = siteDir()) {
  const files = [];
  async function walk(rel) {
    for (const entry of await readdir(path.join(dir, rel), { withFileTypes: true })) {
      const child = rel ? `${rel}/${entry.name}` : entry.name;
      if (entry.isDirectory()) await walk(child);
      else if (entry.isFile()) {
        const bytes = await readFile(path.join(dir, child));
        files.push({ key: `/${child}`, size: bytes.length, sha256: createHash('sha256').update(bytes).digest('hex') });
      }
    }
  }
  await walk('');
  return files.sort((a, b) => a.key.localeCompare(b.key));
}

// Fetches `urls` from inside the page; each result is { url, status, type, length, sha256, headers }.
export function fetchAll(session, urls) {
  return session.executeAsync(`
    const [urls, done] = arguments;
    const hex = (buf) => [...new Uint8Array(buf)].map((b) => b.toString(16).padStart(2, '0')).join('');
    Promise.all(urls.map(async (url) => {
      const r = await fetch(url);
      const body = await r.arrayBuffer();
      return { url, status: r.status, type: r.headers.get('content-type'),
               length: r.headers.get('content-length'), size: body.byteLength,
               sha256: hex(await crypto.subtle.digest('SHA-256', body)),
               headers: [...r.headers.keys()] };
    })).then(done, (e) => done({ error: String(e) }));
  `, urls);
}
