// CursorState: the caret's line, element, offsets and selection, shared by the
// line view, the editing engine, the selection styling and the monitors.
import type { SelectionRecord } from './selection-record';
import { slot } from '../slot';

/** Two hits on the left edge closer than this count as a double hit. */
const DOUBLE_HIT_MS = 1000;

export class CursorState {
  /** The text cell of the current line, as bound by the last QUORETTE event. */
  LineDIV: HTMLElement | null = null;
  /** Index of the current line. */
  LineNo = 0;
  /** Number of lines loaded. */
  nthLine = 0;
  /** Index of the line last under the pointer. */
  hthLine = 1;
  /** The element last clicked, reached by a word move, or the text cell after a vertical move. */
  Element: Element | null = null;
  /** The characters typed at the end of the line since the last space. */
  Taxeme = '';
  /** The caret's position as a caret offset, normally relative to the current line. */
  CaretOffset = 0;
  /** The length of the current line's rendered text. */
  LastCharOffset = 0;
  XOffset = 0;
  /** Index of the line that carries the highlight bar. */
  YOffset = 1;
  /** The last recorded selection inside a text literal. */
  Selection: SelectionRecord | null = null;
  // Kept for token construction; nothing reads or writes them after creation.
  SuperSubMode = 0;
  SuperSubLevel = 3;
  cthToken = 0;
  nthToken = 0;
  NewToken = '';
  TokenLevel = '0';
  TokenLocus = '0';
  TokenTexture = '2';
  LeftPadding = '';
  RightPadding = '';
  /** Time in ms of the last hit on the left edge. */
  LastLHSxHit = Date.now();
  LastLHSyHit = 0;
  ConstructionStage: unknown = null;
  TaxemeStage: unknown = null;

  /** Records the pointer's edge position; two left-edge hits within a second alert "hitting". */
  setEdgeHits(x: number, y: number): void {
    this.XOffset = x;
    this.YOffset = y;
    if (x !== 0) return;
    const now = Date.now();
    if (now - this.LastLHSxHit < DOUBLE_HIT_MS) window.alert('hitting');
    else this.LastLHSxHit = now;
  }
}

const state = slot<CursorState>('CursorState');

export function createCursorState(): CursorState {
  return state.set(new CursorState());
}

export const cursorState: () => CursorState = state;
