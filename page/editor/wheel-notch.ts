// A wheel turn as the editor counts it: one notch of a wheel mouse is a delta of
// 100 (down) or -100 (up). Engines scale a notch's deltaY differently (WebKitGTK
// reports 105 pixels), but they report a notch as 120 in the legacy wheelDelta,
// so whole notches are recognised there; anything else (a touchpad's small
// steps) keeps its deltaY.

/** The legacy wheelDelta of one notch, on every engine. */
const LEGACY_NOTCH = 120;
/** The delta the editor's wheel scrolling takes for one notch. */
export const NOTCH_DELTA = 100;

/**
 * The delta to announce for a wheel event with vertical `deltaY` and legacy
 * `wheelDeltaY` (positive up, opposite to deltaY; 0 or absent where unknown).
 */
export function wheelNotchDelta(deltaY: number, wheelDeltaY: number | undefined): number {
  if (!wheelDeltaY || wheelDeltaY % LEGACY_NOTCH !== 0 || Math.sign(wheelDeltaY) !== -Math.sign(deltaY)) return deltaY;
  return (-wheelDeltaY / LEGACY_NOTCH) * NOTCH_DELTA;
}
