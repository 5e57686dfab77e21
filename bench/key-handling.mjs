#!/usr/bin/env node
// @ts-check
// One key's whole handling in the page, on chapter 12: from the start of its
// keydown dispatch to the end of its STIX dispatch (classification, the pending
// operation, the edit or move, the monitor refresh), by kind of key, on Chromium
// and on the real program (WebKitGTK, real X keys). Layout and painting that
// follow the handling are not included. Prints p50 / p99 / max and the mean in
// milliseconds; WebKit's clock counts whole milliseconds, where the mean is the
// better figure for short keys.
// Usage: node bench/key-handling.mjs [keys per kind]   (default 100; build first)
import { summary } from '../tests/page/lib/samples.mjs';
import { pageSamples } from './lib/page-samples.mjs';

const keys = process.argv[2] ?? '100';

const ms = (v) => v.toFixed(2).padStart(7);

for (const engine of ['chromium', 'webkit']) {
  const samples = pageSamples(engine, 'key-handling.page.mjs', { QUOR_BENCH_KEYS: keys });
  console.log(`\n${engine}: one key's handling, keydown to the end of its STIX dispatch (ms)`);
  console.log(`${'kind'.padEnd(34)} ${'keys'.padStart(5)} ${'p50'.padStart(7)} ${'p99'.padStart(7)} ${'max'.padStart(7)} ${'mean'.padStart(7)}`);
  /** @type {[string, number[]][]} */
  const rows = [...samples, ['all keys', samples.flatMap(([, values]) => values)]];
  for (const [kind, values] of rows) {
    const { n, p50, p99, max, mean } = summary(values);
    console.log(`${kind.padEnd(34)} ${String(n).padStart(5)} ${ms(p50)} ${ms(p99)} ${ms(max)} ${ms(mean)}`);
  }
}
