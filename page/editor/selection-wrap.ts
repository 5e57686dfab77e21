// Styling a selection inside a text literal: the selected characters are wrapped
// in a styled `ss-`, splitting text nodes and segments where the selection starts
// and ends. The literal's offsets are turned into node paths by markup-path.
import type { AuxDetail } from '../bus';
import { refreshQuorette } from './refresh-port';
import { ancestorByTag, captureCaretOffset } from './caret';
import { cursorState } from './cursor-state';
import { encodeMarkupPath, isPathPrefix, offsetToPath, type MarkupPosition } from './markup-path';
import { chosenStyle, type ChosenStyle } from './palette-items';
import { SelectionRecord } from './selection-record';
import { Tag } from '../notation/tag-names';

/** A node under a literal with its path of child indexes from the literal. */
export interface NodePath {
  readonly node: Node;
  readonly path: readonly number[];
}

/** The children that markup paths count: elements and text, as the markup shows them. */
function countedChildren(parent: Node): Node[] {
  return [...parent.childNodes].filter((n) => n.nodeType === Node.ELEMENT_NODE || n.nodeType === Node.TEXT_NODE);
}

/** Every element and text node under `literal`, in document order, with its path. */
export function listNodePaths(literal: Node): NodePath[] {
  const list: NodePath[] = [];
  const visit = (parent: Node, prefix: readonly number[]): void => {
    countedChildren(parent).forEach((child, index) => {
      const path = [...prefix, index];
      list.push({ node: child, path });
      visit(child, path);
    });
  };
  visit(literal, []);
  return list;
}

function samePath(a: readonly number[], b: readonly number[]): boolean {
  return a.length === b.length && isPathPrefix(a, b);
}

/** The text node at a markup position, when the position names one and its offset lies inside it. */
function textAt(nodes: readonly NodePath[], position: MarkupPosition): Text | null {
  const found = nodes.find((entry) => samePath(entry.path, position.path))?.node;
  if (!(found instanceof Text)) return null;
  return position.offset >= 0 && position.offset <= found.length ? found : null;
}

function applyStyle(element: Element, style: ChosenStyle | null): void {
  if (style) (element as HTMLElement).style.setProperty(style.property, style.value);
}

function styledPiece(style: ChosenStyle | null, text: string, keptStyle = ''): HTMLElement {
  const piece = document.createElement(Tag.StyledSegment);
  if (keptStyle) piece.style.cssText = keptStyle;
  applyStyle(piece, style);
  piece.textContent = text;
  return piece;
}

/** The node itself for a text node, otherwise its first child. */
function boundaryNode(node: Node): Node {
  return node instanceof Text ? node : (node.firstChild ?? node);
}

/**
 * Sets the document selection from (start, startOffset) to (end, endOffset),
 * each taken in the node itself when it is text and in its first child otherwise,
 * and returns the selection's first range.
 */
export function selectBetween(start: Node, startOffset: number, end: Node, endOffset: number): Range | null {
  const selection = window.getSelection();
  if (!selection) return null;
  const range = document.createRange();
  range.setStart(boundaryNode(start), startOffset);
  range.setEnd(boundaryNode(end), endOffset);
  selection.removeAllRanges();
  selection.addRange(range);
  return selection.rangeCount > 0 ? selection.getRangeAt(0) : null;
}

/** Records the styled piece as the new selection, so that a second pick restyles the same characters. */
function recordStyledPiece(literal: HTMLElement, piece: HTMLElement, from: Node, fromOffset: number): void {
  const range = selectBetween(from, fromOffset, piece, piece.textContent?.length ?? 0);
  if (!range) return;
  const cursor = cursorState();
  const caret = captureCaretOffset(literal);
  cursor.Selection = new SelectionRecord(piece, range.cloneRange(), caret);
  cursor.LineDIV = ancestorByTag(literal, 'div');
  cursor.CaretOffset = caret;
}

/** The selection inside one text node: the characters between the offsets become one styled piece. */
function wrapInOneNode(node: Text, from: number, to: number, style: ChosenStyle | null): HTMLElement {
  const text = node.data;
  const piece = styledPiece(style, text.slice(from, to));
  node.data = text.slice(0, from);
  node.after(piece);
  if (to < text.length) piece.after(document.createTextNode(text.slice(to)));
  return piece;
}

function isInsideAny(node: Node, elements: ReadonlySet<Element>, literal: Node): boolean {
  for (let parent = node.parentElement; parent && parent !== literal; parent = parent.parentElement) {
    if (elements.has(parent)) return true;
  }
  return false;
}

/**
 * The selection across several nodes, from `start` at `from` to `end` at `to`,
 * with the nodes `between` them in document order: the elements between are
 * styled, the start's tail and the end's head get styled pieces of their own.
 * Returns the node the new selection starts in and the piece it ends in.
 */
function wrapAcrossNodes(
  literal: HTMLElement,
  between: readonly NodePath[],
  start: Text,
  from: number,
  end: Text,
  to: number,
  style: ChosenStyle | null,
): [Node, HTMLElement] {
  const endParent = end.parentElement as HTMLElement;
  const keptStyle = endParent.style.cssText;
  const endAncestors = new Set<Node>();
  for (let parent = end.parentElement; parent && parent !== literal; parent = parent.parentElement) {
    endAncestors.add(parent);
  }

  // Everything strictly between the two ends is selected as a whole; the end's
  // ancestors also hold characters after the end, so they are not styled.
  const styled = new Set<Element>(
    between.map((e) => e.node).filter((n): n is Element => n instanceof Element && !endAncestors.has(n)),
  );
  // A start at the very beginning of its element styles that element, unless it also holds the end.
  const startParent = start.parentElement;
  const stylesStartParent =
    from === 0 &&
    startParent !== null &&
    startParent !== literal &&
    countedChildren(startParent)[0] === start &&
    !endAncestors.has(startParent);
  if (stylesStartParent) styled.add(startParent);
  // Selected text that no styled element covers gets a piece of its own.
  const bareTexts = between
    .map((e) => e.node)
    .filter((n): n is Text => n instanceof Text && n.length > 0 && !isInsideAny(n, styled, literal));

  for (const element of styled) applyStyle(element, style);
  for (const text of bareTexts) text.replaceWith(styledPiece(style, text.data));

  let first: Node = start;
  if (!stylesStartParent) {
    const piece = styledPiece(style, start.data.slice(from));
    start.data = start.data.slice(0, from);
    start.after(piece);
    first = piece;
  }

  // The end: its head becomes a piece before the outermost node that holds only its text.
  const head = end.data.slice(0, to);
  const tail = end.data.slice(to);
  let holder: Node = end;
  for (let parent = end.parentElement; parent && parent !== literal; parent = parent.parentElement) {
    if (parent.textContent !== end.data) break;
    holder = parent;
  }
  holder.textContent = tail;
  const last = styledPiece(style, head, keptStyle);
  holder.parentNode?.insertBefore(last, holder);
  return [first, last];
}

/**
 * The AUX listener: wraps the recorded selection in a styled piece. A record
 * whose literal is no longer in the document (the chapter or the language
 * changed since) is left alone, as is one that no longer fits its literal.
 */
export function wrapSelection(detail: AuxDetail): void {
  const cursor = cursorState();
  const record = cursor.Selection;
  if (!record || !record.EndElement.isConnected) return;
  const literal = ancestorByTag(record.EndElement, Tag.TextLiteral);
  if (!literal) return;
  const selected = record.Text.toString().length;
  const endOffset = record.EndCaret;
  const startOffset = endOffset - selected;
  if (selected === 0 || startOffset < 0) return;
  const style = chosenStyle(detail);

  // Empty and adjacent text nodes (left by earlier wraps) would not match the markup's paths.
  literal.normalize();
  const encoding = encodeMarkupPath(literal.innerHTML);
  const startAt = offsetToPath(encoding, startOffset, 1);
  const endAt = offsetToPath(encoding, endOffset, 0);
  const nodes = listNodePaths(literal);
  const start = textAt(nodes, startAt);
  const end = textAt(nodes, endAt);
  if (!start || !end) return;

  if (isPathPrefix(startAt.path, endAt.path) && start === end) {
    if (endAt.offset <= startAt.offset) return;
    const piece = wrapInOneNode(start, startAt.offset, endAt.offset, style);
    recordStyledPiece(literal, piece, piece, 0);
  } else {
    const startIndex = nodes.findIndex((e) => e.node === start);
    const endIndex = nodes.findIndex((e) => e.node === end);
    if (startIndex > endIndex) return;
    const between = nodes.slice(startIndex + 1, endIndex);
    const [first, last] = wrapAcrossNodes(literal, between, start, startAt.offset, end, endAt.offset, style);
    recordStyledPiece(literal, last, first, 0);
  }
  refreshQuorette(cursor.LineNo);
}
