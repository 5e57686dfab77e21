// A wheel turn as the editor counts it: one notch of a wheel mouse is a delta of
// 100 (down) or -100 (up), an event that carries several notches a multiple of
// it. Engines scale a notch's deltaY differently (WebKitGTK reports 105 pixels),
// but they report a notch as 120 in the legacy wheelDelta, so whole notches are
// recognised there. Chromium's own wheel input (as WebDriver sends it) counts a
// delta of 100 pixels a notch and reports one legacy notch however many it
// carries, so a deltaY of whole hundreds counts too; the larger count wins.
// Anything else (a touchpad's small steps) keeps its deltaY.

/** The legacy wheelDelta of one notch, on every engine. */
const LEGACY_NOTCH = 120;
/** The delta the editor's wheel scrolling takes for one notch. */
export const NOTCH_DELTA = 100;

/** Whole notches in the legacy delta (positive up, opposite to deltaY), or 0. */
function legacyNotches(deltaY: number, wheelDeltaY: number | undefined): number {
  if (!wheelDeltaY || wheelDeltaY % LEGACY_NOTCH !== 0 || Math.sign(wheelDeltaY) !== -Math.sign(deltaY)) return 0;
  return Math.abs(wheelDeltaY) / LEGACY_NOTCH;
}

/**
 * The delta to announce for a wheel event with vertical `deltaY` and legacy
 * `wheelDeltaY` (positive up, opposite to deltaY; 0 or absent where unknown).
 */
export function wheelNotchDelta(deltaY: number, wheelDeltaY: number | undefined): number {
  const pixelNotches = deltaY % NOTCH_DELTA === 0 ? Math.abs(deltaY) / NOTCH_DELTA : 0;
  const notches = Math.max(legacyNotches(deltaY, wheelDeltaY), pixelNotches);
  return notches === 0 ? deltaY : Math.sign(deltaY) * notches * NOTCH_DELTA;
}
