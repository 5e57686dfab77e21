// TitleLine: names the current chapter above the lines; clicking it opens the
// chapter picker, clicking the note marker opens the note pop-up.
import { showCurrentPicker } from './chapter-picker';
import { openNote } from './note-popup';

let titleLine: HTMLDivElement | undefined;

/** Creates the title line and appends it to the body. */
export function createTitleLine(): HTMLDivElement {
  const line = document.createElement('div');
  line.style.cssText =
    'position:absolute; z-index:17; visibility:visible; font-size:0.9vw; top:9.4%; left:7.2%; width:50%;' +
    ' height:4%; color:#555; font-style:italic;';
  line.addEventListener('mouseenter', () => (line.style.color = '#999'));
  line.addEventListener('mouseleave', () => (line.style.color = '#555'));
  line.addEventListener('click', (event) => {
    // Only the note marker carries an id.
    const id = event.target instanceof Element ? event.target.id : '';
    if (id !== '') openNote(id);
    else showCurrentPicker();
  });
  document.body.append(line);
  titleLine = line;
  return line;
}

export function theTitleLine(): HTMLDivElement {
  if (!titleLine) throw new Error('the title line is used before the start-up created it');
  return titleLine;
}

/** Shows chapter `chapter` with its title markup. */
export function setTitle(chapter: number, title: string): void {
  theTitleLine().innerHTML = `<b>${chapter}</b>  &nbsp; ${title}`;
}
