// The cursor binding: a click on a notation element, or a mouse-up that ends a
// selection inside a literal's text segment, makes that element's line current.
import { listen, raise, type QuoretteDetail } from '../bus';
import { listenOn } from '../page-lifetime';
import { refreshQuorette, refreshSTIX } from './refresh-port';
import { ancestorByTag, captureCaretOffset, lastRange } from './caret';
import { cursorState } from './cursor-state';
import { noteCaretPlacedByPointer } from './line-history';
import type { LineRow } from './line-row';
import { lineView } from './line-view';
import { operationState } from './operation-state';
import { paletteSet } from './palettes';
import { SelectionRecord } from './selection-record';
import { hasTag, Tag } from '../notation/tag-names';

/** The row whose text cell holds `element`, or undefined outside the lines (e.g. in the markup panel). */
function rowOfElement(element: Element): LineRow | undefined {
  return lineView().rowOf(ancestorByTag(element, 'div'));
}

/** The parent element of the selection's focus node, when that is a text segment. */
function focusedSegment(): HTMLElement | null {
  const parent = window.getSelection()?.focusNode?.parentElement;
  return parent && hasTag(parent, Tag.Segment) ? parent : null;
}

/** Window mouseup: a selection ending inside a text segment is reported as "LTmouseup". */
export function raiseSegmentMouseup(): void {
  const segment = focusedSegment();
  if (segment) raise('QUORETTE', { Element: segment, Operator: 'LTmouseup' });
}

/** The text palette's share of the binding: "mouseover" / "mouseout" over a text literal. */
function paletteBranch(detail: QuoretteDetail): void {
  paletteSet().answerTextLiteral(detail);
}

export function bindCursorOnQuorette(detail: QuoretteDetail): void {
  const row = rowOfElement(detail.Element);
  if (!row) return;
  const cell = row.TextDIV;
  const cursor = cursorState();
  cursor.LineDIV = cell;
  cursor.LineNo = row.index;
  cursor.LastCharOffset = cell.innerText.length;
  cursor.Element = detail.Element;
  cursor.CaretOffset = captureCaretOffset(cell);

  if (detail.Operator === 'click' || detail.Operator === 'LTmouseup') {
    noteCaretPlacedByPointer();
    const segment = focusedSegment();
    if (segment) {
      const operation = operationState();
      const range = lastRange();
      const literal = ancestorByTag(segment, Tag.TextLiteral);
      if (range && range.toString() !== '') {
        const endCaret = literal ? captureCaretOffset(literal) : 0;
        cursor.Selection = new SelectionRecord(segment, range, endCaret);
        operation.Operator = '.click + .select';
        operation.Operation = '.directselection';
      } else {
        operation.Operator = '.click';
        operation.Operation = '.repositioning';
      }
    }
    refreshSTIX();
    refreshQuorette(cursor.LineNo);
  } else {
    paletteBranch(detail);
  }
}

/** The window's mouseup listener. */
export function listenSegmentMouseup(): void {
  listenOn(window, 'mouseup', raiseSegmentMouseup);
}

/** The QUORETTE listener. */
export function listenBindCursor(): void {
  listen('QUORETTE', bindCursorOnQuorette);
}
