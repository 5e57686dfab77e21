// The line view's answer to MI: the highlight bar follows the day/night mode, and
// a language change redraws the keywords of the lines in place.
import { listen, type MIDetail } from '../bus';
import { redrawLineWords } from '../notation/language-redraw';
import { refreshQuorette, refreshSTIX } from './refresh-port';
import { cursorState } from './cursor-state';
import { highlightCurrentLineOnMouseover } from './highlight-bar';
import { lineView } from './line-view';

export function refreshLinesOnMI(detail: MIDetail): void {
  const cursor = cursorState();
  if (detail.Category === 'DAYNIGHTchanged!') {
    // The bar's row may be gone after a shorter chapter was loaded.
    const cell = lineView().Line[cursor.hthLine]?.TextDIV;
    if (cell) highlightCurrentLineOnMouseover(cursor.hthLine, cell);
  } else if (detail.Category === 'LANGUAGEchanged!') {
    // Row 0 is left as it is. Every other node, the caret's and the seeds, is kept.
    const rows = lineView().Line;
    for (let r = 1; r < rows.length; r += 1) {
      const cell = rows[r]?.TextDIV;
      if (cell) redrawLineWords(cell);
    }
  }
  // The new index alone redraws nothing: the panels follow the announcement after it, which redraws.
  if (detail.Category === 'LANGUAGEchangedCUSTOMELEMENTS!') return;
  refreshSTIX();
  refreshQuorette(cursor.LineNo);
}

/** MI listener 5. */
export function listenRefreshLinesOnMI(): void {
  listen('MI', refreshLinesOnMI);
}
