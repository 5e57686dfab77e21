// Opening and saving the shown lines as a lines file: the file text of what is
// shown, and a file's text shown in the line view like a chapter.
import { lineView } from '../editor/line-view';
import { ChapterTitles } from '../chapters/corpus/titles';
import { markupText, sanitizeLine } from '../notation/line-source';
import { readLinesFile, writeLinesFile } from '../notation/lines-file';
import { elementLanguageIndex } from '../notation/language';
import { LinesFileMessageLabels, LinesFileRefusalLabels, type LabelRow } from './label-tables';
import { setOpenedLinesFile } from '../chapters/opened-file';
import { lineSourceMarkup } from '../notation/source-form';
import { lineVocabulary } from '../chapters/vocabulary';
import { setFileTitle, shownTitle } from '../chapters/title-line';
import { hideCurrentPicker } from '../chapters/chapter-picker';

export interface OpeningOutcome {
  readonly ok: boolean;
  /** For the user: why the file was refused, or how many lines held markup that was left out; empty otherwise. */
  readonly message: string;
  /** How many lines held markup that was left out. */
  readonly linesLeftOut: number;
}

/** A message in the language the page shows now, its {placeholders} filled in as text. */
function message(row: LabelRow, values: Readonly<Record<string, string>>): string {
  const template = row[elementLanguageIndex()] ?? row[0];
  return template.replace(/\{(\w+)\}/g, (whole, key: string) => values[key] ?? whole);
}

/** A chapter's title as text: its title markup up to the note marker. */
function chapterTitleText(chapter: number): string {
  const markup = ChapterTitles[chapter] ?? '';
  const marker = markup.indexOf('<sup');
  return markupText(marker < 0 ? markup : markup.slice(0, marker)).trim();
}

/** The title that saving the shown lines writes. */
function shownTitleText(): string {
  const shown = shownTitle();
  return shown.Kind === 'file' ? shown.Title : chapterTitleText(shown.Chapter);
}

/** The shown lines in source form, in order. */
export function shownLinesSource(): string[] {
  const vocabulary = lineVocabulary();
  return lineView().Line.map((row) => lineSourceMarkup(row.TextDIV, vocabulary));
}

/** The exact text that saving writes for the lines shown now. */
export function linesFileText(): string {
  return writeLinesFile(shownTitleText(), shownLinesSource());
}

/** Opens `text` as if read from a file named `name`; the shown lines stay as they were when it is refused. */
export function openLinesFile(text: string, name: string): OpeningOutcome {
  const fileName = String(name);
  const reading = readLinesFile(String(text));
  if (!reading.ok) {
    const reason = message(LinesFileRefusalLabels[reading.refusal], {});
    return { ok: false, message: message(LinesFileMessageLabels.cannotOpen, { name: fileName, reason }), linesLeftOut: 0 };
  }
  const words = lineVocabulary();
  let linesLeftOut = 0;
  const lines = reading.lines.map((line) => {
    const sanitized = sanitizeLine(line, words);
    if (sanitized.leftOut) linesLeftOut += 1;
    return sanitized.markup;
  });
  hideCurrentPicker();
  setFileTitle(fileName, reading.title);
  lineView().loadLines(lines);
  setOpenedLinesFile({ Name: fileName, Title: reading.title, Lines: lines });
  const leftOut = linesLeftOut === 1 ? LinesFileMessageLabels.oneLineLeftOut : LinesFileMessageLabels.linesLeftOut;
  const said = linesLeftOut === 0 ? '' : message(leftOut, { name: fileName, count: String(linesLeftOut) });
  return { ok: true, message: said, linesLeftOut };
}
