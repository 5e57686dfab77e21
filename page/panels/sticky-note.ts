// The sticky note (control-bar item 5): a yellow note to write in, dragged by
// the pointer; once shown it stays.
import { styledElement } from '../styled-element';
import { connectStickyNote } from '../theme';
import { makeDraggable } from './draggable';

let note: HTMLDivElement | undefined;

/** Start-up step 22: the note and its writing area, hidden. */
export function createStickyNote(): HTMLDivElement {
  note = styledElement(
    'div',
    'position:absolute; z-index:21; visibility:hidden; background:#ff0; left:40%; top:10%; width:10%; height:5%;' +
      ' box-shadow:0 5px 8px 0 rgba(0,0,0,0.3), 0 4px 20px 0 rgba(0,0,0,0.19); border-radius:5px;',
  );
  note.id = 'STICKER';
  const writingArea = styledElement(
    'div',
    'position:relative; z-index:15; background:#ee5; left:0; top:0; width:97%; height:93%; font-size:8pt;' +
      ' font-family:source-sans-pro, sans-serif; outline:none; padding:4px;',
  );
  writingArea.id = 'NOTE01';
  writingArea.contentEditable = 'true';
  writingArea.spellcheck = false;
  note.append(writingArea);
  document.body.append(note);
  connectStickyNote(showSticker);
  return note;
}

/** Shows the note and lets the pointer drag it (a drag may start in the writing area too). */
export function showSticker(): void {
  if (!note) return;
  note.style.visibility = 'visible';
  makeDraggable(note);
}
