// @ts-check
// The line view's layout of a chapter (row tops, short lines, seeds, commented-out
// lines) and the caret-offset operations the editor builds on.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { openApp } from './lib/app.mjs';

/** Each row as laid out: its top in em below row 0, seed, number size, opacity. */
function layout() {
  const rootPx = parseFloat(getComputedStyle(document.documentElement).fontSize);
  const cells = [...document.querySelectorAll('#BASE > div[id^="T"]')];
  const top0 = cells[0].getBoundingClientRect().top;
  return cells.map((cell) => {
    const label = /** @type {Element} */ (document.getElementById(cell.id.slice(1)).firstElementChild);
    return {
      top: Math.round(((cell.getBoundingClientRect().top - top0) / rootPx) * 100) / 100,
      seed: cell.querySelector(':scope > div') !== null,
      labelPx: parseFloat(getComputedStyle(label).fontSize),
      label: label.textContent,
      opacity: cell.style.opacity,
    };
  });
}

describe('line view layout', () => {
  let app;
  before(async () => {
    app = await openApp();
  });
  after(async () => {
    await app?.close();
  });

  it('builds the covers, BASE, the numbers veil and its sensor in order', async () => {
    const built = await app.eval(() => {
      const v = window.quorPage.LineView;
      const order = [...document.body.children];
      const at = (e) => order.indexOf(e);
      const band = /** @type {Element} */ (v.UpperCover.previousElementSibling);
      return {
        band: band.className,
        order: [at(band), at(v.UpperCover), at(v.Base), at(v.NumbersVeil), at(v.NumbersSensor)],
        base: [v.Base.id, v.Base.style.top, v.Base.style.left, v.Base.style.overflow],
        veil: [v.NumbersVeil.id, v.NumbersVeil.style.left, v.NumbersVeil.style.position],
        sensorLeft: v.NumbersSensor.style.left,
      };
    });
    assert.equal(built.band, 'sUCG');
    assert.deepEqual(
      built.order.map((i) => i - built.order[0]),
      [0, 1, 2, 3, 4],
    );
    assert.deepEqual(built.base, ['BASE', '10%', '-1.2%', 'hidden']);
    assert.deepEqual(built.veil, ['NumbersVeil', '2.4%', 'fixed']);
    assert.equal(built.sensorLeft, '2.4%');
  });

  it('lays out chapter 44: the integral line pushes its neighbours, empty lines are short and seeded', async () => {
    const rows = await app.eval(layout);
    assert.deepEqual(
      rows.map((r) => r.top),
      [0, 1.5, 3, 4.5, 6, 7.5, 9, 11.14, 13.28, 14.78, 15.53, 16.28, 17.03],
    );
    assert.deepEqual(
      rows.map((r) => r.seed),
      [false, false, false, false, false, false, false, false, false, true, true, true, false],
    );
    assert.deepEqual(
      rows.map((r) => r.label),
      ['1', '2', '3', '4', '5', '6', '7', '8', '9', '10', '11', '12', '13'],
    );
  });

  it('sizes, seeds and dims lines by their markup', async () => {
    const lines = [
      /* 0 */ '<x-></x->', // 2 "<": short, seeded
      /* 1 */ '<x- b=1></x->', // short, but not the bare marker: no seed
      /* 2 */ '<x-></x-><t-></t->', // 4 "<": short
      /* 3 */ '<x-></x-><t->', // 3 "<": full height
      /* 4 */ '<x-></x-><t-><i->a</i-></t->', // owes the next line's integral
      /* 5 */ '<x-></x-><t-><i->∫</i-></t->', // its own and the next one's
      /* 6 */ '<x- d=M></x-><t- o=∫><i->∫</i-></t->', // its own only
      /* 7 */ '<x-></x->--<t-><i->b</i-></t->', // commented out
      /* 8 */ '<x-></x->-- <t->', // not exactly "--"
      /* 9 */ '<x-></x-> ', // 2 "<" but not bare: short, no seed
      /* 10 */ '<x-></x-><t-><i->∫</i-></t->', // the last line owes nothing
    ];
    await app.eval((l) => window.quorPage.LineView.loadLines(l), lines);
    const rows = await app.eval(layout);
    assert.deepEqual(
      rows.map((r) => r.top),
      [0, 0.75, 1.5, 2.25, 3.75, 5.89, 8.67, 10.81, 12.31, 13.81, 15.2],
    );
    assert.deepEqual(
      rows.map((r) => r.seed),
      [true, false, false, false, false, false, false, false, false, false, false],
    );
    // Short lines carry their number at 0.5em of the 1rem number cell.
    const rootPx = await app.eval(() => parseFloat(getComputedStyle(document.documentElement).fontSize));
    assert.deepEqual(
      rows.map((r) => r.labelPx === rootPx * 0.5),
      [true, true, true, false, false, false, false, false, false, true, false],
    );
    assert.deepEqual(
      rows.map((r) => r.opacity),
      ['', '', '', '', '', '', '', '0.5', '', '', ''],
    );
    const commented = await app.eval(() => {
      const cell = document.getElementById('T7');
      const mark = /** @type {Element} */ (cell.firstElementChild).querySelector('span');
      return {
        dashes: cell.childNodes[1].textContent,
        mark: mark && [mark.textContent, mark.style.position, mark.style.left, mark.style.color],
        other: document.getElementById('T8').childNodes[1].textContent,
      };
    });
    assert.deepEqual(commented, {
      dashes: '',
      mark: ['--', 'absolute', '0px', 'rgb(255, 0, 0)'],
      other: '-- ',
    });
    assert.equal(await app.eval(() => window.quorPage.CursorState.nthLine), lines.length);
  });

  it('dims the one commented-out line of chapter 12', async () => {
    const dimmed = await app.eval(() => {
      window.quorPage.loadChapter(12);
      return [...document.querySelectorAll('#BASE > div[id^="T"]')]
        .filter((c) => c.style.opacity === '0.5')
        .map((c) => [/** @type {Element} */ (c.firstElementChild).lastElementChild?.textContent, c.childNodes[1].textContent]);
    });
    assert.deepEqual(dimmed, [['--', '']]);
  });

  it('replaces every row on a load: 3 lines after 24 leave 3 rows', async () => {
    const counts = await app.eval(() => {
      const q = window.quorPage;
      q.loadChapter(4);
      const before = [q.LineView.Base.childElementCount, q.CursorState.nthLine];
      q.loadChapter(3);
      return [...before, q.LineView.Base.childElementCount, q.CursorState.nthLine, q.LineView.Line.length];
    });
    assert.deepEqual(counts, [48, 24, 6, 3, 3]);
    const ids = await app.eval(() => [...document.getElementById('BASE').children].map((e) => e.id));
    assert.deepEqual(ids, ['0', 'T0', '1', 'T1', '2', 'T2']);
  });

  it('points the keyword and word colours at the mode of the load', async () => {
    const read = () =>
      ['--dnKWColor', '--dnKWWeight', '--dnOWColor', '--dnOWWeight'].map((p) =>
        document.documentElement.style.getPropertyValue(p),
      );
    assert.deepEqual(await app.eval(read), ['var(--nKWColor)', 'var(--nKWWeight)', 'var(--nOWColor)', 'var(--nOWWeight)']);
    await app.eval(() => {
      window.quorPage.GlobalSettings.DaytimeMode = '--d';
      window.quorPage.loadChapter(1);
      window.quorPage.GlobalSettings.DaytimeMode = '--n';
    });
    assert.deepEqual(await app.eval(read), ['var(--dKWColor)', 'var(--dKWWeight)', 'var(--dOWColor)', 'var(--dOWWeight)']);
  });

  it('keeps the document and BASE still when the engine scrolls to show a line: the lines move by as much instead', async () => {
    const seen = await app.eval(async () => {
      const q = window.quorPage;
      const frames = async () => {
        for (let i = 0; i < 3; i += 1) await new Promise((resolve) => requestAnimationFrame(resolve));
      };
      const still = () => [window.scrollX, window.scrollY, q.LineView.Base.scrollTop];
      // Chapter 12's lines three times over: taller than BASE, so that BASE can scroll as well as the document.
      q.loadChapter(12);
      const [head, title, ...lines] = q.linesFileText().split('\n').filter((line) => line !== '');
      const opened = q.openLinesFile([head, title, ...lines, ...lines, ...lines, ''].join('\n'), 'long.quor');
      if (!opened.ok) throw new Error('the long file did not open');
      const cells = [...document.querySelectorAll('#BASE > div[id^="T"]')];
      const last = /** @type {HTMLElement} */ (cells[cells.length - 1]);
      const below = last.getBoundingClientRect().top > innerHeight;
      last.scrollIntoView({ block: 'end' });
      await frames();
      const shown = last.getBoundingClientRect();
      const afterCaret = { still: still(), baseTop: q.LineView.baseTop, shown: shown.bottom <= innerHeight + 1 && shown.top >= 0 };
      // BASE scrolled by itself: the same amount comes back as the lines' top.
      const top = q.LineView.baseTop;
      q.LineView.Base.scrollTop = Math.round(innerHeight / 10);
      await frames();
      return { below, afterCaret, afterBase: { still: still(), moved: Math.round((top - q.LineView.baseTop) * 10) / 10 } };
    });
    assert.equal(seen.below, true, 'the last line starts below the window');
    assert.deepEqual(seen.afterCaret.still, [0, 0, 0]);
    assert.ok(seen.afterCaret.baseTop < 10, `the lines moved up (top ${seen.afterCaret.baseTop}%)`);
    assert.equal(seen.afterCaret.shown, true, 'the line the engine scrolled to stays in the window');
    assert.deepEqual(seen.afterBase, { still: [0, 0, 0], moved: 10 });
  });
});

describe('caret offsets', () => {
  let app;
  before(async () => {
    app = await openApp();
    // Text nodes "abc", "hid" (never rendered), "de", "f", "g".
    await app.eval(() =>
      window.quorPage.LineView.loadLines([
        '<x-></x-><i- id="A">abc</i-><i- id="H" style="display:none">hid</i-><i- id="B">de<b>f</b>g</i-><i- id="C">h</i->',
      ]),
    );
  });
  after(async () => {
    await app?.close();
  });

  it('measures from an element to the selection end, counting unrendered text', async () => {
    const measured = await app.eval(() => {
      const { measureCaretOffset } = window.quorPage.CaretOperations;
      const noSelection = (window.getSelection().removeAllRanges(), measureCaretOffset(document.getElementById('T0')));
      // The selection ends right after "f".
      const f = /** @type {Text} */ (document.querySelector('#B b').firstChild);
      window.getSelection().setBaseAndExtent(f, 0, f, 1);
      const at = (id) => measureCaretOffset(document.getElementById(id));
      return { noSelection, cell: at('T0'), A: at('A'), B: at('B'), C: at('C') };
    });
    // From A the count runs on past A; C lies after the end, so it counts nothing.
    assert.deepEqual(measured, { noSelection: 0, cell: 9, A: 9, B: 3, C: 0 });
  });

  it('places the caret by walking the text of the focused cell', async () => {
    const cases = [
      // [offset, atEnd, expected start, expected end] from a selection over all of "abc"
      [5, false, 'hid@2', 'hid@2'], // a start past the end collapses the range there
      [2, false, 'abc@2', 'abc@3'],
      [3, true, 'abc@0', 'abc@3'], // a boundary at a node's very end stays in that node
      [7, true, 'abc@0', 'de@1'],
      [0, false, 'T0@0', 'abc@3'],
      [99, false, 'abc@0', 'abc@3'], // beyond the text: nothing moves
    ];
    for (const [offset, atEnd, start, end] of cases) {
      const placed = await app.eval(
        (o, e) => {
          const cell = document.getElementById('T0');
          cell.focus();
          const abc = /** @type {Text} */ (document.getElementById('A').firstChild);
          window.getSelection().setBaseAndExtent(abc, 0, abc, 3);
          window.quorPage.CaretOperations.placeCaret(o, e);
          const r = window.getSelection().getRangeAt(0);
          const name = (n) => (n.nodeType === Node.TEXT_NODE ? n.data : n.id);
          return [`${name(r.startContainer)}@${r.startOffset}`, `${name(r.endContainer)}@${r.endOffset}`];
        },
        offset,
        atEnd,
      );
      assert.deepEqual(placed, [start, end], `placeCaret(${offset}, ${atEnd})`);
    }
  });

  it('does not place a caret while no element has focus', async () => {
    const placed = await app.eval(() => {
      // A selection in the title line, which is not editable: the body keeps the focus.
      const title = /** @type {Text} */ (window.quorPage.TitleLine.querySelector('b').firstChild);
      /** @type {HTMLElement} */ (document.activeElement).blur();
      window.getSelection().setBaseAndExtent(title, 1, title, 1);
      const focused = document.activeElement === document.body;
      window.quorPage.CaretOperations.placeCaret(0, false);
      const r = window.getSelection().getRangeAt(0);
      return [focused, r.startContainer === title, r.startOffset];
    });
    assert.deepEqual(placed, [true, true, 1]);
  });

  it('moves the caret by a count, moving the end backwards and the start forwards', async () => {
    const moves = await app.eval(() => {
      const cursor = window.quorPage.CursorState;
      const cell = document.getElementById('T0');
      cell.focus();
      const abc = /** @type {Text} */ (document.getElementById('A').firstChild);
      window.getSelection().setBaseAndExtent(abc, 1, abc, 1);
      cursor.CaretOffset = 1;
      const seen = [];
      const where = () => {
        const { measureCaretOffset } = window.quorPage.CaretOperations;
        const r = window.getSelection().getRangeAt(0);
        return [cursor.CaretOffset, measureCaretOffset(cell), r.collapsed];
      };
      window.quorPage.CaretOperations.moveCaret(3);
      seen.push(where());
      window.quorPage.CaretOperations.moveCaret(-2);
      seen.push(where());
      return seen;
    });
    assert.deepEqual(moves, [
      [4, 4, true],
      [2, 2, true],
    ]);
  });
});
