// The build's facts, written once in cmake/Facts.cmake: ctest hands them to the tests in the
// environment, and a program run without ctest (the benchmarks' scripts) reads that file.
import { readFileSync } from 'node:fs';

const FACTS = new URL('../../cmake/Facts.cmake', import.meta.url);
let written;

function fact(name) {
  const given = process.env[name];
  if (given) return given;
  written ??= readFileSync(FACTS, 'utf8');
  const found = written.match(new RegExp(`^set\\(${name} "([^"]*)"\\)`, 'm'));
  if (!found) throw new Error(`${name} is not set in cmake/Facts.cmake`);
  return found[1];
}

// The window's title.
export const TITLE = fact('VINTREL_TITLE');
// The application id, which also names the data and cache folders.
export const IDENTIFIER = fact('VINTREL_IDENTIFIER');
export const VERSION = fact('VINTREL_VERSION');
// The title as xdotool's `--name` pattern, matching the whole title.
export const TITLE_NAME = `^${TITLE.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}$`;
