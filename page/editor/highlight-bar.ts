// The highlight bar: a background behind the text cell under the pointer, in the
// theme's current bar colour. At most one text cell carries it: the bar keeps
// that cell itself, so it never asks the line view or an id where it stands.
import { whenDisposed } from '../page-lifetime';
import { cursorState } from './cursor-state';

/** The bar's colour as the root holds it now (it follows the day/night mode). */
function barColour(): string {
  return getComputedStyle(document.documentElement).getPropertyValue('--dnHIGHLIGHTBARBackground').trim();
}

/** The text cell that carries the bar now; after a chapter load it may be one the lines no longer hold. */
let barCell: HTMLElement | null = null;

/** Moves the highlight bar to `textCell`, the text cell of row `rowIndex`. */
export function highlightCurrentLineOnMouseover(rowIndex: number, textCell: HTMLElement): void {
  const cursor = cursorState();
  cursor.hthLine = rowIndex;
  if (barCell) barCell.style.background = 'transparent';
  // The first cell a page's bar takes: disposing that page lets the cell go.
  else whenDisposed(() => (barCell = null));
  textCell.style.background = barColour();
  barCell = textCell;
  cursor.YOffset = rowIndex;
}
