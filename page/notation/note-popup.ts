// NotePopup: a small panel that shows a chapter's note marker; it stays open
// until its close sensor is clicked.
import { styledElement } from '../styled-element';

interface NotePopupParts {
  Popup: HTMLDivElement;
  Panel: HTMLDivElement;
  CloseMark: HTMLDivElement;
  CloseSensor: HTMLDivElement;
}

let parts: NotePopupParts | undefined;


/** Builds the pop-up, hidden, and appends it to the body. */
export function buildNotePopup(): HTMLDivElement {
  const Popup = styledElement(
    'div',
    'position:absolute; z-index:1000; visibility:hidden; line-height:1.0em; outline:none;' +
      ' top:30%; left:30%; width:30%; height:30%;',
  );
  const Panel = styledElement(
    'div',
    'position:absolute; z-index:1001; visibility:inherit; background:#333; opacity:0.98; color:#ccc;' +
      ' font-size:0.9rem; top:0%; left:0%; width:100%; height:100%; padding:12px; padding-top:18px;' +
      ' box-sizing:border-box; box-shadow:inset 0 0 3px rgba(200, 200, 200, 0.3); border-radius:8px;',
  );
  const CloseMark = styledElement(
    'div',
    'position:absolute; visibility:inherit; opacity:0.32; top:14%; left:98.8%; width:17%; height:12%;' +
      ' color:#800; font-size:3em;',
  );
  CloseMark.innerHTML = '<b>X</b>';
  const CloseSensor = styledElement(
    'div',
    'position:absolute; z-index:1002; visibility:inherit; top:10%; left:99%; width:7%; height:13%;' +
      ' padding:12px; padding-top:18px; box-sizing:border-box;',
  );
  CloseSensor.addEventListener('click', () => (Popup.style.visibility = 'hidden'));
  Popup.append(Panel, CloseMark, CloseSensor);
  document.body.append(Popup);
  parts = { Popup, Panel, CloseMark, CloseSensor };
  return Popup;
}

/** The pop-up's parts, once built. */
export function notePopupParts(): NotePopupParts | undefined {
  return parts;
}

/** Shows the pop-up with `text` (a marker's id) as its content; an empty text opens nothing. */
export function openNote(text: string): void {
  if (!parts || text === '') return;
  // The text is shown as text: it comes from an element id, never as markup.
  parts.Panel.textContent = text;
  parts.Popup.style.visibility = 'visible';
}
