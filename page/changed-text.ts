// Panels that answer an announcement rewrite only what it changes: a text
// written again with the same value still costs the engine a layout.

/** Sets `element`'s text unless it already reads exactly `text`. */
export function setChangedText(element: Node, text: string): void {
  if (element.textContent !== text) element.textContent = text;
}
