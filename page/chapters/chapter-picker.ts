// ChapterPicker: a pop-up list of all chapters in two columns. Only the picker
// of the last chapter load exists; the title line opens it.
import { styledElement } from '../styled-element';

/** Chapters up to this one go into the left column. */
const LAST_LEFT_CHAPTER = 25;

let current: HTMLDivElement | null = null;


/** The markup of a picker entry: the chapter number and its title without the note marker. */
export function pickerEntryMarkup(chapter: number, title: string): string {
  const marker = title.indexOf('<sup');
  return `<b>${chapter}</b>  &nbsp; ${marker === -1 ? title : title.slice(0, marker)}`;
}

/**
 * Creates a hidden picker listing `titles`, appends it to the body and returns it;
 * a click on entry k calls `choose(k)`.
 */
export function createChapterPicker(titles: readonly string[], choose: (chapter: number) => void): HTMLDivElement {
  const picker = styledElement(
    'div',
    'position:absolute; z-index:100; background:#333; visibility:hidden; opacity:0.96; font-size:0.9vw;' +
      ' font-weight:350; color:#aaa; top:14%; left:10.5%; width:62%; height:60%; padding:1.6%; border-radius:8px;',
  );
  const column = 'position:absolute; z-index:100; top:4%; width:47%; height:94%;';
  const left = styledElement('div', column + ' left:2.0%;');
  const right = styledElement('div', column + ' left:51.0%;');
  titles.forEach((title, chapter) => {
    const entry = document.createElement('div');
    entry.innerHTML = pickerEntryMarkup(chapter, title);
    entry.addEventListener('mouseover', () => (entry.style.color = '#eee'));
    entry.addEventListener('mouseout', () => (entry.style.color = '#aaa'));
    entry.addEventListener('click', () => choose(chapter));
    (chapter <= LAST_LEFT_CHAPTER ? left : right).append(entry);
  });
  picker.append(left, right);
  // mouseleave, not mouseout: moving onto an entry must not close the list.
  picker.addEventListener('mouseleave', () => (picker.style.visibility = 'hidden'));
  document.body.append(picker);
  return picker;
}

/** Makes `picker` the current one; the previous picker is removed, not left hidden. */
export function setCurrentPicker(picker: HTMLDivElement): void {
  if (current && current !== picker) current.remove();
  current = picker;
}

export function currentPicker(): HTMLDivElement | null {
  return current;
}

export function showCurrentPicker(): void {
  if (current) current.style.visibility = 'visible';
}

export function hideCurrentPicker(): void {
  if (current) current.style.visibility = 'hidden';
}
