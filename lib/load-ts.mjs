// Test helper: loads one of the TypeScript modules of lib/ (which import nothing) by stripping
// its types with the TypeScript compiler the page already depends on.
import { readFileSync } from 'node:fs'
import ts from 'typescript'

export async function loadTs(name) {
  const source = readFileSync(new URL(name, import.meta.url), 'utf8')
  const { outputText } = ts.transpileModule(source, {
    compilerOptions: { module: ts.ModuleKind.ESNext, target: ts.ScriptTarget.ES2020 },
  })
  return import(`data:text/javascript;base64,${Buffer.from(outputText).toString('base64')}`)
}
