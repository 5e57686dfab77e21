// LineRow: one numbered line of the line view, a number cell and an editable
// text cell standing at the same top.

/** The vertical step below a row, in em. */
export const FULL_LINE_HEIGHT = 1.5;
export const SHORT_LINE_HEIGHT = 0.75;

export class LineRow {
  NumberDIV: HTMLDivElement;
  TextDIV: HTMLDivElement;
  /** The vertical step below this row, in em. */
  LineHeight = FULL_LINE_HEIGHT;
  isFirstToken = true;

  /**
   * `id` is the line index as a string; `top` a length such as "2.7em";
   * `onHover` is told when the pointer comes over the text cell.
   */
  constructor(id: string, top: string, onHover: (textCell: HTMLDivElement) => void) {
    this.NumberDIV = this.createNumberDIV(id, top);
    this.TextDIV = this.createTextDIV(id, top, onHover);
  }

  /** The number cell: its label shows the line index plus 1. */
  createNumberDIV(id: string, top: string): HTMLDivElement {
    const cell = document.createElement('div');
    cell.id = id;
    cell.style.cssText =
      'position:absolute; display:inline-block; z-index:8; font-size:1.0rem; background:transparent;' +
      ` text-align:right; left:3.2%; width:2%; outline:0 solid transparent; top:${top};`;
    const label = document.createElement('span');
    label.className = 'sLINENUMBER';
    label.style.cssText = 'position:relative; display:inline-block; z-index:13; background:transparent; left:0; width:100%;';
    label.textContent = String(parseInt(id, 10) + 1);
    cell.append(label);
    return cell;
  }

  /** The text cell: editable, and it tells `onHover` when the pointer is over it. */
  createTextDIV(id: string, top: string, onHover: (textCell: HTMLDivElement) => void): HTMLDivElement {
    const cell = document.createElement('div');
    cell.id = 'T' + id;
    cell.style.cssText =
      'position:absolute; display:inline-block; z-index:13; font-size:1.0rem; left:6.5%; width:100%;' +
      ` outline:0 solid transparent; top:${top};`;
    cell.contentEditable = 'true';
    cell.spellcheck = false;
    cell.addEventListener('mouseover', () => onHover(cell));
    return cell;
  }

  /** The number label, whose size shrinks on a short line. */
  get numberLabel(): HTMLElement {
    return this.NumberDIV.firstElementChild as HTMLElement;
  }
}
