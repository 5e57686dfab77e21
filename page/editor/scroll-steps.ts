// Where BASE's top goes (in percent of the window) for a wheel notch and the
// page keys. The lines start at 10%.

/** A wheel notch takes its steps from a top no lower than this. */
const WHEEL_CEILING = 8;
/** Notches down stop once the top has gone below this. */
const WHEEL_FLOOR = -85;
/** One notch is a delta of 100 (or -100): two percentage points. */
const NOTCH_DELTA = 100;
const NOTCH_STEP = 2;

const PAGE_STEP = 20;
/** A page up takes its step from a top no lower than this, so it returns to 10%. */
const PAGE_UP_CEILING = -10;

/** The top after one notch down (`down`) or up, or null when a notch down is past the floor. */
function notchTop(top: number, down: boolean): number | null {
  const from = Math.min(top, WHEEL_CEILING);
  if (!down) return from + NOTCH_STEP;
  return from >= WHEEL_FLOOR ? from - NOTCH_STEP : null;
}

/**
 * The new top after a wheel turn of `delta`, or null when the lines stay. A turn
 * of several notches (200, -300, ...) takes one notch's step for each, as the
 * same notches one by one would; anything but whole notches scrolls nothing.
 */
export function wheelScrollTop(top: number, delta: number): number | null {
  const notches = delta / NOTCH_DELTA;
  if (!Number.isInteger(notches) || notches === 0) return null;
  let current: number | null = null;
  for (let i = 0; i < Math.abs(notches); i += 1) {
    const next = notchTop(current ?? top, notches > 0);
    // Past the floor, or already at the top: the remaining notches change nothing.
    if (next === null || next === current) break;
    current = next;
  }
  return current;
}

export function pageUpTop(top: number): number {
  return Math.min(top, PAGE_UP_CEILING) + PAGE_STEP;
}

/** Page down has no lower bound. */
export function pageDownTop(top: number): number {
  return top - PAGE_STEP;
}

/**
 * The top after the lines move up by `px` pixels of a window `windowHeight`
 * high (down when negative), rounded to a hundredth of a percent: where an
 * engine's own scroll or a found line to bring into view puts them.
 */
export function topMovedUpBy(top: number, px: number, windowHeight: number): number {
  if (windowHeight <= 0 || !Number.isFinite(px)) return top;
  return Math.round((top - (px / windowHeight) * 100) * 100) / 100;
}
