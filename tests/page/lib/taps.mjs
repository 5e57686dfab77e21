// @ts-check
// Modifier taps with real timing. The page tells a double tap from two single
// taps by the time between a release and the next press (150 ms, 250 ms), taken
// from the events' own time stamps. A loaded machine can stretch a gap that the
// input meant to be short; such a run did not test what it meant to, so it is
// tried again, as is a run whose first press came too soon after the run before.
// A gap never shrinks, so a retried run cannot hide a wrong answer.

const DOUBLE_MS = 150;
const TRIPLE_MS = 250;
const gapClass = (ms) => (ms < DOUBLE_MS ? 'double' : ms < TRIPLE_MS ? 'triple' : 'apart');

/** Runs in the page: keeps the times of modifier presses and releases and the taps reported. */
function recordTaps(reset) {
  if (!window.__tapRecord) {
    /** @type {{ edges: [string, number][], taps: string[], before: [string, number] | null }} */
    const record = (window.__tapRecord = { edges: [], taps: [], before: null });
    const modifiers = ['Shift', 'Control', 'Alt', 'Meta', 'Tab'];
    for (const type of ['keydown', 'keyup']) {
      window.addEventListener(type, (/** @type {KeyboardEvent} */ e) => modifiers.includes(e.key) && record.edges.push([type, e.timeStamp]), { capture: true });
    }
    document.addEventListener('KEYBOARD', (e) => e.detail.Category === 'modifier' && e.detail.Value && record.taps.push(e.detail.Value));
  }
  if (reset) {
    // the last edge before the run: the run's first press must stand apart from it
    window.__tapRecord.before = window.__tapRecord.edges.at(-1) ?? null;
    window.__tapRecord.edges = [];
    window.__tapRecord.taps = [];
  }
  return window.__tapRecord;
}

/**
 * Taps modifiers (WebDriver key values) with pauses between them, e.g.
 * [CONTROL, 40, CONTROL] for a double tap, and returns the tap values the page
 * reported ("tF", "tF2", ...). Starts after a quiet spell, so that no earlier
 * tap joins the series.
 */
export async function tapModifiers(app, sequence, attempts = 5) {
  const steps = sequence.flatMap((item) =>
    typeof item === 'number'
      ? [{ type: 'pause', duration: item }]
      : [
          { type: 'keyDown', value: item },
          { type: 'keyUp', value: item },
        ],
  );
  const intended = sequence.filter((item) => typeof item === 'number').map(gapClass);
  for (let attempt = 1; ; attempt += 1) {
    await app.keyActions([{ type: 'pause', duration: TRIPLE_MS + 50 }]);
    await app.eval(recordTaps, true);
    await app.keyActions(steps);
    const { edges, taps, before } = await app.eval(recordTaps, false);
    // A release of the earlier run that the page saw late joins this run's first press to it.
    const quietBefore = !(before?.[0] === 'keyup' && edges[0]?.[0] === 'keydown' && gapClass(edges[0][1] - before[1]) !== 'apart');
    const gaps = [];
    for (let i = 1; i < edges.length; i += 1) {
      if (edges[i - 1][0] === 'keyup' && edges[i][0] === 'keydown') gaps.push(gapClass(edges[i][1] - edges[i - 1][1]));
    }
    if ((quietBefore && gaps.join() === intended.join()) || attempt === attempts) return taps;
  }
}
