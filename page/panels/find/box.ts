// The find box (control-bar item 4): a field under the bar and the lines that
// match what is typed in it, in every chapter and in the opened file. A keyword
// is found whatever language it is typed in; the results draw in the current
// language with the match marked. The field is a writing area outside the lines,
// so the keyboard classifier leaves its keys to the browser; the box itself
// takes Up, Down, Enter and Escape.
import { listen } from '../../bus';
import { lineView } from '../../editor/line-view';
import { topMovedUpBy } from '../../editor/scroll-steps';
import { highlightCurrentLineOnMouseover } from '../../editor/highlight-bar';
import { pickChapter } from '../../chapters/chapters';
import { elementLanguageIndex } from '../../notation/language';
import { setChangedText } from '../../changed-text';
import { styledElement } from '../../styled-element';
import { foldQuery } from './fold';
import { drawLine, matchingKeywords, type FindIndex } from './search-index';
import {
  chapterTitleText,
  openedFileShower,
  prepareFindIndex,
  searchableFile,
  searchDocuments,
  type FoundEntry,
} from './documents';
import { closeMark } from '../../close-mark';
import { localeTables } from '../locale-tables';
import { slot } from '../../slot';

/** The control-bar item that opens the box. */
const FIND_ITEM = '4';
/** Results are drawn this many at a time, more as the list is scrolled or Down goes past them. */
const RESULTS_PAGE = 40;
/** The list draws more when its end comes within this many pixels. */
const DRAW_AHEAD = 80;
/** Rows of FindLabels. */
const enum Label {
  Heading = 0,
  Hint = 1,
  Nothing = 2,
  Found = 3,
  Line = 4,
  OpenedFile = 5,
}
/** The chosen line is moved to this height (of the window) when it is out of view. */
const VIEW_TARGET = 0.3;
/** Lines above this height lie under the bar's cover; below the other they reach the markup panel. */
const VIEW_TOP = 0.18;
const VIEW_BOTTOM = 0.8;

const BOX_STYLE =
  'position:absolute; z-index:60; visibility:hidden; top:6.4%; left:30%; width:40%; max-height:64%;' +
  ' background:#333; opacity:0.97; color:#aaa; font-size:0.9vw; font-weight:350; padding:1.0% 1.2%;' +
  ' border-radius:8px; box-sizing:border-box; display:flex; flex-direction:column;';
const FIELD_STYLE =
  'background:#222; color:#eee; font-size:1.1em; padding:0.3em 0.5em; margin:0.4em 0; border-radius:4px;' +
  ' outline:none; white-space:pre; overflow:hidden; min-height:1.3em;';
const LIST_STYLE = 'overflow-y:auto; flex:1 1 auto; min-height:0;';
const ROW_STYLE = 'padding:0.25em 0.4em; border-radius:4px; cursor:pointer;';
const CURRENT_ROW_BACKGROUND = '#4a4a4a';
const MARK_STYLE = 'background:#ccbb88; color:#111; border-radius:2px;';

export class FindBox {
  Box: HTMLDivElement;
  Heading: HTMLDivElement;
  Field: HTMLDivElement;
  Message: HTMLDivElement;
  List: HTMLDivElement;
  /** The results of the last search, and the one Up and Down have reached (-1: none yet). */
  Results: FoundEntry[] = [];
  Current = -1;
  Query = '';
  /** The rows the list holds, in its order. */
  private drawnRows: HTMLDivElement[] = [];
  /** How many of the results the list holds now. */
  get Drawn(): number {
    return this.drawnRows.length;
  }
  private shown = false;
  /** Per index searched, the keywords the query shows, for the marks. */
  private matchedKeywords = new Map<FindIndex, ReadonlySet<number>>();

  constructor() {
    this.Box = styledElement('div', BOX_STYLE);
    this.Box.id = 'FINDBOX';
    this.Heading = styledElement('div', 'color:#999; font-style:italic;');
    this.Field = styledElement('div', FIELD_STYLE);
    this.Field.id = 'FINDFIELD';
    this.Field.contentEditable = 'plaintext-only';
    // An engine without plain-text editing keeps the field editable all the same.
    if (!this.Field.isContentEditable) this.Field.contentEditable = 'true';
    this.Field.spellcheck = false;
    this.Message = styledElement('div', 'color:#888; margin-bottom:0.3em;');
    this.Message.id = 'FINDMESSAGE';
    this.List = styledElement('div', LIST_STYLE);
    this.List.id = 'FINDRESULTS';
    const close = closeMark(
      'position:absolute; top:0.3em; right:0.6em; color:#800; opacity:0.6; font-size:1.3em;',
      'position:absolute; top:0; right:0; width:2.4em; height:2.2em; cursor:pointer;',
      () => this.close(),
    );
    this.Box.append(this.Heading, this.Field, this.Message, this.List, close.mark, close.sensor);

    this.Field.addEventListener('keydown', (event) => this.onKeyDown(event));
    this.Field.addEventListener('input', () => this.search());
    this.List.addEventListener('scroll', () => {
      if (this.List.scrollTop + this.List.clientHeight >= this.List.scrollHeight - DRAW_AHEAD) this.drawMore(RESULTS_PAGE);
    });
    // A press anywhere in the box but the field keeps the keyboard in the field.
    this.Box.addEventListener('mousedown', (event) => {
      if (!(event.target instanceof Node && this.Field.contains(event.target))) event.preventDefault();
    });
    this.relabel();
    document.body.append(this.Box);
  }

  get isOpen(): boolean {
    return this.shown;
  }

  /** Shows the box with the keyboard in its field; the index is built the first time. */
  open(): void {
    prepareFindIndex();
    this.shown = true;
    this.Box.style.visibility = 'visible';
    this.Field.focus({ preventScroll: true });
    // What was typed last stays, selected, so typing replaces it.
    const selection = window.getSelection();
    selection?.selectAllChildren(this.Field);
    this.search();
  }

  /** Hides the box; the keys go back to the lines. */
  close(): void {
    this.shown = false;
    this.Box.style.visibility = 'hidden';
    // Opening searches again: neither the drawn results nor the found ones need stay meanwhile.
    this.List.replaceChildren();
    this.drawnRows = [];
    this.Results = [];
    this.Current = -1;
    this.matchedKeywords = new Map();
    this.Field.blur();
    const selection = window.getSelection();
    if (selection && selection.anchorNode && this.Field.contains(selection.anchorNode)) selection.removeAllRanges();
  }

  /** Searches for the field's text and draws the results. */
  search(): void {
    this.Query = this.Field.textContent ?? '';
    this.Results = searchDocuments(this.Query);
    this.Current = -1;
    this.matchedKeywords = new Map();
    this.drawResults();
  }

  /** The heading and messages in the current language; the results drawn again in it. */
  relabel(): void {
    setChangedText(this.Heading, this.label(Label.Heading));
    if (this.isOpen) this.drawResults();
  }

  private label(row: Label): string {
    return localeTables().cthFindLabel[row] ?? '';
  }

  private drawResults(): void {
    const count = this.Results.length;
    if (foldQuery(this.Query) === '') this.Message.textContent = this.label(Label.Hint);
    else if (count === 0) this.Message.textContent = this.label(Label.Nothing);
    else this.Message.textContent = `${count} ${this.label(Label.Found)}`;
    this.List.replaceChildren();
    this.drawnRows = [];
    this.drawMore(Math.max(RESULTS_PAGE, this.Current + 1));
    this.List.scrollTop = 0;
    this.paintCurrent();
  }

  /** Appends up to `count` more result rows to the list. */
  private drawMore(count: number): void {
    const language = elementLanguageIndex();
    const end = Math.min(this.Results.length, this.Drawn + count);
    const rows: HTMLDivElement[] = [];
    for (let position = this.Drawn; position < end; position += 1) {
      rows.push(this.resultRow(this.Results[position] as FoundEntry, position, language));
    }
    this.List.append(...rows);
    this.drawnRows.push(...rows);
  }

  private matched(index: FindIndex): ReadonlySet<number> {
    let found = this.matchedKeywords.get(index);
    if (!found) {
      found = matchingKeywords(index, foldQuery(this.Query));
      this.matchedKeywords.set(index, found);
    }
    return found;
  }

  private resultRow(entry: FoundEntry, position: number, language: number): HTMLDivElement {
    const row = styledElement('div', ROW_STYLE);
    const where = styledElement('div', 'font-size:0.85em; color:#888;');
    const { chapter, line } = entry.found;
    const source = chapter === null ? `${this.label(Label.OpenedFile)}: ${searchableFile()?.title ?? ''}` : `${chapter}  ${chapterTitleText(chapter)}`;
    where.textContent = `${source} · ${this.label(Label.Line)} ${line}`;
    const text = styledElement('div', 'color:#ccc; white-space:pre; overflow:hidden; text-overflow:ellipsis;');
    const drawn = drawLine(entry.index, entry.line, language, this.Query, this.matched(entry.index));
    let at = 0;
    for (const [start, end] of drawn.marks) {
      if (start > at) text.append(drawn.text.slice(at, start));
      const mark = styledElement('mark', MARK_STYLE);
      mark.textContent = drawn.text.slice(start, end);
      text.append(mark);
      at = end;
    }
    if (at < drawn.text.length) text.append(drawn.text.slice(at));
    row.append(where, text);
    row.addEventListener('click', () => {
      this.Current = position;
      this.paintCurrent();
      void this.choose(position);
    });
    return row;
  }

  private paintCurrent(): void {
    this.drawnRows.forEach((row, position) => {
      row.style.background = position === this.Current ? CURRENT_ROW_BACKGROUND : '';
    });
    const current = this.drawnRows[this.Current];
    if (current) current.scrollIntoView({ block: 'nearest' });
  }

  /** Up and Down move through the results; Enter chooses; Escape closes. Other keys type. */
  private onKeyDown(event: KeyboardEvent): void {
    const shown = this.Results.length;
    switch (event.key) {
      case 'ArrowDown':
        event.preventDefault();
        if (shown > 0) this.Current = Math.min(this.Current + 1, shown - 1);
        if (this.Current >= this.Drawn) this.drawMore(this.Current + 1 - this.Drawn + RESULTS_PAGE);
        this.paintCurrent();
        break;
      case 'ArrowUp':
        event.preventDefault();
        if (shown > 0) this.Current = Math.max(this.Current - 1, 0);
        this.paintCurrent();
        break;
      case 'Enter':
        event.preventDefault();
        if (shown > 0) {
          if (this.Current < 0) this.Current = 0;
          this.paintCurrent();
          void this.choose(this.Current);
        }
        break;
      case 'Escape':
        event.preventDefault();
        this.close();
        break;
    }
  }

  /** Shows result `position`: its chapter (or the file) loads and its line becomes current, in view. */
  async choose(position: number): Promise<void> {
    const entry = this.Results[position];
    if (!entry) return;
    const { chapter, line } = entry.found;
    if (chapter === null) {
      const file = searchableFile();
      if (!file) return;
      const show = openedFileShower();
      if (show) show();
      else lineView().loadLines(file.lines);
    } else if (!(await pickChapter(chapter))) {
      return; // the user kept the lines shown, with their unsaved edits
    }
    const view = lineView();
    const index = line - 1;
    const row = view.Line[index];
    if (!row) return;
    // What a click on the line's seed does.
    view.addClicker(index);
    highlightCurrentLineOnMouseover(index, row.TextDIV);
    bringIntoView(row.TextDIV);
  }
}

/** Scrolls the lines so that `cell` stands between the bar's cover and the markup panel. */
function bringIntoView(cell: HTMLElement): void {
  const height = window.innerHeight;
  const rect = cell.getBoundingClientRect();
  if (rect.top >= VIEW_TOP * height && rect.bottom <= VIEW_BOTTOM * height) return;
  const view = lineView();
  view.setBaseTop(topMovedUpBy(view.baseTop, rect.top - VIEW_TARGET * height, height));
}

const box = slot<FindBox>('FindBox');

/** Start-up, after the control bar: the box, hidden; item 4 opens it; a language change relabels it. */
export function createFindBox(): FindBox {
  const created = new FindBox();
  box.set(created);
  listen('CONTROLBAR', (detail) => {
    if (detail.Category === FIND_ITEM) created.open();
  });
  listen('MI', (detail) => {
    if (detail.Category === 'LANGUAGEchanged!') created.relabel();
  });
  return created;
}

export const findBox: () => FindBox = box;
