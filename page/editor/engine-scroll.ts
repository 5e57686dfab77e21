// The window's document never scrolls, nor does BASE inside it: the lines
// scroll by BASE's top alone. An engine still scrolls both to bring the caret
// into view (a key that moves it to a line below the window, say); the scroll
// is put back at once and the lines move by as much instead, so the caret
// stays where the engine showed it and every row keeps its recorded top.
import { listenOn } from '../page-lifetime';
import { lineView } from './line-view';
import { topMovedUpBy } from './scroll-steps';

/**
 * Registers the capturing scroll listener that keeps the document and BASE
 * still. Both are read at the first scroll event: moving the lines changes how
 * far the document can scroll, so a second read would lose the document's part.
 */
export function listenEngineScroll(): void {
  listenOn(
    document,
    'scroll',
    (event) => {
      const view = lineView();
      const base = view.Base;
      if (event.target !== document && event.target !== base) return;
      // A long line scrolls BASE sideways to show its caret: that stays, as there is no other way to see it.
      const scrolled = window.scrollY + base.scrollTop;
      if (window.scrollX === 0 && scrolled === 0) return;
      window.scrollTo(0, 0);
      base.scrollTop = 0;
      if (scrolled !== 0) view.setBaseTop(topMovedUpBy(view.baseTop, scrolled, window.innerHeight));
    },
    true,
  );
}
