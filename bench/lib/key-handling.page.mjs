// Runs inside the page suite's harness (tests/page/run.mjs) for bench/key-handling.mjs:
// times each key's handling on chapter 12, from the start of its keydown dispatch
// to the end of its STIX dispatch, and writes the samples to QUOR_BENCH_OUT.
import { it } from 'node:test';
import { writeFileSync } from 'node:fs';
import { openApp } from '../../tests/page/lib/app.mjs';
import { caretPoint } from '../../tests/page/lib/caret-point.mjs';

const KEYS = Number(process.env.QUOR_BENCH_KEYS ?? 100);
const CONTROL = '\uE009';
const [LEFT, UP, RIGHT, DOWN, BACKSPACE] = ['\uE012', '\uE013', '\uE014', '\uE015', '\uE003'];

/** Runs in the page: a timer around every key, from the first keydown listener to the last STIX listener. */
function installTimer() {
  const bench = (window.__bench = { kind: '', start: 0, samples: {}, count: 0 });
  // The window's capture listener is the first to see a keydown.
  window.addEventListener('keydown', () => (bench.start = performance.now()), { capture: true });
  // Registered after the engine's, so it runs when the operation has been performed.
  document.addEventListener('STIX', () => {
    if (!bench.start) return;
    (bench.samples[bench.kind] ??= []).push(performance.now() - bench.start);
    bench.start = 0;
    bench.count += 1;
  });
  window.quorPage.loadChapter(12);
}

const letters = (n) => Array.from({ length: n }, (_, i) => String.fromCharCode(97 + (i % 26)));
const alternate = (a, b, n) => Array.from({ length: n }, (_, i) => (i % 2 ? b : a));
const press = (values) => values.flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }]);

it(`times ${KEYS} keys of each kind on chapter 12`, { timeout: 600000 }, async () => {
  const app = await openApp();
  try {
    await app.eval(installTimer);
    /** Presses `values` as one batch whose keys count as `kind`; returns once the page has handled them all. */
    const batch = async (kind, values, held = []) => {
      const before = await app.eval((k) => {
        window.__bench.kind = k;
        return window.__bench.count;
      }, kind);
      await app.keyActions([
        ...held.map((value) => ({ type: 'keyDown', value })),
        ...press(values),
        ...held.map((value) => ({ type: 'keyUp', value })),
      ]);
      const expected = before + values.length + held.length;
      const deadline = Date.now() + 60000;
      while ((await app.eval(() => window.__bench.count)) < expected) {
        if (Date.now() > deadline) throw new Error(`the page handled fewer keys than the ${kind} batch sent`);
        await new Promise((r) => setTimeout(r, 20));
      }
    };
    const clickCaret = async (selector, offset) => {
      const p = await app.eval(caretPoint, selector, offset);
      await app.clickPoint(p.x, p.y);
    };

    // Line 4: stars must be luminous.
    await clickCaret('#T3 l-p', 4);
    await batch('insert in a line', letters(KEYS));
    await batch('Backspace', Array(KEYS).fill(BACKSPACE));
    await batch('caret left/right', alternate(LEFT, RIGHT, KEYS));
    await batch('line down/up', alternate(DOWN, UP, KEYS));

    await clickCaret('#T3 l-p', 8);
    const s = await app.eval(() => window.quorPage.CursorState);
    await batch('', Array(Math.max(0, s.LastCharOffset - s.CaretOffset)).fill(RIGHT));
    await batch('append at the line end', letters(KEYS));

    await app.click('#T4 c-e');
    // Apart from any earlier Control press, so that this one is a single tap.
    await app.keyActions([{ type: 'pause', duration: 300 }]);
    await batch('word right/left (Control held)', alternate(RIGHT, LEFT, KEYS), [CONTROL]);

    // As pairs, in the order the kinds ran (a driver may reorder an object's keys).
    const samples = await app.eval(() => Object.entries(window.__bench.samples).filter(([kind]) => kind !== ''));
    writeFileSync(process.env.QUOR_BENCH_OUT, JSON.stringify({ engine: app.engine, samples }));
  } finally {
    await app.close();
  }
});
