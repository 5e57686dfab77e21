// @ts-check
// The line view under the pointer and the bus: the highlight bar, the numbers
// sensor, keyword and seed clicks, selections in text segments, the redraw on a
// language change, and rows that vanished with a shorter chapter.
import { after, before, beforeEach, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { openApp } from './lib/app.mjs';
import { caretPoint } from './lib/caret-point.mjs';
import { collectErrors, installReaders, readerSources } from './lib/in-page.mjs';


const NIGHT_BAR = 'rgb(22, 22, 25)';
const DAY_BAR = 'rgb(244, 244, 244)';

/** The background of every text cell that is not transparent, by row. */
function bars() {
  const painted = {};
  for (const cell of document.querySelectorAll('#BASE > div[id^="T"]')) {
    const bg = cell.style.backgroundColor;
    if (bg && bg !== 'transparent' && bg !== 'rgba(0, 0, 0, 0)') painted[cell.id] = bg;
  }
  const c = window.quorPage.CursorState;
  return { painted, YOffset: c.YOffset, hthLine: c.hthLine };
}

function cursor() {
  const c = window.quorPage.CursorState;
  const o = window.quorPage.OperationState;
  return {
    LineNo: c.LineNo,
    CaretOffset: c.CaretOffset,
    LastCharOffset: c.LastCharOffset,
    Element: c.Element ? c.Element.tagName : null,
    LineDIV: c.LineDIV ? c.LineDIV.id : null,
    Operator: o.Operator,
    Operation: o.Operation,
  };
}

function switchDayNight() {
  document.dispatchEvent(new CustomEvent('CONTROLBAR', { detail: { Category: 'DAYNIGHTchanged', Arg1: '--n' } }));
}

function changeLanguage(index) {
  const mi = (detail) => document.dispatchEvent(new CustomEvent('MI', { detail }));
  mi({ Category: 'LANGUAGEchangedCUSTOMELEMENTS!', Arg1: index, Arg2: '', Arg3: '' });
  mi({
    Category: 'LANGUAGEchanged!',
    Arg1: index,
    Arg2: ['Sonntag', 'Montag', 'Dienstag', 'Mittwoch', 'Donnerstag', 'Freitag', 'Samstag'],
    Arg3: ['EN', 'ES', 'FR', 'DE', 'IT', 'ČE'],
  });
}

describe('line view under the pointer', () => {
  let app;
  before(async () => {
    app = await openApp();
  });
  beforeEach(async () => {
    await app.reload();
    await app.eval(collectErrors);
    await app.eval(installReaders, readerSources({ __cursor: cursor, __bars: bars }));
  });
  after(async () => {
    await app?.close();
  });

  it('moves the highlight bar with the pointer and repaints it on a day/night switch', async () => {
    // The start-up announcement paints line 2 (row 1).
    assert.deepEqual(await app.eval(bars), { painted: { T1: NIGHT_BAR }, YOffset: 1, hthLine: 1 });
    await app.hover('#T3');
    assert.deepEqual(await app.eval(bars), { painted: { T3: NIGHT_BAR }, YOffset: 3, hthLine: 3 });
    await app.hover('#T5');
    assert.deepEqual(await app.eval(bars), { painted: { T5: NIGHT_BAR }, YOffset: 5, hthLine: 5 });
    await app.eval(switchDayNight);
    assert.deepEqual(await app.eval(bars), { painted: { T5: DAY_BAR }, YOffset: 5, hthLine: 5 });
    await app.eval(switchDayNight);
    assert.deepEqual(await app.eval(bars), { painted: { T5: NIGHT_BAR }, YOffset: 5, hthLine: 5 });
    assert.deepEqual(await app.eval(() => window.__errors), []);
  });

  it('lifts the numbers veil while the pointer is on the number column', async () => {
    await app.eval(() => (window.quorPage.LineView.NumbersSensor.dataset.probe = 'sensor'));
    const veil = () => window.quorPage.LineView.NumbersVeil.style.visibility;
    await app.hover('[data-probe="sensor"]');
    assert.equal(await app.eval(veil), 'hidden');
    await app.hover('#T3');
    assert.equal(await app.eval(veil), 'visible');
  });

  it('makes a clicked keyword line current without touching the pending operation', async () => {
    await app.eval(() => {
      window.quorPage.loadChapter(1);
      window.quorPage.OperationState.Operator = 'k';
      window.quorPage.OperationState.Operation = 'symbolentry';
    });
    await app.click('#T3 k-o');
    const state = await app.eval(() => ({
      ...window.__cursor(),
      rendered: document.getElementById('T3').innerText.length,
      measured: window.quorPage.CaretOperations.measureCaretOffset(document.getElementById('T3')),
      lastRange: window.quorPage.LastRange !== null,
    }));
    assert.equal(state.LineNo, 3);
    assert.equal(state.LineDIV, 'T3');
    assert.equal(state.Element, 'K-O');
    assert.equal(state.LastCharOffset, state.rendered);
    assert.equal(state.CaretOffset, state.measured);
    assert.ok(state.CaretOffset > 0);
    assert.equal(state.lastRange, true);
    assert.deepEqual([state.Operator, state.Operation], ['k', 'symbolentry']);
  });

  it('makes an empty line current from its seed, also after the lines were redrawn', async () => {
    await app.click('#T9 > div');
    assert.deepEqual(await app.eval(cursor), {
      LineNo: 9,
      CaretOffset: 1,
      LastCharOffset: 1,
      Element: null,
      LineDIV: null,
      Operator: '.click',
      Operation: '.repositioning',
    });
    await app.eval(changeLanguage, 0);
    await app.click('#T11 > div');
    assert.equal(await app.eval(() => window.quorPage.CursorState.LineNo), 11);
  });

  it('records a selection that ends inside a text segment, and a plain click there as repositioning', async () => {
    await app.eval(() =>
      // Row 4: clear of the covers at the top of the window.
      window.quorPage.LineView.loadLines([
        ...Array(4).fill('<x-></x->'),
        '<x-></x-><t-><l-t><s->Comme</s-><s->il faut</s-></l-t></t->',
      ]),
    );
    // Pixel positions of characters of the first segment.
    await app.drag(await app.eval(caretPoint, '#T4 s-', 0), await app.eval(caretPoint, '#T4 s-', 3));
    const selected = await app.eval(() => {
      const s = window.quorPage.CursorState.Selection;
      return s && { end: s.EndElement.tagName, text: s.Text.toString(), caret: s.EndCaret, ...window.__cursor() };
    });
    assert.ok(selected, 'a selection is recorded');
    assert.equal(selected.end, 'S-');
    assert.equal(selected.text, 'Com');
    assert.equal(selected.caret, 3);
    assert.equal(selected.LineNo, 4);
    assert.deepEqual([selected.Operator, selected.Operation], ['.click + .select', '.directselection']);

    await app.click('#T4 s- + s-', 4, 6);
    assert.deepEqual(
      await app.eval(() => [window.quorPage.OperationState.Operator, window.quorPage.OperationState.Operation]),
      ['.click', '.repositioning'],
    );
  });

  it('redraws the keywords of every line but the first on a language change, in place, dropping split keyword tails', async () => {
    await app.eval(() => window.quorPage.loadChapter(1));
    const before = await app.eval(() => {
      // Mark each row's elements and give row 2 a tail left over from an earlier drawing.
      for (const e of document.querySelectorAll('#BASE x-')) /** @type {any} */ (e).__old = true;
      const tail = document.createElement('t-');
      tail.setAttribute('tail', '1');
      document.getElementById('T2').append(tail);
      return [...document.querySelectorAll('#BASE k-o[L]')].map((k) => [/** @type {HTMLElement} */ (k.closest('div')).id, k.textContent]);
    });
    await app.eval(changeLanguage, 3);
    const afterChange = await app.eval(() => ({
      kept: [...document.querySelectorAll('#BASE > div[id^="T"]')].map((c) => /** @type {any} */ (c.firstElementChild)?.__old === true),
      tails: document.querySelectorAll('#T2 [tail]').length,
      keywords: [...document.querySelectorAll('#BASE k-o[L]')].map((k) => [/** @type {HTMLElement} */ (k.closest('div')).id, k.textContent]),
    }));
    // The rows keep their elements: only the keywords' words are drawn again.
    assert.deepEqual(afterChange.kept, [true, true, true, true, true, true]);
    assert.equal(afterChange.tails, 0);
    // Row 0 keeps its English keyword; the redrawn rows look theirs up in German.
    const [first, ...rest] = before;
    assert.deepEqual(afterChange.keywords[0], first);
    for (const [i, [row, word]] of rest.entries()) {
      assert.equal(afterChange.keywords[i + 1][0], row);
      assert.notEqual(afterChange.keywords[i + 1][1], word, `${row} is redrawn in German`);
    }
    assert.deepEqual(await app.eval(() => window.__errors), []);
  });

  it('ignores a notation element outside the lines', async () => {
    const unchanged = await app.eval(() => {
      const before = JSON.stringify(window.__cursor());
      const outside = document.createElement('div');
      outside.innerHTML = '<k-o L=1></k-o>';
      document.body.append(outside);
      document.dispatchEvent(
        new CustomEvent('QUORETTE', { detail: { Element: outside.firstChild, Operator: 'click' } }),
      );
      outside.remove();
      return before === JSON.stringify(window.__cursor());
    });
    assert.equal(unchanged, true);
  });

  it('stays harmless when the bar and the cursor name rows a shorter chapter does not have', async () => {
    await app.hover('#T12');
    await app.click('#T11 > div');
    await app.eval(() => window.quorPage.loadChapter(3));
    // Row 12 and row 11 are gone; theme, language, pointer and the seed's stale index must not throw.
    await app.eval(switchDayNight);
    await app.eval(changeLanguage, 1);
    await app.hover('#T1');
    await app.click('#T2 k-g');
    const state = await app.eval(() => ({
      ...window.__bars(),
      errors: window.__errors,
      LineNo: window.quorPage.CursorState.LineNo,
    }));
    assert.deepEqual(state.errors, []);
    // The click's pointer move carried the bar on to row 2.
    assert.deepEqual(Object.keys(state.painted), ['T2']);
    assert.equal(state.YOffset, 2);
    assert.equal(state.LineNo, 2);
  });
});
