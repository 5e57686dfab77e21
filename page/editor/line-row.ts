// LineRow: one numbered line of the line view, a number cell and an editable
// text cell standing at the same top.
import { FULL_LINE_HEIGHT } from './row-layout';

export class LineRow {
  NumberDIV: HTMLDivElement;
  TextDIV: HTMLDivElement;
  /** The number cell's label, which shrinks on a short line. */
  readonly numberLabel: HTMLSpanElement;
  /** The row's place in the lines, from 0. */
  readonly index: number;
  /** The row's top in BASE, in em, once placed. */
  top = 0;
  /** The vertical step below this row, in em. */
  LineHeight = FULL_LINE_HEIGHT;
  isFirstToken = true;

  /** Row `index`, not yet placed; `onHover` is told when the pointer comes over the text cell. */
  constructor(index: number, onHover: (textCell: HTMLDivElement) => void) {
    this.index = index;
    this.numberLabel = this.createNumberLabel();
    this.NumberDIV = this.createNumberDIV();
    this.TextDIV = this.createTextDIV(onHover);
  }

  /** The label shows the line index plus 1. */
  private createNumberLabel(): HTMLSpanElement {
    const label = document.createElement('span');
    label.className = 'sLINENUMBER';
    label.style.cssText = 'position:relative; display:inline-block; z-index:13; background:transparent; left:0; width:100%;';
    label.textContent = String(this.index + 1);
    return label;
  }

  /** The number cell, holding the label. Its id, the index, is for automation: the page never reads it. */
  createNumberDIV(): HTMLDivElement {
    const cell = document.createElement('div');
    cell.id = String(this.index);
    cell.style.cssText =
      'position:absolute; display:inline-block; z-index:8; font-size:1.0rem; background:transparent;' +
      ' text-align:right; left:3.2%; width:2%; outline:0 solid transparent;';
    cell.append(this.numberLabel);
    return cell;
  }

  /** The text cell: editable, and it tells `onHover` when the pointer is over it. Its id is "T" and the index. */
  createTextDIV(onHover: (textCell: HTMLDivElement) => void): HTMLDivElement {
    const cell = document.createElement('div');
    cell.id = `T${this.index}`;
    cell.style.cssText =
      'position:absolute; display:inline-block; z-index:13; font-size:1.0rem; left:6.5%; width:100%;' +
      ' outline:0 solid transparent;';
    cell.contentEditable = 'true';
    cell.spellcheck = false;
    cell.addEventListener('mouseover', () => onHover(cell));
    return cell;
  }

  /** Stands the row at `top` em in BASE, with `lineHeight` em below it. */
  placeAt(top: number, lineHeight: number): void {
    this.top = top;
    this.LineHeight = lineHeight;
    this.NumberDIV.style.top = `${top}em`;
    this.TextDIV.style.top = `${top}em`;
  }
}
