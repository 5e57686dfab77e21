// @ts-check
// Every chapter of the corpus, shown and redrawn in every language, through the
// same calls and events the page uses, without an error anywhere in the page.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { openApp } from './lib/app.mjs';
import { collectErrors } from './lib/in-page.mjs';

let app;
before(async () => {
  app = await openApp();
});
after(() => app?.close());

describe('the corpus in six languages', () => {
  it('loads each chapter and redraws it in each language without an error', async () => {
    await app.eval(collectErrors, { rejections: true });
    const report = await app.eval(() => {
      const errors = window.__errors;
      const consoleError = console.error;
      console.error = (...args) => errors.push(args.join(' '));
      const weekdays = ['SUN', 'MON', 'TUE', 'WED', 'THU', 'FRI', 'SAT'];
      const codes = ['EN', 'ES', 'FR', 'DE', 'IT', 'ČE'];
      // What the locale relay raises for a language choice.
      const chooseLanguage = (k) => {
        for (const detail of [
          { Category: 'LANGUAGEchangedCUSTOMELEMENTS!', Arg1: k, Arg2: '', Arg3: '' },
          { Category: 'LANGUAGEchanged!', Arg1: k, Arg2: weekdays, Arg3: codes },
        ]) {
          document.dispatchEvent(new CustomEvent('MI', { detail }));
        }
      };
      const page = window.quorPage;
      const problems = [];
      try {
        for (let chapter = 0; chapter < 47; chapter++) {
          for (const language of [3, 0, 1, 2, 4, 5]) {
            chooseLanguage(language);
            page.loadChapter(chapter);
            chooseLanguage(language); // the redraw path of the line view
            const rows = document.querySelectorAll('#BASE > div[id^="T"]');
            const expected = page.ChapterLines[chapter].length;
            if (rows.length !== expected || page.CursorState.nthLine !== expected) {
              problems.push(`chapter ${chapter}, language ${language}: ${rows.length} rows for ${expected} lines`);
            }
            for (const row of rows) {
              const tails = row.querySelectorAll(':scope > t-[tail]').length;
              if (tails > (language === 3 ? 1 : 0)) problems.push(`chapter ${chapter} ${row.id}: ${tails} tails in language ${language}`);
            }
          }
        }
      } finally {
        console.error = consoleError;
      }
      return { errors, problems, language: page.ElementLanguageIndex };
    });
    assert.deepEqual(report.errors, []);
    assert.deepEqual(report.problems, []);
    assert.equal(report.language, 5);
  });
});
