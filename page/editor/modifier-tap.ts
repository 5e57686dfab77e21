// Modifier taps: a single, double or triple tap of Shift or Control is a value
// of its own, decided from the time between a release and the next press.

/** A second press this soon after the release is a double tap. */
export const DOUBLE_TAP_MS = 150;
/** A press this soon after the release, once the double is taken, is a triple tap. */
export const TRIPLE_TAP_MS = 250;

export interface ModifierTapState {
  /** Modifier key-downs since the last single tap, auto-repeats included. */
  DownCount: number;
  /** 1 once a double tap has been reported in the current series. */
  DoubleTaken: 0 | 1;
  /** 1 once a triple tap has been reported in the current series. */
  TripleTaken: 0 | 1;
  /** Key name of the modifier of the current series ("" after a triple tap). */
  LastKey: string;
  /** Time in ms of the last release that opened a tap window; 0 after a double or triple tap. */
  LastRelease: number;
  /** The tap value already reported for the modifier still held; "" after a release. */
  HeldTap: string;
}

export function newModifierTapState(startTime: number): ModifierTapState {
  return { DownCount: 0, DoubleTaken: 0, TripleTaken: 0, LastKey: '', LastRelease: startTime, HeldTap: '' };
}

/** True when a tap of the modifier of letter `s` has been reported and the modifier is still held. */
export function holdsTap(state: ModifierTapState, s: string): boolean {
  return state.HeldTap === s + 'F' || state.HeldTap === s + 'F2' || state.HeldTap === s + 'F3';
}

/**
 * Whether a modifier's release is reported. Every release in the lines is. In a
 * writing area, whose keys are the browser's, only the release of a modifier the
 * lines saw pressed and still hold (letter `s`): its hold ends wherever it is
 * released, or its operand would outlast the key.
 */
export function reportsRelease(state: ModifierTapState, s: string, inWritingArea: boolean): boolean {
  return !inWritingArea || holdsTap(state, s);
}

/**
 * The tap value of a modifier press at `now` (letter `s`, key name `key`), or ""
 * when the press is an auto-repeat of a modifier still held and must not be reported.
 * Call after counting the press in DownCount.
 */
export function detectTap(state: ModifierTapState, s: string, key: string, now: number): string {
  if (holdsTap(state, s)) return '';
  const sinceRelease = now - state.LastRelease;
  if (sinceRelease < DOUBLE_TAP_MS && state.LastKey === key && state.DoubleTaken === 0) {
    state.DoubleTaken = 1;
    state.LastRelease = 0;
    state.HeldTap = s + 'F2';
    return state.HeldTap;
  }
  if (sinceRelease < TRIPLE_TAP_MS && state.LastKey === key && state.TripleTaken === 0) {
    state.TripleTaken = 1;
    state.LastKey = '';
    state.LastRelease = 0;
    state.HeldTap = s + 'F3';
    return state.HeldTap;
  }
  state.DoubleTaken = 0;
  state.TripleTaken = 0;
  state.DownCount = 0;
  state.LastKey = key;
  state.HeldTap = s + 'F';
  return state.HeldTap;
}

/** A modifier release at `now`: a short press opens the tap window, a held one (it repeated) does not. */
export function releaseTap(state: ModifierTapState, now: number): void {
  if (state.DownCount < 2) state.LastRelease = now;
  state.HeldTap = '';
}
