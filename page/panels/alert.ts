// Alert boxes: each call adds one more box to the page; the page keeps the
// latest MAX_ALERT_BOXES of them, so a long session does not pile them up.
// A box stands above the assistant panel (z-index 30) and the scene (40) that the
// demo opens with it, so that it can be read, and under the control bar (51).
import { styledElement } from '../styled-element';

/** How many alert boxes the page keeps; a new one beyond them takes the oldest away. */
export const MAX_ALERT_BOXES = 10;

/** The boxes shown, oldest first. */
const shown: HTMLDivElement[] = [];

/** Appends a new alert box showing `markup`. */
export function showAlert(markup: string): HTMLDivElement {
  const box = styledElement(
    'div',
    'position:absolute; z-index:45; background:#333; left:10%; right:0; margin-left:auto; margin-right:auto; top:38%;' +
      ' width:30%; height:10%; color:#fff; padding:8px; font-size:0.9em;',
  );
  box.id = 'ALERT';
  box.innerHTML = markup;
  document.body.append(box);
  shown.push(box);
  while (shown.length > MAX_ALERT_BOXES) shown.shift()?.remove();
  return box;
}
