// @ts-check
// Runs inside the page suite's harness (tests/page/run.mjs) for bench/page-speed.mjs:
// times the page's redraws on one engine and writes the samples (ms) to QUOR_BENCH_OUT.
// Every figure runs from the start of the event's handling to a forced layout after
// it (style and layout of the redrawn page, painting not included).
import { it } from 'node:test';
import { writeFileSync } from 'node:fs';
import { openApp } from '../../tests/page/lib/app.mjs';
import { clickCaret } from '../../tests/page/lib/caret-point.mjs';
import { installKeyTimer, keyTimings, timeKeys } from '../../tests/page/lib/key-timer.mjs';
import { FIND_QUERIES } from './find-queries.mjs';

const REPEAT = Number(process.env.QUOR_BENCH_REPEAT ?? 40);
const [RIGHT, BACKSPACE] = ['\uE014', '\uE003'];
const GERMAN = 3;
const CZECH = 5;

/** Runs in the page: language switches, chapter loads, word-class hovers and colour wraps, timed. */
function timeRedraws(repeat, german, czech) {
  const page = window.quorPage;
  const layout = () => document.documentElement.getBoundingClientRect();
  const timed = (action) => {
    const start = performance.now();
    action();
    layout();
    return performance.now() - start;
  };
  const chapters = page.ChapterLines.length;
  const samples = {};
  const add = (name, value) => (samples[name] ??= []).push(value);

  // A click on a language symbol, as the pointer's click on the open menu.
  const symbols = document.querySelectorAll('.sLANGUAGESYMBOLSMENU > span');
  const menu = document.querySelector('.sLANGUAGESYMBOLSMENU');
  const switchTo = (language) =>
    timed(() => {
      menu.style.visibility = 'visible';
      symbols[language].click();
    });

  page.loadChapter(12);
  layout();
  for (let i = 0; i < repeat; i++) add('language switch, chapter 12', switchTo(i % 2 ? czech : german));
  switchTo(0);

  for (let k = 0; k < chapters; k++) {
    page.loadChapter(k);
    layout();
    add('language switch, every chapter', switchTo(german));
    add('language switch, every chapter', switchTo(czech));
    switchTo(0);
  }

  // Each load also apart: the page's script, then the engine's style and layout of
  // what it drew; and the engine's floor for the same chapter, with no script at
  // all: the drawn rows taken out of the layout and put back.
  const rounds = Math.max(2, Math.ceil((repeat * 2) / chapters));
  for (let round = 0; round < rounds; round++) {
    for (let k = 0; k < chapters; k++) {
      const start = performance.now();
      page.loadChapter(k);
      const drawn = performance.now();
      layout();
      const end = performance.now();
      add('chapter load', end - start);
      add('chapter load: script', drawn - start);
      add('chapter load: style and layout', end - drawn);
      const base = page.LineView.Base;
      base.style.display = 'none';
      layout();
      add('chapter load: engine floor (the drawn rows laid out again, no script)', timed(() => (base.style.display = '')));
    }
  }

  // The largest chapter by its markup; the word-class menu open as item 7 opens it.
  let largest = 0;
  const size = (k) => page.ChapterLines[k].reduce((n, line) => n + line.length, 0);
  for (let k = 1; k < chapters; k++) if (size(k) > size(largest)) largest = k;
  page.loadChapter(largest);
  layout();
  const classMenu = page.WordClassMenu.CategoryMenu;
  classMenu.style.visibility = 'visible';
  const names = /** @type {Element} */ ([...classMenu.children].find((e) => e.textContent?.startsWith('(names')));
  for (let i = 0; i < repeat; i++) {
    add(`"(names" hover, chapter ${largest}`, timed(() => names.dispatchEvent(new MouseEvent('mouseenter'))));
    add(`"(names" leave, chapter ${largest}`, timed(() => names.dispatchEvent(new MouseEvent('mouseleave'))));
  }
  classMenu.style.visibility = 'hidden';

  // A colour picked for "Com" of chapter 4's second line, selected as the pointer selects.
  for (let i = 0; i < repeat; i++) {
    page.loadChapter(4);
    const text = /** @type {Text} */ (document.createTreeWalker(document.querySelector('#T2 l-t'), NodeFilter.SHOW_TEXT).nextNode());
    const range = document.createRange();
    range.setStart(text, 0);
    range.setEnd(text, 3);
    getSelection().removeAllRanges();
    getSelection().addRange(range);
    window.dispatchEvent(new MouseEvent('mouseup'));
    layout();
    const red = document.getElementById('f00');
    add('colour wrap of a selection', timed(() => red.dispatchEvent(new MouseEvent('click'))));
  }
  getSelection().removeAllRanges();
  return Object.entries(samples);
}

/**
 * Runs in the page: the find box's keystrokes. Each query is typed a letter at a
 * time into the open box (the field's text set, then its input event): the search
 * over every chapter alone (findLines), and the search with its results drawn and
 * laid out. The first opening, which builds the index, is timed once.
 */
function timeFindKeystrokes(repeat, queries) {
  const page = window.quorPage;
  const layout = () => document.documentElement.getBoundingClientRect();
  const samples = {};
  const add = (name, value) => (samples[name] ??= []).push(value);
  const item = document.querySelector('#CONTROLBAR > :nth-child(8)');
  let start = performance.now();
  item.click();
  layout();
  add('find box, first opening (index built)', performance.now() - start);
  const field = document.getElementById('FINDFIELD');
  const rounds = Math.max(1, Math.ceil(repeat / 10));
  for (let round = 0; round < rounds; round++) {
    for (const query of queries) {
      for (let n = 1; n <= query.length; n++) {
        const typed = query.slice(0, n);
        start = performance.now();
        page.findLines(typed);
        add('find keystroke, search of every chapter', performance.now() - start);
        field.textContent = typed;
        start = performance.now();
        field.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: typed.slice(-1) }));
        layout();
        add('find keystroke, search and results drawn', performance.now() - start);
      }
    }
  }
  field.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape' }));
  return Object.entries(samples);
}

const letters = (n) => Array.from({ length: n }, (_, i) => String.fromCharCode(97 + (i % 26)));

it(`times the page's redraws (${REPEAT} of each)`, { timeout: 900000 }, async () => {
  const app = await openApp();
  try {
    await app.eval(installKeyTimer, true);
    await app.eval(() => window.quorPage.loadChapter(12));
    /**
     * Presses `values` as one batch whose keys count as `kind` ('': not timed); waits until all are handled.
     * In short runs: a busy machine can take longer than the harness waits for a long one.
     */
    const batch = (kind, values) => timeKeys(app, kind, values, { chunk: 10 });
    // Line 4 of chapter 12: typed in the middle, then taken out again.
    await clickCaret(app, '#T3 l-p', 4);
    await batch('key, middle of a line (chapter 12)', letters(REPEAT));
    await batch('', Array(REPEAT).fill(BACKSPACE));
    // The same line's end.
    await clickCaret(app, '#T3 l-p', 8);
    const s = await app.eval(() => window.quorPage.CursorState);
    await batch('', Array(Math.max(0, s.LastCharOffset - s.CaretOffset)).fill(RIGHT));
    await batch('key, end of a line (chapter 12)', letters(REPEAT));
    await batch('', Array(REPEAT).fill(BACKSPACE));
    const keys = await app.eval(keyTimings);
    // The engine's floor for a key: a letter put into the same line's text by a bare write, laid out, no script.
    const floor = await app.eval((repeat) => {
      const text = /** @type {Text} */ (document.createTreeWalker(/** @type {Node} */ (document.querySelector('#T3 l-p')), NodeFilter.SHOW_TEXT).nextNode());
      const samples = [];
      for (let i = 0; i < repeat; i++) {
        const start = performance.now();
        text.insertData(Math.min(4, text.length), 'a');
        document.documentElement.getBoundingClientRect();
        samples.push(performance.now() - start);
        text.deleteData(Math.min(4, text.length - 1), 1);
        document.documentElement.getBoundingClientRect();
      }
      return samples;
    }, REPEAT);
    keys.push(['key: engine floor (a letter written into the line, laid out, no script)', floor]);

    await app.reload();
    const redraws = await app.eval(timeRedraws, REPEAT, GERMAN, CZECH);
    await app.reload();
    const finds = await app.eval(timeFindKeystrokes, REPEAT, FIND_QUERIES);
    writeFileSync(/** @type {string} */ (process.env.QUOR_BENCH_OUT), JSON.stringify({ engine: app.engine, samples: [...keys, ...redraws, ...finds] }));
  } finally {
    await app.close();
  }
});
