// @ts-check
// Chapter loading, the title line, the chapter picker and the note pop-up.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { openApp } from './lib/app.mjs';


/** The title line and the line view as the user sees them. */
function shown() {
  const q = window.quorPage;
  const cells = [...document.querySelectorAll('#BASE > div[id^="T"]')];
  return {
    bold: q.TitleLine.querySelector('b')?.textContent ?? null,
    title: q.TitleLine.textContent,
    marker: q.TitleLine.querySelector('sup')?.textContent ?? null,
    rows: cells.length,
    nthLine: q.CursorState.nthLine,
    cells: cells.map((c) => c.innerHTML),
  };
}

describe('chapters', () => {
  let app;
  before(async () => {
    app = await openApp();
  });
  after(async () => {
    await app?.close();
  });

  it('starts on chapter 44 with the caret record on line 2', async () => {
    const state = await app.eval(shown);
    assert.equal(state.bold, '44');
    assert.match(state.title, /^44\s*\u00a0\s*mathematics\s+notes$/);
    assert.equal(state.marker, 'notes');
    assert.equal(state.rows, 13);
    assert.equal(state.nthLine, 13);
    const cursor = await app.eval(() => {
      const c = window.quorPage.CursorState;
      return { LineNo: c.LineNo, CaretOffset: c.CaretOffset, ranges: window.getSelection().rangeCount };
    });
    // The start marker cannot take focus, so no caret is placed.
    assert.deepEqual(cursor, { LineNo: 1, CaretOffset: 2, ranges: 0 });
  });

  it('shows chapter 0 as an empty title and one empty line, and chapter 13 as one marker line', async () => {
    await app.eval(() => window.quorPage.loadChapter(0));
    const zero = await app.eval(shown);
    assert.equal(zero.bold, '0');
    assert.match(zero.title, /^0\s*\u00a0\s*$/);
    assert.equal(zero.marker, null);
    assert.deepEqual([zero.rows, zero.nthLine, zero.cells], [1, 1, ['']]);

    await app.eval(() => window.quorPage.loadChapter(13));
    const thirteen = {
      ...(await app.eval(shown)),
      tags: await app.eval(() => [...document.getElementById('T0').children].map((e) => [e.tagName, e.childElementCount])),
    };
    assert.match(thirteen.title, /^13\s*\u00a0\s*conditionals\s+notes$/);
    assert.equal(thirteen.rows, 1);
    assert.deepEqual(thirteen.tags, [
      ['X-', 0],
      ['T-', 0],
    ]);
  });

  it('lists chapters 0-25 on the left and 26-46 on the right, without note markers', async () => {
    const picker = await app.eval(() => {
      const p = /** @type {HTMLDivElement} */ (window.quorPage.ChapterPicker);
      const [left, right] = p.children;
      const number = (e) => Number(e.querySelector('b').textContent);
      return {
        columns: p.childElementCount,
        left: [...left.children].map(number),
        right: [...right.children].map(number),
        first: left.children[0].innerHTML,
        seventh: left.children[7].textContent,
        hasMarker: p.querySelector('sup') !== null || p.textContent.includes('notes'),
        columnLefts: [left.style.left, right.style.left],
      };
    });
    assert.equal(picker.columns, 2);
    assert.deepEqual(picker.left, Array.from({ length: 26 }, (_, k) => k));
    assert.deepEqual(picker.right, Array.from({ length: 21 }, (_, k) => k + 26));
    assert.equal(picker.first, '<b>0</b>  &nbsp; ');
    assert.match(picker.seventh, /^7\s*\u00a0\s*an introductory mix : extensionals, .* arrays\s*$/);
    assert.equal(picker.hasMarker, false);
    assert.deepEqual(picker.columnLefts, ['2%', '51%']);
  });

  it('opens the picker from the title line, hides it when the pointer leaves, and loads a picked chapter', async () => {
    await app.eval(() => window.quorPage.loadChapter(44));
    const visibility = () => /** @type {HTMLDivElement} */ (window.quorPage.ChapterPicker).style.visibility;
    assert.equal(await app.eval(visibility), 'hidden');

    // A click on the title line away from the marker opens the picker.
    const titleRect = await app.eval(() => {
      const r = window.quorPage.TitleLine.getBoundingClientRect();
      return { x: r.left + r.width * 0.8, y: r.top + r.height / 2 };
    });
    await app.moveTo(titleRect.x, titleRect.y);
    assert.equal(await app.eval(() => window.quorPage.TitleLine.style.color), 'rgb(153, 153, 153)');
    await app.clickPoint(titleRect.x, titleRect.y);
    assert.equal(await app.eval(visibility), 'visible');

    // Moving over an entry keeps the picker open and lights the entry.
    const entry = await app.eval(() => {
      const r = /** @type {HTMLDivElement} */ (window.quorPage.ChapterPicker).children[0].children[3].getBoundingClientRect();
      return { x: r.left + 10, y: r.top + r.height / 2 };
    });
    await app.moveTo(entry.x, entry.y);
    const lit = await app.eval(() => [
      /** @type {HTMLDivElement} */ (window.quorPage.ChapterPicker).style.visibility,
      /** @type {HTMLDivElement} */ (window.quorPage.ChapterPicker).children[0].children[3].style.color,
    ]);
    assert.deepEqual(lit, ['visible', 'rgb(238, 238, 238)']);

    // Leaving it hides it.
    await app.moveTo(5, 900);
    assert.equal(await app.eval(visibility), 'hidden');
    assert.equal(await app.eval(() => window.quorPage.TitleLine.style.color), 'rgb(85, 85, 85)');

    // Open again and pick chapter 3.
    await app.clickPoint(titleRect.x, titleRect.y);
    await app.eval(() => (window.__oldPicker = window.quorPage.ChapterPicker));
    await app.clickPoint(entry.x, entry.y);
    const picked = await app.eval(() => ({
      bold: window.quorPage.TitleLine.querySelector('b').textContent,
      rows: document.querySelectorAll('#BASE > div[id^="T"]').length,
      picker: /** @type {HTMLDivElement} */ (window.quorPage.ChapterPicker).style.visibility,
      oldPickerKept: document.body.contains(window.__oldPicker),
      pickers: [...document.body.children].filter((e) => e.style.zIndex === '100').length,
    }));
    assert.equal(picked.bold, '3');
    assert.equal(picked.rows, 3);
    assert.equal(picked.picker, 'hidden');
    // One picker lives at a time: the one of the previous load is removed.
    assert.equal(picked.oldPickerKept, false);
    assert.equal(picked.pickers, 1);
  });

  it('opens the note pop-up with the marker id, keeps it across chapters, and closes it from its sensor', async () => {
    await app.eval(() => window.quorPage.loadChapter(7));
    await app.click('#N6');
    const note = () => {
      const n = /** @type {NonNullable<typeof window.quorPage.NotePopup>} */ (window.quorPage.NotePopup);
      return { visibility: n.Popup.style.visibility, text: n.Panel.textContent };
    };
    assert.deepEqual(await app.eval(note), { visibility: 'visible', text: 'N6' });
    assert.equal(await app.eval(() => /** @type {HTMLDivElement} */ (window.quorPage.ChapterPicker).style.visibility), 'hidden');

    await app.eval(() => window.quorPage.loadChapter(1));
    assert.equal((await app.eval(note)).visibility, 'visible');

    await app.eval(() => {
      const sensor = /** @type {NonNullable<typeof window.quorPage.NotePopup>} */ (window.quorPage.NotePopup).CloseSensor;
      sensor.dataset.probe = 'close';
    });
    await app.click('[data-probe="close"]');
    assert.equal((await app.eval(note)).visibility, 'hidden');
  });

  it('shows a chapter as stored again after its lines were edited', async () => {
    await app.eval(() => window.quorPage.loadChapter(1));
    const fresh = (await app.eval(shown)).cells;
    await app.eval(() => {
      document.getElementById('T0').innerHTML = '<x-></x->edited';
      document.getElementById('T3').textContent = '';
      window.quorPage.loadChapter(2);
      window.quorPage.loadChapter(1);
    });
    assert.deepEqual((await app.eval(shown)).cells, fresh);
    const stored = await app.eval(() => window.quorPage.ChapterLines[1][0]);
    assert.ok(stored.startsWith('<x-></x-><t-><k-m _=. p=1>'));
  });
});
