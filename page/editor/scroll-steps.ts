// Where BASE's top goes (in percent of the window) for a wheel notch and the
// page keys. The lines start at 10%.

/** A wheel notch takes its steps from a top no lower than this. */
const WHEEL_CEILING = 8;
/** Notches down stop once the top has gone below this. */
const WHEEL_FLOOR = -85;
/** One notch is a delta of 100 (or -100): two percentage points. */
const DELTA_PER_POINT = 50;
const NOTCH_STEP = 2;

const PAGE_STEP = 20;
/** A page up takes its step from a top no lower than this, so it returns to 10%. */
const PAGE_UP_CEILING = -10;

/** The new top after a wheel turn of `delta`, or null when the lines stay. */
export function wheelScrollTop(top: number, delta: number): number | null {
  const step = delta / DELTA_PER_POINT;
  const from = Math.min(top, WHEEL_CEILING);
  if ((step === NOTCH_STEP && from >= WHEEL_FLOOR) || step === -NOTCH_STEP) return from - step;
  return null;
}

export function pageUpTop(top: number): number {
  return Math.min(top, PAGE_UP_CEILING) + PAGE_STEP;
}

/** Page down has no lower bound. */
export function pageDownTop(top: number): number {
  return top - PAGE_STEP;
}
