// The editing engine. KEYBOARD and WE become the pending operation in
// OperationState, then STIX performs it on the current line and CursorState.
//
// The current line is always the live row of LineNo: CursorState.Element may
// name an element that a chapter load or a language redraw has since replaced,
// and such an element is treated as unset, never changed.
import { listen, raise, type KeyboardDetail, type WheelDetail } from '../bus';
import { changeMasterFontSize } from '../master-font-size';
import { refreshQuorette, refreshSTIX } from './refresh-port';
import { captureCaretOffset, measureCaretOffset, moveCaret, placeCaret } from './caret';
import { cursorState } from './cursor-state';
import type { ChangeKind } from './edit-history';
import { applyKeyboard, applyWheel } from './key-to-operation';
import { noteOperation } from './line-history';
import { escapeMarkupText, placeKeywordTail, removeKeywordTail, textAfterKeywordTail } from './line-markup';
import { lineView } from './line-view';
import { NO_OPERATOR, operationState, type OperationStateRecord } from './operation-state';
import { pageDownTop, pageUpTop, wheelScrollTop } from './scroll-steps';
import { performHistoryCommand, recordEdit } from './undo-redo';
import { walkWordLeft, walkWordRight } from './word-walk';
import { hasTag, Tag } from '../notation/tag-names';
import { refitScriptPair } from '../notation/token-group';

/** The colour of the current element while Control is held after a tap. */
const WORD_MODE_COLOUR = '#00ffff';

/** The text cell of row LineNo, or null when no such row is loaded. */
function currentLine(): HTMLElement | null {
  return lineView().Line[cursorState().LineNo]?.TextDIV ?? null;
}

/** CursorState.Element when it stands in the current line; a replaced element counts as unset. */
function currentElement(): Element | null {
  const element = cursorState().Element;
  const line = currentLine();
  return element && line && line.contains(element) ? element : null;
}

/** The selection's focus node when it lies in the current line: the edits change nothing elsewhere. */
function focusInLine(): Node | null {
  const node = window.getSelection()?.focusNode;
  const line = currentLine();
  return node && line && line.contains(node) ? node : null;
}

function takeFocus(element: Element): void {
  if (element instanceof HTMLElement) element.focus({ preventScroll: true });
}

function setColour(element: Element, colour: string): void {
  if (element instanceof HTMLElement || element instanceof SVGElement || element instanceof MathMLElement) {
    element.style.color = colour;
  }
}

/**
 * The text the caret types into, and where in it. A caret in a text node types
 * there. A caret between elements (the start of a line, where the arrows and
 * Backspace leave it) types at the start of the first text that follows it in the
 * line, past the line-start marker's drawing; no element is ever flattened into
 * text. Null when no text follows.
 */
function typingPlace(line: HTMLElement | null): { node: Text; at: number; between: boolean } | null {
  const focus = focusInLine();
  if (!line || !focus) return null;
  if (focus instanceof Text) return { node: focus, at: measureCaretOffset(focus), between: false };
  const selection = window.getSelection();
  if (!selection) return null;
  const caret = document.createRange();
  caret.setStart(focus, selection.focusOffset);
  const texts = document.createTreeWalker(line, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT, {
    acceptNode: (node) =>
      node instanceof Element && hasTag(node, Tag.LineMarker)
        ? NodeFilter.FILTER_REJECT
        : node instanceof Text
          ? NodeFilter.FILTER_ACCEPT
          : NodeFilter.FILTER_SKIP,
  });
  for (let node = texts.nextNode(); node; node = texts.nextNode()) {
    if (caret.comparePoint(node, 0) >= 0) return { node: node as Text, at: 0, between: true };
  }
  return null;
}

/**
 * Inserts `text` at the caret (typingPlace) and leaves the caret right after it,
 * where the dispatcher's moveCaret(1) also puts it. (Left at the node's start, a
 * caret whose CaretOffset had run past the end of the text, as a space at the end
 * of a line makes it, would stay there, and the next letters would be typed
 * backwards at the node's start.) A caret that stood between elements first moves
 * into the text, and CaretOffset takes the count of where it now stands, so that
 * the monitor counts the typed character where it is.
 */
export function insertAtCaret(text: string): void {
  const line = currentLine();
  const place = typingPlace(line);
  if (!line || !place) return;
  const { node, at } = place;
  if (place.between) {
    window.getSelection()?.collapse(node, at);
    cursorState().CaretOffset = measureCaretOffset(line);
  }
  node.data = node.data.slice(0, at) + text + node.data.slice(at);
  window.getSelection()?.collapse(node, at + text.length);
  cursorState().LastCharOffset += 1;
  refitTokenPadding();
}

/** Recomputes the padding a token group with a script pair reserves for the wider script. */
export function refitTokenPadding(): void {
  const group = currentElement()?.parentElement;
  if (group) refitScriptPair(group);
}

/** Makes row `index` current, keeping the caret offset where the new line allows. */
export function gotoLine(index: number): void {
  const cell = lineView().Line[index]?.TextDIV;
  if (!cell) return;
  const cursor = cursorState();
  cursor.LineNo = index;
  cell.focus({ preventScroll: true });
  placeCaret(cursor.CaretOffset, false);
  cursor.Element = cell;
  cursor.LastCharOffset = cell.innerText.length;
  cursor.CaretOffset = captureCaretOffset(cell);
  refreshQuorette(cursor.LineNo);
}

/**
 * Appends typed text to the end of a line's markup, as text. Where a split
 * keyword draws its tail at the line's end, the caret at the end stands after the
 * tail, so the text typed there stays after it when the re-parse draws it again.
 */
function appendToLine(line: HTMLElement, text: string): void {
  const typedAfterTail = textAfterKeywordTail(line) + text.length;
  removeKeywordTail(line);
  line.innerHTML = line.innerHTML + escapeMarkupText(text);
  placeKeywordTail(line, typedAfterTail);
}

/** What a performed operation asks for afterwards: the monitor refresh, or nothing at all. */
type Outcome = 'refresh' | 'silent';

function enterSymbol(operation: OperationStateRecord, line: HTMLElement | null): Outcome {
  // At start the pending entry names no character: an unknown key that repeats it types nothing.
  if (!line || operation.Operator === NO_OPERATOR) return 'refresh';
  // An empty line is a marker and a seed: nothing is typed there.
  if (line.children[1]?.tagName === 'DIV') return 'silent';
  const cursor = cursorState();
  if (line.innerHTML === '') {
    // nothing to type into
  } else if (cursor.CaretOffset === cursor.LastCharOffset) {
    cursor.LastCharOffset += 1;
    appendToLine(line, operation.Operator);
    cursor.Taxeme += operation.Operator;
  } else {
    insertAtCaret(operation.Operator);
  }
  moveCaret(1);
  return 'refresh';
}

function enterSpace(line: HTMLElement | null): void {
  if (!line) return;
  // A blank is text only inside a text literal; elsewhere the space only moves the caret.
  if (hasTag(currentElement(), Tag.TextLiteral)) insertAtCaret(' ');
  cursorState().Taxeme = '';
  moveCaret(1);
}

/**
 * Removes the character before (`before`) or at the caret from the focus node's
 * text. At the node's start Backspace removes nothing and the caret still moves
 * left; a caret between elements (an element focus node) removes nothing either.
 */
function deleteCharacter(line: HTMLElement | null, before: boolean): void {
  const focus = focusInLine();
  if (!line || !focus) return;
  if (focus instanceof Text) {
    const at = measureCaretOffset(focus) - (before ? 1 : 0);
    if (at >= 0 && at < focus.length) focus.deleteData(at, 1);
  }
  const cursor = cursorState();
  cursor.LastCharOffset = line.innerText.length;
  if (before) {
    moveCaret(-1);
    placeCaret(cursor.CaretOffset, false);
  } else {
    moveCaret(0);
  }
  refitTokenPadding();
}

function moveWordLeft(line: HTMLElement | null): Outcome {
  const element = currentElement();
  if (!line || !element) return 'refresh';
  if (captureCaretOffset(line) < 2) return 'silent';
  const target = walkWordLeft(element, line);
  if (!target) return 'refresh';
  cursorState().Element = target;
  takeFocus(target);
  // One character after the target's start.
  moveCaret(-(captureCaretOffset(target) - 1));
  return 'refresh';
}

function moveWordRight(line: HTMLElement | null): Outcome {
  const element = currentElement();
  if (!line || !element) return 'refresh';
  const cursor = cursorState();
  const rest = element.innerHTML.length - captureCaretOffset(element);
  if (rest + captureCaretOffset(line) === cursor.LastCharOffset) return 'silent';
  const segmentExit = window.getSelection()?.focusNode?.parentElement?.nextElementSibling ?? null;
  const walk = walkWordRight(element, line, rest, segmentExit);
  if (!walk) return 'refresh';
  cursor.Element = walk.target;
  takeFocus(walk.target);
  moveCaret(captureCaretOffset(walk.target) + walk.extra + 1);
  return 'refresh';
}

function perform(operation: OperationStateRecord): Outcome {
  const cursor = cursorState();
  const line = currentLine();
  switch (operation.Operation) {
    case 'symbolentry':
      if (operation.OperatorCategory !== 'space') return enterSymbol(operation, line);
      enterSpace(line);
      break;
    case 'charbackdeleting':
      deleteCharacter(line, true);
      break;
    case 'chardeleting':
      deleteCharacter(line, false);
      break;
    case 'chararrowleft':
      if (line && cursor.CaretOffset > 0) moveCaret(-1);
      break;
    case 'chararrowright':
      if (line && cursor.CaretOffset < cursor.LastCharOffset) moveCaret(1);
      break;
    case 'textarrowup':
      if (cursor.LineNo > 0) gotoLine(cursor.LineNo - 1);
      break;
    case 'textarrowdown':
      if (cursor.LineNo < cursor.nthLine - 1) gotoLine(cursor.LineNo + 1);
      break;
    case 'wheelscroll': {
      const top = wheelScrollTop(lineView().baseTop, Number(operation.AnyValue));
      if (top !== null) lineView().setBaseTop(top);
      break;
    }
    case 'pageup':
      lineView().setBaseTop(pageUpTop(lineView().baseTop));
      break;
    case 'pagedown':
      lineView().setBaseTop(pageDownTop(lineView().baseTop));
      break;
    case 'wordarrowleft':
      return moveWordLeft(line);
    case 'wordarrowright':
      return moveWordRight(line);
    case 'changefontsizes':
      changeMasterFontSize(operation.Operator === '-' ? '-' : '+');
      break;
    // ".repositioning" and ".directselection" are states of a click: nothing to perform.
  }
  return 'refresh';
}

/** What the pending operation may change in the current line, for the undo history; null: nothing. */
function changeKindOf(operation: OperationStateRecord): ChangeKind | null {
  if (operation.Operand === 'word' && currentElement()) return 'paint';
  if (operation.OperatorCategory === '') return null;
  if (operation.Operation === 'symbolentry') return 'typing';
  if (operation.Operation === 'charbackdeleting' || operation.Operation === 'chardeleting') return 'deletion';
  return null;
}

function performPending(operation: OperationStateRecord): void {
  const element = currentElement();
  if (operation.Operand === 'word' && element) setColour(element, WORD_MODE_COLOUR);
  if (operation.OperatorCategory === '') {
    refreshSTIX();
    return;
  }
  if (perform(operation) === 'refresh') refreshSTIX();
}

/** The STIX listener: performs the pending operation, then the monitor shows the new state. */
export function dispatchOperation(): void {
  const operation = operationState();
  noteOperation(operation.Operation);
  const kind = changeKindOf(operation);
  if (kind === null) performPending(operation);
  // Control's own press paints too: that paint waits to see whether an undo or redo follows.
  else recordEdit(cursorState().LineNo, kind, () => performPending(operation), operation.Operation === 'operanding');
}

/** The KEYBOARD listener. Undo and redo are done at once: their Control paints nothing. */
export function mapKeyboardToOperation(detail: KeyboardDetail): void {
  applyKeyboard(operationState(), detail);
  if (detail.Category === 'history') performHistoryCommand(detail.Value === 'redo' ? 'redo' : 'undo');
  else raise('STIX', { Dummy: '' });
}

/** The WE listener. */
export function mapWheelToOperation(detail: WheelDetail): void {
  applyWheel(operationState(), detail.Arg1);
  raise('STIX', { Dummy: '' });
}

/** The WE listener, then the KEYBOARD listener. */
export function listenWheelAndKeyboard(): void {
  listen('WE', mapWheelToOperation);
  listen('KEYBOARD', mapKeyboardToOperation);
}

/** The STIX listener. */
export function listenDispatchOperation(): void {
  listen('STIX', dispatchOperation);
}
