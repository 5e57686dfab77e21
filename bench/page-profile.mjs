#!/usr/bin/env node
// @ts-check
// Where the page's time goes, on Chromium: one scenario under the DevTools CPU
// profiler on an unminified build of the page, with Chromium's counts of layouts
// and style recalculations per run, and the functions with the most self time.
// Usage: node bench/page-profile.mjs language|load|wrap|keys|find|startup [runs]   (default: language 20)
// QUOR_PROFILE_MUTATIONS=1 also counts the document's mutation records per run (their times are then not the page's).
import { spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

const root = resolve(import.meta.dirname, '..');
const [scenario = 'language', runs = '20'] = process.argv.slice(2);
const dist = mkdtempSync(join(tmpdir(), 'quor-profile-'));
try {
  const built = spawnSync(process.execPath, [join(root, 'page/build.mjs'), '--out', dist, '--no-minify'], { stdio: 'inherit' });
  if (built.status !== 0) process.exit(1);
  const server = spawn(join(root, 'build/quor-pageserve'), ['--root', dist, '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const address = await new Promise((res, rej) => {
    let seen = '';
    server.stdout.on('data', (chunk) => {
      seen += chunk;
      const match = /listening on (http:\/\/127\.0\.0\.1:\d+\/)/.exec(seen);
      if (match) res(match[1]);
    });
    server.on('exit', () => rej(new Error('quor-pageserve did not start')));
  });
  const run = spawnSync(process.execPath, [join(root, 'tests/page/run.mjs'), 'chromium', join(root, 'bench/lib/page-profile.page.mjs')], {
    env: { ...process.env, QUOR_PAGE_URL: `${address}index.html`, QUOR_PROFILE_SCENARIO: scenario, QUOR_PROFILE_REPEAT: runs },
    stdio: 'inherit',
  });
  server.kill();
  process.exitCode = run.status ?? 1;
} finally {
  rmSync(dist, { recursive: true, force: true });
}
