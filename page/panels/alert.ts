// Alert boxes: each call adds one more box to the page; none is ever removed.
// A box stands above the assistant panel (z-index 30) and the scene (40) that the
// demo opens with it, so that it can be read, and under the control bar (51).
import { styledElement } from '../styled-element';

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
  return box;
}
