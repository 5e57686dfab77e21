#!/usr/bin/env node
// @ts-check
// The page's redraws side by side on the real program (WebKitGTK, real X keys) and
// on Chromium, in one run: a key's whole handling (keydown to the end of its STIX
// dispatch and a forced layout) in the middle and at the end of a line of chapter
// 12; a click on a language symbol to the redrawn, laid-out lines, on chapter 12
// and on every chapter; loading each chapter; pointing at and leaving "(names" in
// the word-class menu on the largest chapter; a colour picked for a selection; a
// keystroke in the find box (the search of every chapter alone, and with its
// results drawn), and the box's first opening, which builds the index.
// Prints p50 / p99 / mean (ms) per engine and the ratios webkit / chromium. WebKit's
// clock counts whole milliseconds; its mean is the finer figure. Asserts nothing.
// Usage: node bench/page-speed.mjs [repetitions]   (default 40; build first)
import { summary } from '../tests/page/lib/samples.mjs';
import { pageSamples } from './lib/page-samples.mjs';

const repeat = process.argv[2] ?? '40';
const ENGINES = ['webkit', 'chromium'];

/** @type {Record<string, Map<string, number[]>>} */
const results = {};
for (const engine of ENGINES) results[engine] = new Map(pageSamples(engine, 'page-speed.page.mjs', { QUOR_BENCH_REPEAT: repeat }));

const cell = (v, width = 6) => (v === undefined || Number.isNaN(v) ? '-' : v.toFixed(2)).padStart(width);
const ratio = (a, b) => (b > 0 ? (a / b).toFixed(2) + '×' : '-').padStart(7);

const operations = [...results.webkit.keys()];
for (const name of results.chromium.keys()) if (!operations.includes(name)) operations.push(name);
const width = Math.max(...operations.map((o) => o.length));
console.log(`times in ms, event to forced layout; ${repeat} repetitions (chapters: each one)`);
console.log(
  `${'operation'.padEnd(width)}  ${'n'.padStart(4)} | ${'webkit p50'.padStart(10)} ${'p99'.padStart(6)} ${'mean'.padStart(6)}` +
    ` | ${'chromium p50'.padStart(12)} ${'p99'.padStart(6)} ${'mean'.padStart(6)} | ${'ratio p50'.padStart(9)} ${'p99'.padStart(7)} ${'mean'.padStart(7)}`,
);
for (const name of operations) {
  const w = summary(results.webkit.get(name) ?? []);
  const c = summary(results.chromium.get(name) ?? []);
  console.log(
    `${name.padEnd(width)}  ${String(Math.max(w.n, c.n)).padStart(4)} | ${cell(w.p50, 10)} ${cell(w.p99)} ${cell(w.mean)}` +
      ` | ${cell(c.p50, 12)} ${cell(c.p99)} ${cell(c.mean)} | ${ratio(w.p50, c.p50).padStart(9)} ${ratio(w.p99, c.p99)} ${ratio(w.mean, c.mean)}`,
  );
}
