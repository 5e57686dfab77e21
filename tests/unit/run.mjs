#!/usr/bin/env node
// @ts-check
// Runs the unit tests of the page's pure functions (escaping, parsing, path
// walks): every tests/unit/**/*.test.ts is bundled by esbuild for Node and run
// by Node's test runner. Nothing here needs a browser.
//   node tests/unit/run.mjs [test files...]
import { build } from 'esbuild';
import { spawn } from 'node:child_process';
import { readdirSync } from 'node:fs';
import { rm } from 'node:fs/promises';
import { basename, dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..', '..');
const out = join(root, 'build', 'unit-tests');

function testFiles(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return testFiles(path);
    return entry.name.endsWith('.test.ts') ? [path] : [];
  });
}

const sources = process.argv.length > 2 ? process.argv.slice(2).map((f) => resolve(f)) : testFiles(here).sort();
await rm(out, { recursive: true, force: true });
const bundles = [];
for (const source of sources) {
  const outfile = join(out, relative(here, dirname(source)), basename(source).replace(/\.ts$/, '.mjs'));
  await build({
    entryPoints: [source],
    outfile,
    bundle: true,
    platform: 'node',
    format: 'esm',
    target: 'node20',
    sourcemap: 'inline',
    logLevel: 'warning',
  });
  bundles.push(outfile);
}
console.log(`unit tests: ${bundles.length} file(s)`);
const runner = spawn(process.execPath, ['--enable-source-maps', '--test', ...bundles], { stdio: 'inherit' });
runner.on('exit', (code, signal) => process.exit(code ?? (signal ? 1 : 0)));
