// @ts-check
// Runs a benchmark's page-side file inside the page suite's harness
// (tests/page/run.mjs) on one engine and reads back the samples it wrote.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

const root = resolve(import.meta.dirname, '..', '..');

/**
 * The samples that `pageFile` (under bench/lib) wrote to QUOR_BENCH_OUT on `engine`,
 * as [kind, ms[]] pairs; `env` is added to the harness's environment. A failed run
 * prints the harness's output and ends the process.
 * @param {string} engine
 * @param {string} pageFile
 * @param {Record<string, string>} env
 * @returns {[string, number[]][]}
 */
export function pageSamples(engine, pageFile, env) {
  const dir = mkdtempSync(join(tmpdir(), 'quor-bench-'));
  try {
    const out = join(dir, `${engine}.json`);
    const run = spawnSync(process.execPath, [join(root, 'tests/page/run.mjs'), engine, join(root, 'bench/lib', pageFile)], {
      env: { ...process.env, ...env, QUOR_BENCH_OUT: out },
      encoding: 'utf8',
    });
    if (run.status !== 0) {
      console.error(run.stdout, run.stderr);
      process.exit(1);
    }
    return JSON.parse(readFileSync(out, 'utf8')).samples;
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}
