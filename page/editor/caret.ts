// Caret offsets: positions counted in characters from the start of an element's
// content to the end of the document selection. Every text node counts, rendered
// or not, so an offset can differ from the rendered length of a line.
import { hasTag } from '../notation/tag-names';
import { refreshQuorette } from './refresh-port';
import { cursorState } from './cursor-state';
import { lineView } from './line-view';

/** The selection's first range as of the last captureCaretOffset; empty at start. */
let recordedRange: Range | null = null;

/** LastRange: what the last captureCaretOffset saw as the selection's first range. */
export function lastRange(): Range | null {
  return recordedRange;
}

function firstRange(): Range | null {
  const selection = window.getSelection();
  return selection && selection.rangeCount > 0 ? selection.getRangeAt(0) : null;
}

function offsetWithin(node: Node, range: Range): number {
  const span = range.cloneRange();
  span.selectNodeContents(node);
  // An end before the node collapses the span to nothing; one after it counts on past the node.
  span.setEnd(range.endContainer, range.endOffset);
  return span.toString().length;
}

/** The caret offset relative to `node`, or 0 when the document has no selection range. */
export function measureCaretOffset(node: Node): number {
  const range = firstRange();
  return range ? offsetWithin(node, range) : 0;
}

/** As measureCaretOffset, and remembers the selection's range as LastRange. */
export function captureCaretOffset(element: Node): number {
  const range = firstRange();
  if (!range) return 0;
  // A copy: later selection changes must not rewrite what was recorded.
  recordedRange = range.cloneRange();
  return offsetWithin(element, range);
}

/** The element that holds the focus, if any; the body holding it means nobody does. */
function focusedElement(): Element | null {
  const active = document.activeElement;
  return active && active !== document.body && active !== document.documentElement ? active : null;
}

/**
 * Moves one boundary of the selection to the character at `offset`, counted through
 * the text nodes of the focused element (`atEnd` false moves the start). An offset
 * beyond the text moves nothing.
 */
export function placeCaret(offset: number, atEnd: boolean): void {
  const selection = window.getSelection();
  const focused = focusedElement();
  if (!selection || selection.rangeCount !== 1 || !focused) return;
  const range = selection.getRangeAt(0);
  const put = (node: Node, at: number): void => (atEnd ? range.setEnd(node, at) : range.setStart(node, at));
  if (offset <= 0) {
    put(focused, 0);
    return;
  }
  const walker = document.createTreeWalker(focused, NodeFilter.SHOW_TEXT);
  let remaining = offset;
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const length = (node as Text).length;
    if (length >= remaining) {
      put(node, remaining);
      return;
    }
    remaining -= length;
  }
}

/** Moves the caret by `delta` characters and shows the current line's markup. */
export function moveCaret(delta: number): void {
  const cursor = cursorState();
  cursor.CaretOffset += delta;
  placeCaret(cursor.CaretOffset, delta < 0);
  refreshQuorette(cursor.LineNo);
}

/** The nearest HTML ancestor (from the parent up) named `tag`, e.g. "div" or "l-t". */
export function ancestorByTag(element: Node, tag: string): HTMLElement | null {
  for (let node = element.parentElement; node; node = node.parentElement) {
    if (hasTag(node, tag)) return node as HTMLElement;
  }
  return null;
}

/** Asks the first child of row `rowIndex`'s text cell to take focus; a start marker declines. */
export function focusLineStart(rowIndex: number): void {
  const first = lineView().Line[rowIndex]?.TextDIV.firstChild;
  if (first instanceof HTMLElement) first.focus();
}
