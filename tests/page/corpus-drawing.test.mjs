// Every line of the corpus as a reader sees it, in every language and both
// themes: no two tokens overlap, nor run into the next line, words are kept
// apart by visible space, scripts
// sit lower or higher than their base and are drawn smaller, and keywords draw
// whole words of their tables. And every line draws where Chromium draws it:
// the Chromium run records each line's box in the build folder, and the run on
// the real program (which the test command starts after it) compares its own
// drawing with that record.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { engine, openApp } from './lib/app.mjs';
import { measureChapters } from './lib/line-drawing.mjs';
import { furthestMovedToken, lineDistance, lineFaults } from './lib/line-geometry.mjs';

const WRITTEN_CHAPTERS = [2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 27];
const GIVEN_CHAPTERS = [1, 3, 42, 44];
const ALL_CHAPTERS = [...Array(47).keys()];
const LANGUAGES = [0, 1, 2, 3, 4, 5];
const LANGUAGE_NAMES = ['English', 'Spanish', 'French', 'German', 'Italian', 'Czech'];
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

/**
 * How far (CSS px) a line's drawn box may lie from Chromium's. Both engines
 * draw the same font files at the same sizes, so across the corpus every line
 * lies within 1 px: glyphs are placed with sub-pixel differences, and WebKit
 * rounds the boxes of a text that wraps to whole pixels. The tolerance leaves
 * room for such differences to add up along a long line, while a fraction or
 * a script at another size, or a group moved by the engine's own spacing,
 * moves a line by 4 to 10 px.
 */
const CROSS_ENGINE_TOLERANCE = 3;

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const build = resolve(process.env.QUOR_BUILD_DIR ?? join(root, 'build'));
const REFERENCE = join(build, 'page-drawing', 'chromium-lines.json');

let app;
/** measured[mode][language] = what measureChapters returned. */
const measured = { [NIGHT]: [], [DAY]: [] };
let cells = [];
let page = null;

before(async () => {
  app = await openApp();
  const tables = await app.eval(() => window.quorPage.KeywordTables);
  // Every cell of every keyword table, by language, as the elements draw it (as text).
  cells = LANGUAGES.map((language) => new Set(Object.values(tables).flatMap((table) => table.flatMap((row) => (language in row ? [row[language]] : [])))));
  page = await app.eval(() => new URL(document.querySelector('script[type=module]').src).pathname);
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

/** Fails with the faults found, one a line (the first fifty of them). */
function assertNone(faults) {
  const shown = faults.slice(0, 50).join('\n');
  const more = faults.length > 50 ? `\n... and ${faults.length - 50} more` : '';
  assert.equal(faults.length, 0, `${faults.length} fault(s):\n${shown}${more}`);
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
  /** The drawing of every line of every chapter, night theme, in every language. */
  const drawing = () => ({ page, viewport: measured[NIGHT][0].viewport, languages: measured[NIGHT] });

  if (engine === 'chromium') {
    it('records where Chromium draws every line, for the run on the real program', () => {
      mkdirSync(dirname(REFERENCE), { recursive: true });
      writeFileSync(REFERENCE, JSON.stringify(drawing()));
      const lines = measured[NIGHT].reduce((sum, { lines }) => sum + lines.reduce((s, c) => s + c.lines.length, 0), 0);
      assert.equal(lines, 285 * LANGUAGES.length);
    });
    return;
  }

  it('draws every line where Chromium does, within a few pixels', (t) => {
    if (!existsSync(REFERENCE)) {
      t.skip(`no Chromium drawing at ${REFERENCE}: run the page suite on chromium first (the test command does)`);
      return;
    }
    const reference = JSON.parse(readFileSync(REFERENCE, 'utf8'));
    if (reference.page !== page) {
      t.skip(`the Chromium drawing at ${REFERENCE} was made from another build of the page (${reference.page}, here ${page}): run the page suite on chromium again`);
      return;
    }
    const own = drawing();
    assert.deepEqual(own.viewport, reference.viewport, 'both engines show the page in the same viewport');
    const differing = [];
    let compared = 0;
    let withinOnePixel = 0;
    for (const [language, { lines: chapters }] of reference.languages.entries()) {
      for (const [index, { chapter, lines }] of chapters.entries()) {
        for (const [n, theirs] of lines.entries()) {
          const ours = own.languages[language].lines[index].lines[n];
          const distance = lineDistance(theirs, ours);
          compared += 1;
          if (distance <= 1) withinOnePixel += 1;
          if (distance > CROSS_ENGINE_TOLERANCE) {
            const moved = furthestMovedToken(theirs, ours);
            const token = moved ? `, most of all «${moved.text.trim().slice(0, 40)}» by ${moved.move.toFixed(1)} px` : '';
            differing.push(`chapter ${chapter} line ${theirs.line} (${LANGUAGE_NAMES[language]}): ${distance.toFixed(1)} px from Chromium${token}`);
          }
        }
      }
    }
    t.diagnostic(`${compared} lines compared: ${withinOnePixel} within 1 px of Chromium, ${differing.length} beyond ${CROSS_ENGINE_TOLERANCE} px`);
    assertNone(differing);
  });
});
