// The undo history of the lines shown: one page-wide record. A chapter load, or
// any other replacement of the lines, starts a new one.
import { closeTypingGroup, commitPending, newEditHistory, type EditHistory } from './edit-history';
import type { LinePosition } from './line-positions';

/** Where the caret and the selections stood in a line, by positions that survive the line being set again. */
export interface CaretRecord {
  readonly CaretOffset: number;
  readonly LastCharOffset: number;
  readonly Taxeme: string;
  /** CursorState.Element, when it lies in the line (the line's own cell is the empty path). */
  readonly element: readonly number[] | null;
  /** The document selection, when both its ends lie in the line. */
  readonly anchor: LinePosition | null;
  readonly focus: LinePosition | null;
  /** CursorState.Selection, when it lies in the line. */
  readonly selection: {
    readonly endElement: readonly number[];
    readonly start: LinePosition;
    readonly end: LinePosition;
    readonly endCaret: number;
  } | null;
}

let history: EditHistory<CaretRecord> = newEditHistory();

/** EditHistory: the steps of the lines shown. */
export function lineHistory(): EditHistory<CaretRecord> {
  return history;
}

/** Forgets every step: the lines shown are new. */
export function startNewLineHistory(): void {
  history = newEditHistory();
}

/** Operations that move the caret: the next typed character starts a step of its own. */
const CaretMoves: readonly string[] = [
  'chararrowleft',
  'chararrowright',
  'textarrowup',
  'textarrowdown',
  'wordarrowleft',
  'wordarrowright',
];

/**
 * An operation the dispatcher performs without changing a line. Anything but a
 * modifier press makes a change a modifier press left pending a step.
 */
export function noteOperation(operation: string): void {
  if (operation !== 'operanding') commitPending(history);
  if (CaretMoves.includes(operation)) closeTypingGroup(history);
}

/** A click placed the caret. */
export function noteCaretPlacedByPointer(): void {
  commitPending(history);
  closeTypingGroup(history);
}
