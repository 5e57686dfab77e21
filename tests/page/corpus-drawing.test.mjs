// @ts-check
// Every line of the corpus as a reader sees it, in every language and both
// themes: no two tokens overlap, nor run into the next line, words are kept
// apart by visible space, scripts
// sit lower or higher than their base and are drawn smaller, and keywords draw
// whole words of their tables. And every line draws where Chromium draws it:
// the run on each engine records each line's box in the build folder, and
// tests/page/compare/ holds the two records to each other once both runs are over.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { dirname } from 'node:path';
import { engine, openApp } from './lib/app.mjs';
import { assertNone, drawingRecordPath, LANGUAGE_NAMES } from './lib/corpus-drawing.mjs';
import { measureChapters } from './lib/line-drawing.mjs';
import { lineFaults } from './lib/line-geometry.mjs';

const WRITTEN_CHAPTERS = [2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 27];
const GIVEN_CHAPTERS = [1, 3, 42, 44];
const ALL_CHAPTERS = [...Array(47).keys()];
const LANGUAGES = [0, 1, 2, 3, 4, 5];
const NIGHT = '--n';
const DAY = '--d';

/**
 * Faults that the given chapters' stored text makes, line by line: these
 * chapters stay as written, so their lines are held to the rules except here.
 */
const AS_STORED = [
  [1, 4, 'overlap', 'k-m _=A draws over the absolutely placed k-m _=x after Cities'],
  [1, 4, 'separation', 'the city texts are parted by empty s- elements only'],
  [3, 2, 'separation', 'the colour predicates are parted by empty s- elements only'],
  [3, 3, 'separation', 'the colour predicates are parted by empty s- elements only'],
  [44, 4, 'neighbour', 'the two fractions stand one step above a comment line, and their denominators reach into it'],
];

const RECORD = drawingRecordPath(engine);

let app;
/** measured[mode][language] = what measureChapters returned. */
/** @type {Record<string, any[]>} */
const measured = { [NIGHT]: [], [DAY]: [] };
let cells = [];
let page = null;

before(async () => {
  // No record of an earlier run outlives this one's measurements.
  rmSync(RECORD, { force: true });
  app = await openApp();
  const tables = await app.eval(() => window.quorPage.KeywordTables);
  // Every cell of every keyword table, by language, as the elements draw it (as text).
  cells = LANGUAGES.map((language) => new Set(Object.values(tables).flatMap((table) => table.flatMap((row) => (language in row ? [row[language]] : [])))));
  page = await app.eval(() => new URL(/** @type {HTMLScriptElement} */ (document.querySelector('script[type=module]')).src).pathname);
  for (const language of LANGUAGES) measured[NIGHT][language] = await app.eval(measureChapters, ALL_CHAPTERS, language, NIGHT);
  for (const language of LANGUAGES) {
    measured[DAY][language] = await app.eval(measureChapters, [...WRITTEN_CHAPTERS, ...GIVEN_CHAPTERS], language, DAY);
  }
  await app.eval((mode) => {
    if (window.quorPage.GlobalSettings.DaytimeMode !== mode) {
      document.dispatchEvent(new CustomEvent('CONTROLBAR', { detail: { Category: 'DAYNIGHTchanged', Arg1: '' } }));
    }
  }, NIGHT);
}, { timeout: 20 * 60_000 }); // some 600 chapter drawings: minutes on the real program on a loaded machine
after(() => app?.close());

/** The faults of the chosen chapters' lines, as "chapter k line n (language, theme) rule: what". */
/** @param {(chapter: number, line: number, rule: string) => boolean} [keep] */
function faultsOf(chapters, keep = () => true) {
  const found = [];
  for (const mode of [NIGHT, DAY]) {
    for (const { language, lines } of measured[mode]) {
      for (const { chapter, lines: chapterLines } of lines) {
        if (!chapters.includes(chapter)) continue;
        for (const [index, line] of chapterLines.entries()) {
          for (const [rule, fault] of lineFaults(line, cells[language], chapterLines[index + 1] ?? null)) {
            if (!keep(chapter, line.line, rule)) continue;
            const theme = mode === NIGHT ? 'night' : 'day';
            found.push(`chapter ${chapter} line ${line.line} (${LANGUAGE_NAMES[language]}, ${theme}) ${rule}: ${fault}`);
          }
        }
      }
    }
  }
  return found;
}

describe(`the corpus as a reader sees it (${engine})`, () => {
  it('draws every line of the written chapters right in six languages and both themes', () => {
    assertNone(faultsOf(WRITTEN_CHAPTERS));
  });

  it('draws the given chapters right wherever their stored text allows', () => {
    const asStored = (chapter, line, rule) => AS_STORED.some(([k, n, r]) => k === chapter && n === line && r === rule);
    assertNone(faultsOf(GIVEN_CHAPTERS, (k, n, rule) => !asStored(k, n, rule)));
  });
});

describe(`the corpus on both engines (${engine})`, () => {
  it(`records where ${engine} draws every line, for the comparison of the engines`, () => {
    // The drawing of every line of every chapter, night theme, in every language.
    mkdirSync(dirname(RECORD), { recursive: true });
    writeFileSync(RECORD, JSON.stringify({ page, viewport: measured[NIGHT][0].viewport, languages: measured[NIGHT] }));
    const lines = measured[NIGHT].reduce((sum, { lines }) => sum + lines.reduce((s, c) => s + c.lines.length, 0), 0);
    assert.equal(lines, 285 * LANGUAGES.length);
  });
});
