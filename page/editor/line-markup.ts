// Writing a line's markup back: what has to go before a line is re-parsed, and
// typed text as markup that stays text.

/**
 * Removes the tail group that a split keyword ("um/zu sein") appended at the
 * line's end: re-parsing the keyword appends it again.
 */
export function removeKeywordTail(cell: Element): void {
  const last = cell.lastElementChild;
  if (last && last.hasAttribute('tail')) last.remove();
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
