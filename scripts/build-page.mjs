// Builds the page: node scripts/build-page.mjs SETTINGS_FILE WORK_DIR SITE_DIR
//
// SETTINGS_FILE holds the lines VINTREL_WEATHER_BASE_URL=... and VINTREL_WEATHER_API_KEY=...
// Both settings are checked and handed to `next build` through its environment alone (Next writes
// NEXT_PUBLIC_ variables into the page's script). Next runs in the page project WORK_DIR of the
// build tree (scripts/page-tree.mjs), so its caches and export stay there; the Inter files are
// put under the names the stylesheet uses, and SITE_DIR is replaced by the export.
// The key is never printed.
import { spawnSync } from 'node:child_process'
import { copyFileSync, existsSync, mkdirSync, readFileSync, renameSync, rmSync } from 'node:fs'
import { createRequire } from 'node:module'
import { dirname, isAbsolute, join, relative, resolve, sep } from 'node:path'

import { BASE, KEY, checkSettings } from './page-settings.mjs'
import { ROOT, stagePage } from './page-tree.mjs'

// Export name under /_next/static/media/ for each subset file of @fontsource-variable/inter.
const FONTS = [
  ['cyrillic-ext', 'd1d9458b69004127-s.woff2'],
  ['cyrillic', 'b967158bc7d7a9fb-s.woff2'],
  ['greek-ext', 'ae9ae6716d4f8bf8-s.woff2'],
  ['greek', 'c0f5ec5bbf5913b7-s.woff2'],
  ['vietnamese', 'b1db3e28af9ef94a-s.woff2'],
  ['latin-ext', '9c4f34569c9b36ca-s.woff2'],
  ['latin', '2aaf0723e720e8b9-s.p.woff2'],
]

function fail(message) {
  console.error(`build-page: ${message}`)
  process.exit(1)
}

function readSettings(file) {
  let text
  try {
    text = readFileSync(file, 'utf8')
  } catch (error) {
    fail(`cannot read the settings file ${file}: ${error.message}`)
  }
  const settings = new Map()
  for (const [index, raw] of text.split('\n').entries()) {
    const line = raw.replace(/\r$/, '')
    if (line.trim() === '' || line.startsWith('#')) continue
    const eq = line.indexOf('=')
    const name = eq < 0 ? line : line.slice(0, eq)
    if (eq < 0 || (name !== BASE && name !== KEY)) {
      fail(`${file}:${index + 1}: expected ${BASE}=... or ${KEY}=...`)
    }
    settings.set(name, line.slice(eq + 1))
  }
  for (const name of [BASE, KEY]) {
    if (!settings.has(name)) fail(`${file}: ${name} is missing`)
  }
  return { base: settings.get(BASE), key: settings.get(KEY) }
}

function exportSite(work, out, { base, key }) {
  const env = Object.fromEntries(Object.entries(process.env).filter(([name]) => !name.startsWith('NEXT_PUBLIC_')))
  Object.assign(env, {
    NEXT_TELEMETRY_DISABLED: '1',
    NEXT_PUBLIC_VINTREL_WEATHER_BASE_URL: base,
    NEXT_PUBLIC_VINTREL_WEATHER_API_KEY: key,
  })
  const next = join(work, 'node_modules', 'next', 'dist', 'bin', 'next')
  rmSync(out, { recursive: true, force: true })
  const run = spawnSync(process.execPath, [next, 'build'], { cwd: work, env, encoding: 'utf8', maxBuffer: 64 << 20 })
  if (run.error) fail(`cannot run next build: ${run.error.message}`)
  if (run.status !== 0) {
    process.stderr.write(run.stdout + run.stderr)
    fail(`next build failed (${run.signal ?? `status ${run.status}`})`)
  }
  if (!existsSync(join(out, 'index.html'))) fail('next build left no out/index.html')
}

function placeFonts(out) {
  const files = join(dirname(createRequire(join(ROOT, 'package.json')).resolve('@fontsource-variable/inter/package.json')), 'files')
  const media = join(out, '_next', 'static', 'media')
  mkdirSync(media, { recursive: true })
  for (const [subset, name] of FONTS) {
    const target = join(media, name)
    if (!existsSync(target)) copyFileSync(join(files, `inter-${subset}-wght-normal.woff2`), target)
  }
}

// Folders of the repository that a mistyped SITE_DIR or WORK_DIR must never wipe out.
const KEPT = ['app', 'components', 'lib', 'public', 'scripts', 'node_modules', 'host', 'cmake', 'e2e', '.git']

function within(dir, parent) {
  const path = relative(parent, dir)
  return path === '' || (path !== '..' && !path.startsWith('..' + sep) && !isAbsolute(path))
}

function checkDir(dir) {
  const path = resolve(dir)
  if (within(ROOT, path) || KEPT.some((name) => within(path, join(ROOT, name)))) {
    fail(`refusing to replace ${path}`)
  }
  return path
}

function replaceSite(out, site) {
  rmSync(site, { recursive: true, force: true })
  renameSync(out, site)
}

const [settingsFile, workDir, siteDir] = process.argv.slice(2)
if (!settingsFile || !workDir || !siteDir) fail('usage: node scripts/build-page.mjs SETTINGS_FILE WORK_DIR SITE_DIR')
const work = checkDir(workDir)
const site = checkDir(siteDir)
if (within(site, work) || within(work, site)) fail(`${site} and ${work} must be apart`)
const settings = readSettings(settingsFile)
checkSettings(settings, 'build-page')
stagePage(work)
const out = join(work, 'out')
exportSite(work, out, settings)
placeFonts(out)
replaceSite(out, site)
console.log(`build-page: exported the page to ${site}`)
