// @ts-check
// A user's session on chapter 44 with real keys and the real wheel (X input in
// the program): click into line 2, type, delete, move by characters and words,
// change lines, scroll, page, resize the text with Control held, and toggle the
// page's caps lock with a Shift double tap. With QUOR_SCREENSHOT_DIR set, the
// typed line is saved there: typed-line-<engine>.png (the line) and
// typed-line-window-<engine>.png (the window).
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { openApp } from './lib/app.mjs';
import { clickCaret } from './lib/caret-point.mjs';
import { collectErrors } from './lib/in-page.mjs';
import { tapModifiers } from './lib/taps.mjs';

const SHIFT = '\uE008';
const CONTROL = '\uE009';
const [LEFT, UP, RIGHT, DOWN] = ['\uE012', '\uE013', '\uE014', '\uE015'];
const [BACKSPACE, PAGE_UP, PAGE_DOWN] = ['\uE003', '\uE00E', '\uE00F'];

function cursor() {
  const c = window.quorPage.CursorState;
  const line = window.quorPage.LineView.Line[c.LineNo].TextDIV;
  return {
    LineNo: c.LineNo,
    Element: c.Element?.tagName ?? null,
    CaretOffset: c.CaretOffset,
    caret: window.quorPage.CaretOperations.measureCaretOffset(line),
    CapsLock: window.quorPage.OperationState.CapsLock,
  };
}

const comment = () => document.querySelector('#T1 z-c').textContent;

describe('an editing session on chapter 44', () => {
  let app;
  before(async () => {
    app = await openApp();
    await app.eval(collectErrors);
  });
  after(async () => {
    await app?.close();
  });

  it('edits, moves, scrolls and resizes with real keys and the wheel', async () => {
    const pause = () => app.keyActions([{ type: 'pause', duration: 300 }]);
    const start = await app.eval(comment);
    assert.ok(start.endsWith('reveals it'));

    // Type at the end of line 2's comment, delete, move back and type again.
    await clickCaret(app, '#T1 z-c', start.length);
    assert.equal((await app.eval(cursor)).LineNo, 1);
    await app.keys(' ');
    await app.chord([SHIFT], 'q');
    await app.keys(...'uorx');
    await app.keys(BACKSPACE);
    assert.equal(await app.eval(comment), `${start}Quor`);
    // The comment's leading blank is counted but not rendered, so the caret's count
    // runs one ahead of the rendered length: keep it off the line's end, where a
    // typed letter would be appended to the line instead.
    await app.keys(LEFT, LEFT, LEFT, LEFT, RIGHT);
    await pause();
    // Caps lock from a Shift double tap: the next letters are capitals.
    assert.deepEqual(await tapModifiers(app, [SHIFT, 40, SHIFT]), ['sF', 'sF2']);
    assert.equal((await app.eval(cursor)).CapsLock, 1);
    await pause();
    await app.keys('e', 'd');
    assert.equal(await app.eval(comment), `${start}QuEDor`);
    const typed = await app.eval(cursor);
    assert.equal(typed.caret, typed.CaretOffset);
    if (process.env.QUOR_SCREENSHOT_DIR) {
      await app.screenshot(join(process.env.QUOR_SCREENSHOT_DIR, `typed-line-window-${app.engine}.png`));
      // Chromium scrolls the element into view for its picture: BASE goes back to where it was.
      await app.screenshotOf('#T1', join(process.env.QUOR_SCREENSHOT_DIR, `typed-line-${app.engine}.png`));
      await app.eval(() => window.quorPage.LineView.Base.scrollTo(0, 0));
    }

    // Words: from the name y of line 7 across its token groups.
    await app.click('#T6 e-n');
    await pause();
    await app.chord([CONTROL], RIGHT, RIGHT, LEFT);
    const words = await app.eval(cursor);
    assert.equal(words.LineNo, 6);
    assert.notEqual(words.Element, 'E-N');
    assert.equal(words.caret, words.CaretOffset);

    // Lines.
    await app.keys(DOWN, DOWN, UP);
    assert.equal((await app.eval(cursor)).LineNo, 7);

    // The wheel and the page keys.
    const top = () => app.eval(() => window.quorPage.LineView.Base.style.top);
    const row = await app.rect('#T7');
    await app.wheel(row.left + 60, row.top + 4, 2);
    await app.wheel(row.left + 60, row.top + 4, -1);
    assert.equal(await top(), '6%');
    await app.keys(PAGE_DOWN);
    assert.equal(await top(), '-14%');
    await app.keys(PAGE_UP);
    assert.equal(await top(), '6%');
    await app.keys(PAGE_UP);
    assert.equal(await top(), '10%');

    // Larger twice and smaller once, with Control held.
    const size = () => app.eval(() => parseInt(getComputedStyle(document.documentElement).getPropertyValue('--MasterFontSize'), 10));
    const before = await size();
    await pause();
    await app.chord([CONTROL], '=', '=');
    await pause();
    await app.chord([CONTROL], '-');
    assert.equal(await size(), before + 1);

    assert.equal(await app.eval(comment), `${start}QuEDor`);
    assert.deepEqual(await app.eval(() => window.__errors), []);
  });
});
