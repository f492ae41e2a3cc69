// The page project of one build tree: a copy of the page's sources and configuration, with
// node_modules linked file by file (hard links, so the copy costs next to nothing).
//
// Next writes its caches (.next/), its export (out/), next-env.d.ts and the TypeScript build
// information beside the project it builds, and may rewrite tsconfig.json. Building a copy in
// the build tree keeps all of that out of the checkout, and two build trees apart. The copy
// has the checkout's layout, so the chunks are named as a build in the checkout names them.
import { spawnSync } from 'node:child_process'
import { copyFileSync, cpSync, mkdirSync, rmSync } from 'node:fs'
import { dirname, join, resolve } from 'node:path'
import { fileURLToPath } from 'node:url'

export const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '..')

const FOLDERS = ['app', 'components', 'lib', 'public']
const FILES = ['next.config.js', 'tailwind.config.js', 'postcss.config.js', 'tsconfig.json', 'package.json']

// Makes or refreshes the project in `dir` and returns its absolute path.
export function stagePage(dir) {
  const work = resolve(dir)
  mkdirSync(work, { recursive: true })
  for (const name of FOLDERS) {
    rmSync(join(work, name), { recursive: true, force: true })
    cpSync(join(ROOT, name), join(work, name), { recursive: true })
  }
  for (const name of FILES) copyFileSync(join(ROOT, name), join(work, name))
  const modules = join(work, 'node_modules')
  rmSync(modules, { recursive: true, force: true })
  const linked = spawnSync('cp', ['-al', join(ROOT, 'node_modules'), modules])
  if (linked.status !== 0) cpSync(join(ROOT, 'node_modules'), modules, { recursive: true })
  return work
}
