// What the find box searches: the 47 chapters as stored, and the opened file
// when there is one. Each index is built the first time a search needs it, not
// at start; the file's index again whenever another file is handed over.
import { ChapterLines } from '../../chapters/corpus/lines';
import { openedLinesFile, type OpenedLinesFile } from '../../chapters/opened-file';
import { ChapterTitles } from '../../chapters/corpus/titles';
import { buildFindIndex, findIndexedLines, findInIndex, type FindIndex, type FoundLine, type IndexedLine } from './search-index';
import { titleText } from './markup';

/** A file open in the editor: its title and its lines of markup. */
export interface SearchableFile {
  readonly title: string;
  readonly lines: readonly string[];
}

/** A found line with what the box needs to draw it. */
export interface FoundEntry {
  readonly found: FoundLine;
  readonly index: FindIndex;
  readonly line: IndexedLine;
}

let corpusIndex: FindIndex | null = null;
let openedFile: SearchableFile | null = null;
let fileIndex: FindIndex | null = null;
let showOpenedFile: (() => void) | null = null;

const chapterTitles: string[] = [];

function corpus(): FindIndex {
  if (!corpusIndex) {
    chapterTitles.length = 0;
    for (const title of ChapterTitles) chapterTitles.push(titleText(title));
    corpusIndex = buildFindIndex(ChapterLines.map((lines, chapter) => ({ chapter, title: chapterTitles[chapter] ?? '', lines })));
  }
  return corpusIndex;
}

function file(): FindIndex | null {
  if (openedFile && !fileIndex) fileIndex = buildFindIndex([{ chapter: null, title: openedFile.title, lines: openedFile.lines }]);
  return fileIndex;
}

/**
 * Makes `next` the opened file that searches cover (null: none). Its lines are
 * copied, so later changes to the caller's list do not reach the index. `show`
 * brings the file into the lines when a result in it is chosen; without it the
 * file's lines are loaded as a chapter's are.
 */
export function setSearchableFile(next: SearchableFile | null, show?: () => void): void {
  if (next === null || typeof next !== 'object') {
    openedFile = null;
    showOpenedFile = null;
  } else {
    const lines = Array.isArray(next.lines) ? next.lines.map((line) => (typeof line === 'string' ? line : '')) : [];
    openedFile = { title: typeof next.title === 'string' ? next.title : '', lines };
    showOpenedFile = typeof show === 'function' ? show : null;
  }
  fileIndex = null;
}

/** The lines file last seen shown in the line view; the file searched follows it. */
let followedFile: OpenedLinesFile | null = null;

/**
 * Searches the lines file the line view shows, as it was opened or last saved. It is
 * shown already when one of its results is chosen, so choosing one only moves to
 * its line (reloading it would drop the edits made since).
 */
function followOpenedFile(): void {
  const shown = openedLinesFile();
  if (shown === followedFile) return;
  followedFile = shown;
  setSearchableFile(shown && { title: shown.Title, lines: shown.Lines }, () => {});
}

/** The opened file, if any. */
export function searchableFile(): SearchableFile | null {
  followOpenedFile();
  return openedFile;
}

/** What shows the opened file in the lines, when its owner gave one. */
export function openedFileShower(): (() => void) | null {
  return showOpenedFile;
}

/** Builds the chapters' index now, if no search has yet. */
export function prepareFindIndex(): void {
  corpus();
}

/** The title of a chapter as plain text. */
export function chapterTitleText(chapter: number): string {
  corpus();
  return chapterTitles[chapter] ?? '';
}

/** Every line that matches `query`: the opened file's first, then the chapters' in order. */
export function searchDocuments(query: string): FoundEntry[] {
  followOpenedFile();
  const entries: FoundEntry[] = [];
  for (const index of [file(), corpus()]) {
    if (index) for (const { found, line } of findIndexedLines(index, query)) entries.push({ found, index, line });
  }
  return entries;
}

/** Every line that matches `query`, as [{ chapter, line, kind }] (chapter null: the opened file). */
export function findLines(query: string): FoundLine[] {
  followOpenedFile();
  const text = typeof query === 'string' ? query : String(query);
  const found: FoundLine[] = [];
  for (const index of [file(), corpus()]) if (index) found.push(...findInIndex(index, text));
  return found;
}
