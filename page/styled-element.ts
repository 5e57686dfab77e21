// Page elements are styled inline from fixed strings.

/** A new element of `tag` with the inline style `css` and, if given, the class `className`. */
export function styledElement<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  css: string,
  className = '',
): HTMLElementTagNameMap[K] {
  const element = document.createElement(tag);
  element.style.cssText = css;
  if (className) element.className = className;
  return element;
}
