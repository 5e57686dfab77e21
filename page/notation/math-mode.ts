// Math mode: a line whose x- marker carries d "M" sets its names (italic) and
// literals in the math serif. Inside an integral group (o "∫"), an element with
// r "L…" or "U…" takes the lower or upper limit placement that the integral
// sign (the group's first element) publishes as a style list.
import { notationConstants } from './constants';
import { nearestLineDiv } from './line-div';

export function applyMathMode(element: HTMLElement, isName: boolean): void {
  const line = nearestLineDiv(element);
  if (line === null || line.firstElementChild?.getAttribute('d') !== 'M') return;
  element.style.fontFamily = notationConstants().MathSerifFont;
  if (isName) element.style.fontStyle = 'italic';

  const role = element.getAttribute('r');
  const group = element.parentElement;
  if (role === null || group === null || group.getAttribute('o') !== '∫') return;
  const sign = group.firstElementChild;
  const limit = role.startsWith('L') ? 'LowerLimit' : role.startsWith('U') ? 'UpperLimit' : null;
  if (sign === null || limit === null) return;
  // The sign writes its limits when it attaches; wait for its definition, which
  // also lets the sign's own attach work finish first.
  customElements
    .whenDefined(sign.localName)
    .then(() => {
      const list = sign.getAttribute(limit);
      if (list !== null) applyStyleList(element.style, list);
    })
    .catch(() => {});
}

/** Applies "name:value*name:value" pairs as inline style properties. */
export function applyStyleList(style: CSSStyleDeclaration, list: string): void {
  for (const pair of list.split('*')) {
    const colon = pair.indexOf(':');
    if (colon > 0) style.setProperty(pair.slice(0, colon).trim(), pair.slice(colon + 1).trim());
  }
}
