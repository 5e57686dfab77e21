// @ts-check
// Runs inside the page suite's harness (tests/page/run.mjs) for bench/key-handling.mjs:
// times each key's handling on chapter 12, from the start of its keydown dispatch
// to the end of its STIX dispatch, and writes the samples to QUOR_BENCH_OUT.
import { it } from 'node:test';
import { writeFileSync } from 'node:fs';
import { openApp } from '../../tests/page/lib/app.mjs';
import { clickCaret } from '../../tests/page/lib/caret-point.mjs';
import { installKeyTimer, keyTimings, timeKeys } from '../../tests/page/lib/key-timer.mjs';

const KEYS = Number(process.env.QUOR_BENCH_KEYS ?? 100);
const CONTROL = '\uE009';
const [LEFT, UP, RIGHT, DOWN, BACKSPACE] = ['\uE012', '\uE013', '\uE014', '\uE015', '\uE003'];

const letters = (n) => Array.from({ length: n }, (_, i) => String.fromCharCode(97 + (i % 26)));
const alternate = (a, b, n) => Array.from({ length: n }, (_, i) => (i % 2 ? b : a));

it(`times ${KEYS} keys of each kind on chapter 12`, { timeout: 600000 }, async () => {
  const app = await openApp();
  try {
    await app.eval(installKeyTimer, false);
    await app.eval(() => window.quorPage.loadChapter(12));
    /** Presses `values` as one batch whose keys count as `kind` ('': not timed); returns once the page has handled them all. */
    const batch = (kind, values, held = []) => timeKeys(app, kind, values, { held });

    // Line 4: stars must be luminous.
    await clickCaret(app, '#T3 l-p', 4);
    await batch('insert in a line', letters(KEYS));
    await batch('Backspace', Array(KEYS).fill(BACKSPACE));
    await batch('caret left/right', alternate(LEFT, RIGHT, KEYS));
    await batch('line down/up', alternate(DOWN, UP, KEYS));

    await clickCaret(app, '#T3 l-p', 8);
    const s = await app.eval(() => window.quorPage.CursorState);
    await batch('', Array(Math.max(0, s.LastCharOffset - s.CaretOffset)).fill(RIGHT));
    await batch('append at the line end', letters(KEYS));

    await app.click('#T4 c-e');
    // Apart from any earlier Control press, so that this one is a single tap.
    await app.keyActions([{ type: 'pause', duration: 300 }]);
    await batch('word right/left (Control held)', alternate(RIGHT, LEFT, KEYS), [CONTROL]);

    const samples = await app.eval(keyTimings);
    writeFileSync(/** @type {string} */ (process.env.QUOR_BENCH_OUT), JSON.stringify({ engine: app.engine, samples }));
  } finally {
    await app.close();
  }
});
