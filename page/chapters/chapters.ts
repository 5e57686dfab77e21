// The corpus of 47 example chapters and the operation that shows one of them:
// its title in the title line and its lines in the line view.
import { lineView } from '../editor/line-view';
import { ChapterLines as StoredLines } from './corpus/lines';
import { ChapterTitles as StoredTitles } from './corpus/titles';
import { createChapterPicker, hideCurrentPicker, setCurrentPicker } from './chapter-picker';
import { createTitleLine, setTitle } from './title-line';
import { setOpenedLinesFile } from './opened-file';

export const CHAPTER_COUNT = 47;

/** ChapterTitles and ChapterLines: one slot per chapter, filled once at start-up. */
export const ChapterTitles: string[] = [];
export const ChapterLines: (readonly string[])[] = [];

/** Creates the 47 chapter slots and the title line, then fills the chapters. */
export function createCorpus(): void {
  ChapterTitles.length = 0;
  ChapterLines.length = 0;
  for (let k = 0; k < CHAPTER_COUNT; k += 1) {
    ChapterTitles.push('');
    ChapterLines.push([]);
  }
  createTitleLine();
  for (let k = 0; k < CHAPTER_COUNT; k += 1) {
    ChapterTitles[k] = StoredTitles[k] ?? '';
    ChapterLines[k] = StoredLines[k] ?? [];
  }
}

function isChapter(chapter: number): boolean {
  return Number.isInteger(chapter) && chapter >= 0 && chapter < CHAPTER_COUNT;
}

/**
 * What a pick of a chapter does (in the picker, or among found lines): show the
 * chapter, or first settle unsaved edits. Resolves whether the chapter is shown.
 */
let chooseChapter: (chapter: number) => Promise<boolean> = async (chapter) => {
  loadChapter(chapter);
  return true;
};

export function setChapterChooser(choose: (chapter: number) => Promise<boolean>): void {
  chooseChapter = choose;
}

/** Shows `chapter` as the user's pick: unsaved edits are settled first, and may cancel it. */
export function pickChapter(chapter: number): Promise<boolean> {
  return chooseChapter(chapter);
}

/** Creates a hidden picker of all chapters and appends it to the body. */
export function buildChapterPicker(): HTMLDivElement {
  return createChapterPicker(ChapterTitles, (chapter) => void chooseChapter(chapter));
}

/** Sets the title line for `chapter`, hides the picker and returns the chapter's lines. */
export function showChapterTitle(chapter: number): readonly string[] {
  setTitle(chapter, ChapterTitles[chapter] ?? '');
  hideCurrentPicker();
  return ChapterLines[chapter] ?? [];
}

/** Shows `chapter`: a fresh picker, its title and its stored lines (which the lines never change). */
export function loadChapter(chapter: number): void {
  if (!isChapter(chapter)) return;
  setCurrentPicker(buildChapterPicker());
  setOpenedLinesFile(null);
  lineView().loadLines(showChapterTitle(chapter));
}
