// @ts-check
// Where a click puts the caret in a line's text: read in the page, clicked from the test.

/**
 * Runs in the page: the point that puts the caret before character `offset` of the element's text (after it at the end).
 * @param {string} selector
 * @param {number} offset
 */
export function caretPoint(selector, offset) {
  const text = /** @type {Text} */ (document.createTreeWalker(document.querySelector(selector), NodeFilter.SHOW_TEXT).nextNode());
  const range = document.createRange();
  const end = offset >= text.length;
  range.setStart(text, end ? offset - 1 : offset);
  range.setEnd(text, end ? offset : offset + 1);
  const box = range.getBoundingClientRect();
  return { x: end ? box.right - 1 : box.left + 1, y: box.top + box.height / 2 };
}

/**
 * Clicks so that the caret stands before character `offset` of the element's text.
 * @param {import('./app.mjs').App} app
 * @param {string} selector
 * @param {number} offset
 */
export async function clickCaret(app, selector, offset) {
  const p = await app.eval(caretPoint, selector, offset);
  await app.clickPoint(p.x, p.y);
}
