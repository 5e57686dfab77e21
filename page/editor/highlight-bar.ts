// The highlight bar: a background behind the text cell under the pointer, in the
// theme's current bar colour. At most one text cell carries it.
import { cursorState } from './cursor-state';
import { lineView } from './line-view';

/** The bar's colour as the root holds it now (it follows the day/night mode). */
function barColour(): string {
  return getComputedStyle(document.documentElement).getPropertyValue('--dnHIGHLIGHTBARBackground').trim();
}

/** The row index in a text cell's id ("T5" gives 5). */
export function rowIndexOf(textCell: Element): number {
  return parseInt(textCell.id.slice(1), 10);
}

/** Moves the highlight bar to `textCell`. */
export function highlightCurrentLineOnMouseover(textCell: HTMLElement): void {
  const cursor = cursorState();
  cursor.hthLine = rowIndexOf(textCell);
  // After a shorter chapter was loaded the bar's old row may be gone: nothing to clear then.
  const previous = lineView().Line[cursor.YOffset]?.TextDIV;
  if (previous) previous.style.background = 'transparent';
  textCell.style.background = barColour();
  cursor.YOffset = cursor.hthLine;
}
