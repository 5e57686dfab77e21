// The keyboard classifier: the page takes the keyboard from the browser. Every
// key press but F5 has its default cancelled and is announced as KEYBOARD;
// modifiers are announced as taps. The wheel over the lines is announced as WE.
// Keys typed into a writing area outside the lines (the sticky note, the
// assistant panel, the scene panel) stay the browser's, so those areas can be
// written in; only the release of a modifier the lines saw pressed is still
// theirs, wherever it happens.
import { raise } from '../bus';
import { ModifierLetters, ReleasedModifiers, ReloadKey } from './key-classes';
import { classifyKey, historyCommand } from './key-classification';
import { detectTap, newModifierTapState, releaseTap, reportsRelease, type ModifierTapState } from './modifier-tap';
import { wheelNotchDelta } from './wheel-notch';
import { slot } from '../slot';
import { listenOn } from '../page-lifetime';

const tapState = slot<ModifierTapState>('ModifierTapState');

/** ModifierTapState: one record shared by all modifier keys. */
export const modifierTapState: () => ModifierTapState = tapState;

/** Wall-clock milliseconds of the moment the event happened, not of when the page got to it. */
function eventTime(event: Event): number {
  return performance.timeOrigin + event.timeStamp;
}

/** The tap value of a modifier press (letter `s`, key name `key`) at `now`, or "" when it is not reported. */
export function detectModifierTap(s: string, key: string, now: number = Date.now()): string {
  return detectTap(modifierTapState(), s, key, now);
}

/** True when the key goes to an editable area that is not one of the lines. */
function typedIntoWritingArea(event: KeyboardEvent): boolean {
  const target = event.target;
  return target instanceof HTMLElement && target.isContentEditable && target.closest('#BASE') === null;
}

export function classifyKeyDown(event: KeyboardEvent): void {
  if (event.key === ReloadKey || typedIntoWritingArea(event)) return;
  event.preventDefault();
  const command = historyCommand(event);
  if (command) {
    raise('KEYBOARD', { Category: 'history', Subcategory: '', Value: command });
    return;
  }
  const detail = classifyKey(event);
  if (detail.Category === 'modifier') {
    modifierTapState().DownCount += 1;
    const tap = detectModifierTap(detail.Subcategory, event.key, eventTime(event));
    if (tap === '') return;
    detail.Value = tap;
  }
  raise('KEYBOARD', detail);
}

export function classifyKeyUp(event: KeyboardEvent): void {
  if (!ReleasedModifiers.includes(event.key)) return;
  if (!reportsRelease(modifierTapState(), ModifierLetters[event.key] ?? '', typedIntoWritingArea(event))) return;
  releaseTap(modifierTapState(), eventTime(event));
  raise('KEYBOARD', { Category: 'modifier', Subcategory: '', Value: '' });
}

/** WheelEvent's legacy notch count, which both engines still report. */
interface LegacyWheelEvent extends WheelEvent {
  readonly wheelDeltaY?: number;
}

/** The wheel handler of BASE: a notch is announced as 100 or -100; the wheel's own scrolling is left alone. */
export function raiseWheelEvent(event: WheelEvent): void {
  raise('WE', { Category: 'Wheel', Arg1: wheelNotchDelta(event.deltaY, (event as LegacyWheelEvent).wheelDeltaY) });
}

/** Creates ModifierTapState and registers the document's keydown and keyup listeners. */
export function installKeyboardClassifier(): void {
  tapState.set(newModifierTapState(performance.timeOrigin));
  listenOn(document, 'keydown', classifyKeyDown);
  listenOn(document, 'keyup', classifyKeyUp);
}
