// Alert boxes: each call adds one more box to the page; none is ever removed.
import { styledElement } from '../styled-element';

/** Appends a new alert box showing `markup`. */
export function showAlert(markup: string): HTMLDivElement {
  const box = styledElement(
    'div',
    'position:absolute; background:#333; left:10%; right:0; margin-left:auto; margin-right:auto; top:38%;' +
      ' width:30%; height:10%; color:#fff; padding:8px; font-size:0.9em;',
  );
  box.id = 'ALERT';
  box.innerHTML = markup;
  document.body.append(box);
  return box;
}
