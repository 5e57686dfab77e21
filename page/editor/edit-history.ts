// The undo history of the lines shown, as data: each step is one line's markup
// and caret before and after a change. The rules here decide what becomes a
// step, which typed characters join one step, and how much is kept; capturing
// and restoring lines is the DOM adapter's work (undo-redo.ts).

/** What made a change: typed characters, a deletion, a palette pick's wrap, the cyan paint under Control. */
export type ChangeKind = 'typing' | 'deletion' | 'wrap' | 'paint';

/** One change of one line. `Caret` is the adapter's caret record, kept as data. */
export interface HistoryStep<Caret> {
  readonly line: number;
  readonly kind: ChangeKind;
  /** The notation language the markups were drawn in. */
  readonly language: number;
  readonly markupBefore: string;
  markupAfter: string;
  readonly caretBefore: Caret;
  caretAfter: Caret;
  /** When the step last grew (ms); typing that pauses longer than GROUP_PAUSE_MS starts a new step. */
  time: number;
}

export interface EditHistory<Caret> {
  /** Oldest first; the last one is undone next. */
  readonly undo: HistoryStep<Caret>[];
  /** Most recently undone last; the last one is redone next. */
  readonly redo: HistoryStep<Caret>[];
  /**
   * A change made by a modifier press (Control's cyan paint): a step only once
   * something other than an undo or redo follows, since the Control of
   * Control+Z paints too and that paint is no change of the user's.
   */
  pending: HistoryStep<Caret> | null;
  /** True while the last step is typing that the next typed character may join. */
  typingOpen: boolean;
  /** The estimated bytes of every step held (undo and redo). */
  bytes: number;
  readonly maxSteps: number;
  readonly maxBytes: number;
}

/** Characters typed this soon after the last one join its step. */
export const GROUP_PAUSE_MS = 1000;
/** The steps held at least. */
export const MAX_STEPS = 1000;
/**
 * The memory held at most, in bytes (markup counted at two bytes a character):
 * room for MAX_STEPS changes of a line of about 8,000 characters.
 */
export const MAX_BYTES = 32 * 1024 * 1024;
/** What a caret record and a step's fields cost, as an estimate. */
const STEP_OVERHEAD_BYTES = 512;

export function newEditHistory<Caret>(maxSteps = MAX_STEPS, maxBytes = MAX_BYTES): EditHistory<Caret> {
  return { undo: [], redo: [], pending: null, typingOpen: false, bytes: 0, maxSteps, maxBytes };
}

/** The estimated memory a step holds. */
export function stepBytes(step: HistoryStep<unknown>): number {
  return 2 * (step.markupBefore.length + step.markupAfter.length) + STEP_OVERHEAD_BYTES;
}

/** A change as the adapter saw it: the time is passed in. */
export interface Change<Caret> {
  readonly line: number;
  readonly kind: ChangeKind;
  readonly language: number;
  readonly markupBefore: string;
  readonly markupAfter: string;
  readonly caretBefore: Caret;
  readonly caretAfter: Caret;
}

function sameCaret(a: unknown, b: unknown): boolean {
  return JSON.stringify(a) === JSON.stringify(b);
}

/** True when a typed character continues the open typing step: same line, no pause, nothing moved between. */
function joinsTyping<Caret>(history: EditHistory<Caret>, change: Change<Caret>, now: number): boolean {
  const last = history.undo[history.undo.length - 1];
  return (
    history.typingOpen &&
    last !== undefined &&
    change.kind === 'typing' &&
    last.kind === 'typing' &&
    last.line === change.line &&
    last.language === change.language &&
    now - last.time < GROUP_PAUSE_MS &&
    last.markupAfter === change.markupBefore &&
    sameCaret(last.caretAfter, change.caretBefore)
  );
}

/** Drops the oldest steps until the history is within its bounds; the newest step always stays. */
function trim<Caret>(history: EditHistory<Caret>): void {
  while (history.undo.length > 1 && (history.undo.length > history.maxSteps || history.bytes > history.maxBytes)) {
    const oldest = history.undo.shift() as HistoryStep<Caret>;
    history.bytes -= stepBytes(oldest);
  }
}

function push<Caret>(history: EditHistory<Caret>, step: HistoryStep<Caret>): void {
  for (const undone of history.redo) history.bytes -= stepBytes(undone);
  history.redo.length = 0;
  history.undo.push(step);
  history.bytes += stepBytes(step);
  history.typingOpen = step.kind === 'typing';
  trim(history);
}

/** The pending change (if any) becomes a step of its own. */
export function commitPending<Caret>(history: EditHistory<Caret>): void {
  const pending = history.pending;
  if (!pending) return;
  history.pending = null;
  push(history, pending);
}

/** Takes the pending change away without making it a step; the adapter puts its line back. */
export function discardPending<Caret>(history: EditHistory<Caret>): HistoryStep<Caret> | null {
  const pending = history.pending;
  history.pending = null;
  return pending;
}

/**
 * Records a change at `now`. A change that changed no markup is no step. A typed
 * character joins the open typing step; anything else is a step of its own and
 * empties the redo list. A `tentative` change waits as the pending change.
 */
export function recordChange<Caret>(history: EditHistory<Caret>, change: Change<Caret>, now: number, tentative = false): void {
  commitPending(history);
  if (change.markupBefore === change.markupAfter) return;
  if (!tentative && joinsTyping(history, change, now)) {
    const last = history.undo[history.undo.length - 1] as HistoryStep<Caret>;
    history.bytes -= stepBytes(last);
    last.markupAfter = change.markupAfter;
    last.caretAfter = change.caretAfter;
    last.time = now;
    history.bytes += stepBytes(last);
    trim(history);
    return;
  }
  const step: HistoryStep<Caret> = { ...change, time: now };
  if (tentative) history.pending = step;
  else push(history, step);
}

/** A caret move or another action: the next typed character starts a step of its own. */
export function closeTypingGroup<Caret>(history: EditHistory<Caret>): void {
  history.typingOpen = false;
}

/** The step to undo, moved to the redo list; null when there is none. Call after discarding the pending change. */
export function takeUndo<Caret>(history: EditHistory<Caret>): HistoryStep<Caret> | null {
  return moveLastStep(history, history.undo, history.redo);
}

/** The step to redo, moved back to the undo list; null when there is none. */
export function takeRedo<Caret>(history: EditHistory<Caret>): HistoryStep<Caret> | null {
  return moveLastStep(history, history.redo, history.undo);
}

function moveLastStep<Caret>(
  history: EditHistory<Caret>,
  from: HistoryStep<Caret>[],
  to: HistoryStep<Caret>[],
): HistoryStep<Caret> | null {
  history.typingOpen = false;
  const step = from.pop();
  if (!step) return null;
  to.push(step);
  return step;
}
