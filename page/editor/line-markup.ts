// Writing a line's markup back: what has to go before a line is re-parsed, and
// typed text as markup that stays text.

/** The tail group that a split keyword ("um/zu sein") appended at the line's end, if any. */
function keywordTail(cell: Element): Element | null {
  const last = cell.lastElementChild;
  return last && last.hasAttribute('tail') ? last : null;
}

/**
 * Removes the tail group that a split keyword ("um/zu sein") appended at the
 * line's end: re-parsing the keyword appends it again.
 */
export function removeKeywordTail(cell: Element): void {
  keywordTail(cell)?.remove();
}

/** How many characters stand after the tail group: text typed at the end of the drawn line. */
export function textAfterKeywordTail(cell: Element): number {
  let count = 0;
  for (let node = keywordTail(cell)?.nextSibling; node; node = node.nextSibling) count += node.textContent?.length ?? 0;
  return count;
}

/**
 * Puts the tail group, which a re-parse appends at the very end, back before the
 * last `after` characters of the text that ends the line: the text typed after
 * the drawn tail stays after it. Only that text is passed; an element ends the run.
 */
export function placeKeywordTail(cell: Element, after: number): void {
  const tail = keywordTail(cell);
  if (!tail || after <= 0) return;
  let remaining = after;
  let runStart: Node | null = null;
  for (let node = tail.previousSibling; node instanceof Text; node = node.previousSibling) {
    if (node.length >= remaining) {
      const at = node.length - remaining;
      cell.insertBefore(tail, at === 0 ? node : node.splitText(at));
      return;
    }
    remaining -= node.length;
    runStart = node;
  }
  if (runStart) cell.insertBefore(tail, runStart);
}

const MarkupEscapes: Readonly<Record<string, string>> = {
  '&': '&amp;',
  '<': '&lt;',
  '>': '&gt;',
  '"': '&quot;',
  "'": '&#39;',
};

/** `text` as markup that parses back to the same text: a typed "<" never opens a tag. */
export function escapeMarkupText(text: string): string {
  return text.replace(/[&<>"']/g, (c) => MarkupEscapes[c] ?? c);
}
