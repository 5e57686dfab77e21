#!/usr/bin/env node
// @ts-check
// The random-input soak on one engine or both:
//   node tests/soak/run.mjs chromium|webkit|both [--seed N] [--actions N] [--only KIND,...] [--without KIND,...]
// Without --seed a new seed is drawn and printed; a failure prints the seed and
// the action index, and the same seed replays the same run. "both" runs the two
// engines side by side and shows each one's output when it ends.
import { spawn } from 'node:child_process';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..', '..');
const args = process.argv.slice(2);
/** The word after `name` on the command line, if `name` is there. */
const argument = (name) => {
  const at = args.indexOf(name);
  return at >= 0 ? String(args[at + 1] ?? '') : undefined;
};
const option = (name, fallback) => {
  const value = argument(name);
  // A name with no word after it is no number.
  return value === undefined ? fallback : value === '' ? Number.NaN : Number(value);
};
const target = args.find((a, i) => !a.startsWith('--') && !args[i - 1]?.startsWith('--')) ?? 'both';
// Only the named kinds of action (or click groups), such as "keys,undo": to see what makes memory grow.
const only = argument('--only') ?? '';
// Without the named kinds, such as "run", the demo that adds scene objects on purpose.
const without = argument('--without') ?? '';
if (!['chromium', 'webkit', 'both'].includes(target)) {
  console.error('usage: run.mjs chromium|webkit|both [--seed N] [--actions N] [--only KIND,...] [--without KIND,...]');
  process.exit(2);
}
const seed = option('--seed', Math.floor(Math.random() * 2 ** 31));
const actions = option('--actions', 300);
if (!Number.isInteger(seed) || !Number.isInteger(actions) || actions < 1) {
  console.error('--seed and --actions take whole numbers');
  process.exit(2);
}

/** Runs the soak on one engine; resolves with its exit status and everything it printed. */
function soak(engine) {
  return new Promise((done) => {
    const run = spawn(process.execPath, [join(root, 'tests', 'page', 'run.mjs'), engine, join(here, 'soak.test.mjs')], {
      stdio: ['ignore', 'pipe', 'pipe'],
      env: {
        ...process.env,
        QUOR_SOAK_SEED: String(seed),
        QUOR_SOAK_ACTIONS: String(actions),
        QUOR_SOAK_ONLY: only,
        QUOR_SOAK_WITHOUT: without,
        // a second an action is ample; the long run needs far more than a page test's limit
        QUOR_TEST_TIMEOUT: String(Math.max(600000, actions * 1000)),
        QUOR_EXPOSE_GC: '1',
      },
    });
    let output = `soak on ${engine}: seed ${seed}, ${actions} actions${only ? ` (only ${only})` : ''}${without ? ` (without ${without})` : ''}\n`;
    run.stdout.on('data', (chunk) => (output += chunk));
    run.stderr.on('data', (chunk) => (output += chunk));
    run.on('close', (code, signal) => done({ status: code ?? (signal ? 1 : 0), output }));
  });
}

const engines = target === 'both' ? ['chromium', 'webkit'] : [target];
let failed = false;
await Promise.all(
  engines.map(async (engine) => {
    const { status, output } = await soak(engine);
    process.stdout.write(output);
    if (status !== 0) failed = true;
  }),
);
process.exit(failed ? 1 : 0);
