// A language change redraws a line in place: each keyword that draws a table
// word looks its word up again, every other node is kept. A German tail
// ("zu sein") is drawn again into the tail group where it stands, so text typed
// after the tail stays after it.
import { isLanguageDrawn, LanguageDrawnTags } from './keyword-elements';

const LanguageDrawnSelector = LanguageDrawnTags.join(',');

/** The tail group that split keywords append at the line's end, if any. */
function tailGroup(line: Element): Element | null {
  const last = line.lastElementChild;
  return last && last.hasAttribute('tail') ? last : null;
}

/** Redraws the words of `line` (a line's text cell) in the current language. */
export function redrawLineWords(line: HTMLElement): void {
  // The tails are drawn again as their keywords redraw; they join this group.
  const tails = tailGroup(line);
  if (tails !== null && tails.firstChild !== null) tails.replaceChildren();
  for (const element of line.querySelectorAll(LanguageDrawnSelector)) {
    if (isLanguageDrawn(element)) element.redrawWords();
  }
  if (tails !== null && tails.firstChild === null) tails.remove();
}
