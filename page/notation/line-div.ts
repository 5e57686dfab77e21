// A line's text cell is the nearest DIV above any notation element.

export function nearestLineDiv(element: Element): HTMLElement | null {
  for (let node = element.parentElement; node !== null; node = node.parentElement) {
    if (node.tagName === 'DIV') return node;
  }
  return null;
}
