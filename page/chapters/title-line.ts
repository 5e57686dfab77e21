// TitleLine: names the current chapter above the lines; clicking it opens the
// chapter picker, clicking the note marker opens the note pop-up.
import { showCurrentPicker } from './chapter-picker';
import { openNote } from '../notation/note-popup';
import { slot } from '../slot';

const titleLine = slot<HTMLDivElement>('the title line');

/** Creates the title line and appends it to the body. */
export function createTitleLine(): HTMLDivElement {
  const line = document.createElement('div');
  line.id = 'TITLELINE';
  line.style.cssText =
    'position:absolute; z-index:17; visibility:visible; font-size:0.9vw; top:9.4%; left:7.2%; width:50%;' +
    ' height:4%; color:#555; font-style:italic;';
  line.addEventListener('mouseenter', () => (line.style.color = '#999'));
  line.addEventListener('mouseleave', () => (line.style.color = '#555'));
  line.addEventListener('click', (event) => {
    // Inside the line, only the note marker carries an id.
    const id = event.target instanceof Element && event.target !== line ? event.target.id : '';
    if (id !== '') openNote(id);
    else showCurrentPicker();
  });
  document.body.append(line);
  titleLine.set(line);
  return line;
}

export const theTitleLine: () => HTMLDivElement = titleLine;

/** What the title line names: an example chapter (its number and title markup) or an opened file (its name and title text). */
export type ShownTitle =
  | { readonly Kind: 'chapter'; readonly Chapter: number; readonly Title: string }
  | { readonly Kind: 'file'; readonly Name: string; readonly Title: string };

let shown: ShownTitle = { Kind: 'chapter', Chapter: 0, Title: '' };

export function shownTitle(): ShownTitle {
  return shown;
}

/** Shows chapter `chapter` with its title markup. */
export function setTitle(chapter: number, title: string): void {
  shown = { Kind: 'chapter', Chapter: chapter, Title: title };
  theTitleLine().innerHTML = `<b>${chapter}</b>  &nbsp; ${title}`;
}

/** Shows an opened file: its name, then its title, both as text. */
export function setFileTitle(name: string, title: string): void {
  shown = { Kind: 'file', Name: name, Title: title };
  const bold = document.createElement('b');
  bold.textContent = name;
  theTitleLine().replaceChildren(bold, '  \u00a0 ' + title);
}
