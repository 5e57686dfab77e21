// LineView: the numbered lines of the current chapter in BASE, the covers that
// hide lines scrolled under the control bar, and the veil over the number column.
import { refreshQuorette, refreshSTIX } from './refresh-port';
import { globalSettings } from '../settings';
import { styledElement as styled } from '../styled-element';
import { pointRootAtMode } from '../theme-root-pointers';
import { cursorState } from './cursor-state';
import { highlightCurrentLineOnMouseover } from './highlight-bar';
import { raiseWheelEvent } from './keyboard-classifier';
import { noteCaretPlacedByPointer, startNewLineHistory } from './line-history';
import { LineRow } from './line-row';
import { operationState } from './operation-state';
import { layoutRows, markupFacts, type LineFacts, type RowLayout } from './row-layout';
import { slot } from '../slot';

/** BASE's top and left at start, in percent of the window. */
const BASE_TOP = 10;
const BASE_LEFT = -1.2;
/** A line whose text right after the marker is this is shown commented out. */
const COMMENT_MARK = '--';
/** The veil and the sensor stand this many percentage points right of BASE's left. */
const NUMBER_COLUMN_SHIFT = 3.6;

/** Whether a drawn line's text right after its start marker is the comment mark. */
function startsWithCommentMark(textCell: HTMLElement): boolean {
  return textCell.childNodes[1]?.textContent === COMMENT_MARK;
}

export class LineView {
  UpperCover: HTMLDivElement;
  Base: HTMLDivElement;
  Line: LineRow[];
  NumbersVeil: HTMLDivElement;
  NumbersSensor: HTMLDivElement;
  /** BASE's top, in percent of the window: the lines' scroll position. */
  private baseTopPercent = BASE_TOP;
  /** Each loaded row by its text cell. */
  private rowByTextCell = new Map<Node, LineRow>();

  constructor() {
    this.UpperCover = this.createUpperCover();
    this.Base = this.createBase();
    this.Line = this.createLines();
    this.NumbersVeil = this.createNumbersVeil();
    this.NumbersSensor = this.createNumbersSensor();
  }

  /** The gradient band, then the cover above it: both hide lines scrolled up under the bar. */
  createUpperCover(): HTMLDivElement {
    const band = styled('div', 'position:absolute; z-index:16; top:13.5%; left:0%; width:98%; height:3.5%;', 'sUCG');
    document.body.append(band);
    const cover = styled('div', 'position:absolute; z-index:16; top:0%; left:0%; width:98%; height:13.5%;', 'sBODY');
    document.body.append(cover);
    return cover;
  }

  /** BASE holds every row; scrolling moves its top. Its wheel turns are announced, not cancelled. */
  createBase(): HTMLDivElement {
    const base = styled(
      'div',
      `position:absolute; top:${BASE_TOP}%; left:${BASE_LEFT}%; width:98%; height:119.8%; overflow:hidden;`,
    );
    base.id = 'BASE';
    base.addEventListener('wheel', raiseWheelEvent, { passive: true });
    document.body.append(base);
    return base;
  }

  createLines(): LineRow[] {
    return [];
  }

  /** The page background over the number column; the numbers show only while it is hidden. */
  createNumbersVeil(): HTMLDivElement {
    const veil = styled(
      'div',
      `position:fixed; z-index:14; visibility:visible; opacity:1.0; top:8%; left:${this.numberColumnLeft()};` +
        ' width:2.0%; height:95%;',
      'sBODY',
    );
    veil.id = 'NumbersVeil';
    document.body.append(veil);
    return veil;
  }

  /** An invisible strip over the number column: while the pointer is on it the veil lifts. */
  createNumbersSensor(): HTMLDivElement {
    const sensor = styled(
      'div',
      'position:fixed; z-index:15; background:#f00; opacity:0.0; visibility:visible; top:8%;' +
        ` left:${this.numberColumnLeft()}; width:1.8%; height:95%;`,
    );
    sensor.addEventListener('mouseover', () => this.veilNumbers(false));
    sensor.addEventListener('mouseout', () => this.veilNumbers(true));
    document.body.append(sensor);
    return sensor;
  }

  private numberColumnLeft(): string {
    const left = BASE_LEFT + NUMBER_COLUMN_SHIFT;
    return `${Math.round(left * 100) / 100}%`;
  }

  /** Hides the line numbers behind the veil, or shows them. */
  veilNumbers(veiled: boolean): void {
    this.NumbersVeil.style.visibility = veiled ? 'visible' : 'hidden';
  }

  /** BASE's top, in percent of the window. */
  get baseTop(): number {
    return this.baseTopPercent;
  }

  /** Scrolls the lines: BASE's top goes to `top` percent of the window. */
  setBaseTop(top: number): void {
    this.baseTopPercent = top;
    this.Base.style.top = `${top}%`;
  }

  /** The loaded row whose text cell is `node`, if any. */
  rowOf(node: Node | null): LineRow | undefined {
    return node ? this.rowByTextCell.get(node) : undefined;
  }

  /** The loaded row whose text cell holds `node` (or is it), if any. */
  rowHolding(node: Node): LineRow | undefined {
    for (let current: Node | null = node; current; current = current.parentNode) {
      const row = this.rowByTextCell.get(current);
      if (row) return row;
    }
    return undefined;
  }

  /** Replaces the rows with one row per markup string; `lines` is only read. */
  loadLines(lines: readonly string[]): void {
    // Elements created from now on take the mode current at this load.
    pointRootAtMode(globalSettings().DaytimeMode);

    // The history belongs to the lines shown.
    startNewLineHistory();
    const cursor = cursorState();
    if (cursor.nthLine > 0) {
      cursor.nthLine = 0;
      this.Base.replaceChildren();
    }
    this.Line = [];
    this.rowByTextCell = new Map();

    // Each row is placed before its line is drawn: the elements measure themselves as they
    // connect, and a row moved afterwards is laid out again. Where a row stands does not depend
    // on whether its line is commented out, which shows only once it is drawn.
    const told = lines.map((markup) => ({ ...markupFacts(markup), commented: false }));
    const placed = layoutRows(told);
    const facts = lines.map((markup, r): LineFacts => {
      const row = this.appendRow(r);
      const at = placed[r];
      if (at) row.placeAt(at.top, at.lineHeight);
      row.TextDIV.innerHTML = markup;
      cursor.nthLine += 1;
      return { ...(told[r] as LineFacts), commented: startsWithCommentMark(row.TextDIV) };
    });
    layoutRows(facts).forEach((layout, r) => {
      const row = this.Line[r];
      if (row) this.drawRowLayout(row, layout);
    });
  }

  /** Row `index`, empty, appended to BASE; it takes the highlight bar when the pointer comes over it. */
  private appendRow(index: number): LineRow {
    const row = new LineRow(index, (cell) => highlightCurrentLineOnMouseover(index, cell));
    this.Line[index] = row;
    this.rowByTextCell.set(row.TextDIV, row);
    this.Base.append(row.NumberDIV, row.TextDIV);
    return row;
  }

  /** Gives a placed and drawn row its number size, its seed or its commented-out look. */
  private drawRowLayout(row: LineRow, layout: RowLayout): void {
    if (layout.smallNumber) row.numberLabel.style.fontSize = '0.5em';
    const cell = row.TextDIV;
    if (layout.seed) cell.append(this.createSeedElement(row.index));
    if (layout.dimmed) {
      // The mark moves from the text into the start marker, drawn in red.
      const text = cell.childNodes[1];
      if (text) text.textContent = '';
      cell.style.opacity = '0.5';
      const mark = styled('span', 'position:absolute; left:0; color:#f00');
      mark.textContent = COMMENT_MARK;
      cell.firstElementChild?.append(mark);
    }
  }

  /** A seed: an almost invisible placeholder that makes an empty line clickable. */
  createSeedElement(index: number): HTMLDivElement {
    const seed = styled('div', 'background:transparent; font-size:0.1em');
    seed.innerHTML = '&nbsp;';
    seed.addEventListener('click', () => this.addClicker(index));
    return seed;
  }

  /** A seed's click: line `index` becomes current, with the caret at its start. */
  addClicker(index: number): void {
    noteCaretPlacedByPointer();
    const cursor = cursorState();
    cursor.LineNo = index;
    cursor.Element = null;
    cursor.LastCharOffset = 1;
    cursor.CaretOffset = 1;
    const operation = operationState();
    operation.Operator = '.click';
    operation.Operation = '.repositioning';
    refreshSTIX();
    refreshQuorette(cursor.LineNo);
  }
}

const view = slot<LineView>('LineView');

export function createLineView(): LineView {
  return view.set(new LineView());
}

export const lineView: () => LineView = view;

/** The markup of line `index` as shown, or undefined without such a line. */
export function shownLineMarkup(index: number): string | undefined {
  return lineView().Line[index]?.TextDIV.innerHTML;
}
