// @ts-check
// One key's handling, timed in the page: from the start of its keydown dispatch
// (the window's capture listener sees it first) to the end of its STIX dispatch
// (the timer's listener is registered after the page's own), by kind of key.
import { presses } from './app.mjs';
import { waitFor } from './waiting.mjs';

/**
 * Runs in the page: installs the timer as window.__keyTimer. `withLayout`: the
 * time includes a layout forced once the key's work is done, and the two parts
 * are also kept apart, as "<kind>: script" and "<kind>: style and layout". A key
 * of kind '' is counted, not timed.
 * @param {boolean} withLayout
 */
export function installKeyTimer(withLayout) {
  /** @type {{ kind: string, start: number, samples: Record<string, number[]>, count: number }} */
  const timer = (window.__keyTimer = { kind: '', start: 0, samples: {}, count: 0 });
  const add = (kind, ms) => (timer.samples[kind] ??= []).push(ms);
  window.addEventListener('keydown', () => (timer.start = performance.now()), { capture: true });
  document.addEventListener('STIX', () => {
    if (!timer.start) return;
    const handled = performance.now();
    if (withLayout) document.documentElement.getBoundingClientRect();
    const end = performance.now();
    if (timer.kind) {
      add(timer.kind, end - timer.start);
      if (withLayout) {
        add(`${timer.kind}: script`, handled - timer.start);
        add(`${timer.kind}: style and layout`, end - handled);
      }
    }
    timer.start = 0;
    timer.count += 1;
  });
}

/**
 * Presses `values` (WebDriver key values) with `held` held around them, in runs of
 * at most `chunk` keys, as keys of `kind`; resolves once the page has handled
 * every key sent (each held key's press counts as one).
 * @param {import('./app.mjs').App} app
 * @param {string} kind
 * @param {string[]} values
 * @param {{ held?: string[], chunk?: number }} [options]
 */
export async function timeKeys(app, kind, values, { held = [], chunk = Infinity } = {}) {
  const before = await app.eval((k) => {
    window.__keyTimer.kind = k;
    return window.__keyTimer.count;
  }, kind);
  for (let i = 0; i < Math.max(values.length, 1); i += chunk) {
    const first = i === 0;
    const last = i + chunk >= values.length;
    await app.keyActions([
      ...(first ? held.map((value) => ({ type: 'keyDown', value })) : []),
      ...presses(values.slice(i, i + chunk)),
      ...(last ? held.map((value) => ({ type: 'keyUp', value })) : []),
    ]);
  }
  const expected = before + values.length + held.length;
  await waitFor(
    `the page handled fewer keys than the ${kind} batch sent`,
    () => app.eval(() => window.__keyTimer.count),
    (count) => count >= expected,
    { timeout: 60000, every: 20 },
  );
}

/**
 * Runs in the page: the samples by kind, as pairs in the order the kinds were timed
 * (a driver may reorder an object's keys).
 * @returns {[string, number[]][]}
 */
export function keyTimings() {
  return Object.entries(window.__keyTimer.samples);
}
