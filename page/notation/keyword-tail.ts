// The tail rule: a German phrase such as "um/zu sein" keeps its head in place and
// sends its tail to the end of the line, inside a t- group marked "tail" that the
// line view removes before it redraws the line.
import { NotationElement } from './kinds';
import { nearestLineDiv } from './line-div';
import { Tag } from './tag-names';

/**
 * Splits a cell at its slash and appends the tail to the keyword's line.
 * Returns the text to draw in place: the cell itself when it has no slash, and
 * null when the keyword stands in no line (it is then left unchanged).
 */
export function splitKeywordTail(cell: string, keyword: HTMLElement): string | null {
  const slash = cell.indexOf('/');
  if (slash < 0) return cell;
  const line = nearestLineDiv(keyword);
  if (line === null) return null;

  // A drawing of the keyword, not a keyword: it must not look itself up, split
  // again or report clicks.
  const copy = document.createElement(keyword.localName);
  if (copy instanceof NotationElement) copy.markPresentationOnly();
  copy.style.cssText = keyword.style.cssText;
  copy.className = 'sKW';
  copy.style.paddingLeft = '0.02em';
  copy.textContent = cell.slice(slash + 1);

  // A second split phrase in the same line joins the tail group already at its
  // end: the line view removes only the last child before a redraw, so a second
  // group would survive it and be redrawn as a stray keyword.
  const last = line.lastElementChild;
  if (last !== null && last.hasAttribute('tail')) {
    last.append(copy);
  } else {
    const group = document.createElement(Tag.TokenGroup);
    group.setAttribute('tail', '1');
    group.append(copy);
    line.append(group);
  }
  return cell.slice(0, slash);
}
