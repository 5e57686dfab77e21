// The line view's answer to MI: the highlight bar follows the day/night mode, and
// a language change redraws the lines so every keyword is looked up again.
import { listen, type MIDetail } from '../bus';
import { refreshQuorette, refreshSTIX } from '../panels/panel-refresh';
import { cursorState } from './cursor-state';
import { highlightCurrentLineOnMouseover } from './highlight-bar';
import { lineView } from './line-view';
import { removeKeywordTail } from './line-markup';

/** Re-parses a text cell from its own markup, so its elements attach afresh. */
function redrawLine(index: number): void {
  const view = lineView();
  const cell = view.Line[index]?.TextDIV;
  if (!cell) return;
  removeKeywordTail(cell);
  cell.innerHTML = cell.innerHTML;
  // Re-parsing keeps the seed's markup but not its click: give the line a live seed again.
  const seed = cell.querySelector(':scope > div');
  if (seed) seed.replaceWith(view.createSeedElement(index));
}

export function refreshLinesOnMI(detail: MIDetail): void {
  const cursor = cursorState();
  if (detail.Category === 'DAYNIGHTchanged!') {
    // The bar's row may be gone after a shorter chapter was loaded.
    const cell = lineView().Line[cursor.hthLine]?.TextDIV;
    if (cell) highlightCurrentLineOnMouseover(cell);
  } else if (detail.Category === 'LANGUAGEchanged!') {
    // Row 0 is left as it is.
    for (let r = 1; r < lineView().Line.length; r += 1) redrawLine(r);
  }
  refreshSTIX();
  refreshQuorette(cursor.LineNo);
}

/** MI listener 5. */
export function listenRefreshLinesOnMI(): void {
  listen('MI', refreshLinesOnMI);
}
