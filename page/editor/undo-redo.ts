// Undo and redo on the lines: captures a line's markup and caret around each
// change for the history (edit-history.ts), and sets a line back to a step's
// markup and caret, exactly as it was shown, then refreshes the panels.
import { NotationElement, setDrawnMarkup } from '../notation/kinds';
import { elementLanguageIndex } from '../notation/language';
import { Tag } from '../notation/tag-names';
import { refreshQuorette, refreshSTIX } from './refresh-port';
import { cursorState } from './cursor-state';
import { discardPending, recordChange, takeRedo, takeUndo, type ChangeKind, type HistoryStep } from './edit-history';
import { lineHistory, type CaretRecord } from './line-history';
import { removeKeywordTail } from './line-markup';
import { boundaryAt, elementAt, elementPath, positionOf, type LinePosition } from './line-positions';
import { lineView } from './line-view';
import { SelectionRecord } from './selection-record';

/** The history commands of the keyboard. */
export type HistoryCommand = 'undo' | 'redo';

function cellOf(index: number): HTMLElement | null {
  return lineView().Line[index]?.TextDIV ?? null;
}

/** The index of the line whose text cell holds `node`, or null outside the lines. */
export function lineIndexOf(node: Node): number | null {
  return lineView().rowHolding(node)?.index ?? null;
}

function captureCaret(cell: HTMLElement): CaretRecord {
  const cursor = cursorState();
  const selection = window.getSelection();
  const anchor = selection?.anchorNode ? positionOf(cell, selection.anchorNode, selection.anchorOffset) : null;
  const focus = selection?.focusNode ? positionOf(cell, selection.focusNode, selection.focusOffset) : null;
  const inLine = anchor !== null && focus !== null;
  let recorded: CaretRecord['selection'] = null;
  const record = cursor.Selection;
  if (record) {
    const endElement = elementPath(cell, record.EndElement);
    const start = positionOf(cell, record.Text.startContainer, record.Text.startOffset);
    const end = positionOf(cell, record.Text.endContainer, record.Text.endOffset);
    if (endElement && start && end) recorded = { endElement, start, end, endCaret: record.EndCaret };
  }
  return {
    CaretOffset: cursor.CaretOffset,
    LastCharOffset: cursor.LastCharOffset,
    Taxeme: cursor.Taxeme,
    element: cursor.Element ? elementPath(cell, cursor.Element) : null,
    anchor: inLine ? anchor : null,
    focus: inLine ? focus : null,
    selection: recorded,
  };
}

/**
 * Performs `perform`, a change of kind `kind` to line `index`, and records it
 * with the line's markup and caret before and after. A change made by a
 * modifier press waits until something other than an undo or redo follows.
 */
export function recordEdit(index: number | null, kind: ChangeKind, perform: () => void, byModifierPress = false): void {
  const cell = index === null ? null : cellOf(index);
  if (index === null || !cell) {
    perform();
    return;
  }
  const language = elementLanguageIndex();
  const markupBefore = cell.innerHTML;
  const caretBefore = captureCaret(cell);
  perform();
  const change = { line: index, kind, language, markupBefore, markupAfter: cell.innerHTML, caretBefore, caretAfter: captureCaret(cell) };
  recordChange(lineHistory(), change, Date.now(), byModifierPress);
}

/** The drawings of a split keyword's tail stay drawings: they raise no clicks. */
function quietenKeywordTail(cell: HTMLElement): void {
  const last = cell.lastElementChild;
  if (!last?.hasAttribute('tail')) return;
  for (const element of last.querySelectorAll('*')) {
    if (element instanceof NotationElement) element.markPresentationOnly();
  }
}

/** The colours a text literal takes while the pointer is over it, and once it has left. */
const LITERAL_HOVER_COLOUR = 'rgb(255, 255, 255)';
const LITERAL_REST_COLOUR = '#ccc';

/**
 * A text literal colours itself while the pointer is over it: that colour is the
 * pointer's, not the line's, so a literal set back white with no pointer over it
 * takes the colour it takes when the pointer leaves.
 */
function settleLiteralHover(cell: HTMLElement): void {
  for (const literal of cell.querySelectorAll<HTMLElement>(Tag.TextLiteral)) {
    if (literal.style.color === LITERAL_HOVER_COLOUR && !literal.matches(':hover')) literal.style.color = LITERAL_REST_COLOUR;
  }
}

function restoreSelection(cell: HTMLElement, anchor: LinePosition, focus: LinePosition): void {
  const start = boundaryAt(cell, anchor);
  const end = JSON.stringify(anchor) === JSON.stringify(focus) ? start : boundaryAt(cell, focus);
  const selection = window.getSelection();
  if (!start || !end || !selection) return;
  cell.focus({ preventScroll: true });
  selection.setBaseAndExtent(start[0], start[1], end[0], end[1]);
}

function restoreSelectionRecord(cell: HTMLElement, recorded: NonNullable<CaretRecord['selection']>): SelectionRecord | null {
  const endElement = elementAt(cell, recorded.endElement);
  const start = boundaryAt(cell, recorded.start);
  const end = boundaryAt(cell, recorded.end);
  if (!endElement || !start || !end) return null;
  const range = document.createRange();
  range.setStart(start[0], start[1]);
  range.setEnd(end[0], end[1]);
  return new SelectionRecord(endElement, range, recorded.endCaret);
}

/**
 * Sets line `index` back to `markup` as it was shown, and the caret to `caret`.
 * Markup drawn in another language is drawn again in the current one, as a
 * language change redraws the lines (row 0 excepted, as there).
 */
function restoreLine(index: number, markup: string, language: number, caret: CaretRecord): void {
  const cell = cellOf(index);
  if (!cell) return;
  setDrawnMarkup(cell, markup);
  if (language !== elementLanguageIndex() && index > 0) {
    removeKeywordTail(cell);
    cell.innerHTML = cell.innerHTML;
  }
  quietenKeywordTail(cell);
  settleLiteralHover(cell);
  // Markup keeps the seed of an empty line but not its click.
  const seed = cell.querySelector(':scope > div');
  if (seed) seed.replaceWith(lineView().createSeedElement(index));

  const cursor = cursorState();
  cursor.LineNo = index;
  cursor.LineDIV = cell;
  cursor.CaretOffset = caret.CaretOffset;
  cursor.LastCharOffset = caret.LastCharOffset;
  cursor.Taxeme = caret.Taxeme;
  cursor.Element = caret.element ? elementAt(cell, caret.element) : null;
  if (caret.selection) cursor.Selection = restoreSelectionRecord(cell, caret.selection);
  if (caret.anchor && caret.focus) restoreSelection(cell, caret.anchor, caret.focus);
}

function restoreBefore(step: HistoryStep<CaretRecord>): void {
  restoreLine(step.line, step.markupBefore, step.language, step.caretBefore);
}

function restoreAfter(step: HistoryStep<CaretRecord>): void {
  restoreLine(step.line, step.markupAfter, step.language, step.caretAfter);
}

/**
 * Undoes the last change, or redoes the last change undone. The cyan paint of
 * the Control that belongs to the command is taken back first: it is no change.
 */
export function performHistoryCommand(command: HistoryCommand): void {
  const history = lineHistory();
  const pending = discardPending(history);
  if (pending) restoreBefore(pending);
  if (command === 'undo') {
    const step = takeUndo(history);
    if (step) restoreBefore(step);
  } else {
    const step = takeRedo(history);
    if (step) restoreAfter(step);
  }
  refreshSTIX();
  refreshQuorette(cursorState().LineNo);
}
