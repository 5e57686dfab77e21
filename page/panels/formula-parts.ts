// While a word class is highlighted, the formula parts (`f-`) inside its elements
// give up their own colour so that they show the highlight: each becomes an `fx-`
// (a tag with no behaviour) whose colour declaration is renamed "colorx", and
// back again afterwards. Only those elements change: the text and every other
// node stay exactly as they were.
import { Tag } from '../notation/tag-names';

const PLAIN_FORMULA_PART = 'fx-';
const COLOUR_DECLARATION = /(^|;)(\s*)color(\s*:)/gi;
const RENAMED_COLOUR_DECLARATION = /(^|;)(\s*)colorx(\s*:)/gi;

/** A copy of `element` under another tag: same attributes (style rewritten by `restyle`), same children. */
function retag(element: Element, tag: string, restyle: (style: string) => string): Element {
  const copy = document.createElement(tag);
  for (const { name, value } of [...element.attributes]) {
    copy.setAttribute(name, name === 'style' ? restyle(value) : value);
  }
  copy.append(...element.childNodes);
  element.replaceWith(copy);
  return copy;
}

/** True when `element` holds a formula part that still shows its own colour. */
export function holdsFormulaPart(element: Element): boolean {
  return element.getElementsByTagName(Tag.FormattedText).length > 0;
}

export function holdsPlainFormulaPart(element: Element): boolean {
  return element.getElementsByTagName(PLAIN_FORMULA_PART).length > 0;
}

/** The formula parts inside `element` lose their own colour. */
export function plainFormulaParts(element: Element): void {
  for (const part of [...element.getElementsByTagName(Tag.FormattedText)]) {
    retag(part, PLAIN_FORMULA_PART, (style) => style.replace(COLOUR_DECLARATION, '$1$2colorx$3'));
  }
}

/** The formula parts inside `element` take their own colour again (they attach anew as `f-`). */
export function restoreFormulaParts(element: Element): void {
  for (const part of [...element.getElementsByTagName(PLAIN_FORMULA_PART)]) {
    retag(part, Tag.FormattedText, (style) => style.replace(RENAMED_COLOUR_DECLARATION, '$1$2color$3'));
  }
}
