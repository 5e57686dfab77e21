// @ts-check
// Undo and redo on real keys (real X input in the program): Control+Z undoes
// the last change to the lines (typed characters, grouped until a pause, a
// caret move or another kind of change; deletions; a palette pick's wrap; the
// cyan paint under Control), Control+Shift+Z and Control+Y redo; the caret, the
// monitors and the markup panel follow. A seeded random run of edits, undos and
// redos holds every line to the markups it showed before.
import { after, before, beforeEach, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { openApp } from './lib/app.mjs';
import { caretPoint, clickCaret as clickCaretIn } from './lib/caret-point.mjs';
import { generator } from './lib/seeded-random.mjs';
import { collectErrors } from './lib/in-page.mjs';

const SHIFT = '\uE008';
const CONTROL = '\uE009';
const [LEFT, UP, RIGHT, DOWN] = ['\uE012', '\uE013', '\uE014', '\uE015'];
const [BACKSPACE, DELETE] = ['\uE003', '\uE017'];

// Rows 0 to 3 stand under the covers at the top of the window; the cases use rows 4 on.
const LINES = [
  ...Array(4).fill('<x-></x->'),
  /* 4 */ '<x-></x-><t-><e-n>ab</e-n></t->',
  /* 5 */ '<x-></x-><t-><e-n>MyArray</e-n></t->',
  /* 6 */ '<x-></x-><t-><e-n>s</e-n></t->&#8203;<t-><l-t><s->Comme</s-><s-> ça</s-></l-t></t->',
  /* 7 */ '<x-></x-><t-><e-n>MyArray</e-n><k-t _=A></k-t></t->&#8203;<t-><k-o _=∀ p=e></k-o><k-i v=es></k-i></t->&#8203;<t-><k-t _=t></k-t><l-t>uv</l-t></t->',
  /* 8 */ '<x-></x-><t-><c-e>planets</c-e></t->&#8203;<t-><k-u v=e L=1></k-u></t->&#8203;<t-><l-p>round</l-p></t->',
  /* 9 */ '<x-></x->',
  /* 10 */ '<x-></x-><t-><e-n>last</e-n></t->',
  /* 11 */ '<x-></x-><t- b=FB><e-n>ab</e-n><e-n>c</e-n></t->&#8203;<t-><k-u v=e L=1></k-u></t->',
];

function prepare(lines) {
  window.quorPage.LineView.loadLines(lines);
}

/** The lines' markups, the caret record and where the document's caret really is. */
function shown() {
  const c = window.quorPage.CursorState;
  const line = window.quorPage.LineView.Line[c.LineNo]?.TextDIV;
  const values = [...document.querySelectorAll('.sSYMBOLSEVENTSVALUES')].map((v) => v.textContent);
  return {
    lines: window.quorPage.LineView.Line.map((row) => row.TextDIV.innerHTML),
    LineNo: c.LineNo,
    CaretOffset: c.CaretOffset,
    LastCharOffset: c.LastCharOffset,
    Element: c.Element ? c.Element.tagName : null,
    caret: line && document.activeElement === line ? window.quorPage.CaretOperations.measureCaretOffset(line) : null,
    // The monitor's events rows (line, caret offset, ...) and the markup panel's text.
    monitor: values.slice(-7),
    panel: document.getElementById('QUORETTE').textContent,
    errors: window.__errors,
  };
}

/** What the markup panel shows for a line: its own refresh, run on the current markup. */
function panelFor(row) {
  const keep = window.quorPage.CursorState.LineNo;
  /** @type {NonNullable<typeof window.quorPage.QuorettePanel>} */ (window.quorPage.QuorettePanel).refreshQuorette(row);
  const text = document.getElementById('QUORETTE').textContent;
  /** @type {NonNullable<typeof window.quorPage.QuorettePanel>} */ (window.quorPage.QuorettePanel).refreshQuorette(keep);
  return text;
}

describe('undo and redo', () => {
  let app;
  const clickCaret = (selector, offset) => clickCaretIn(app, selector, offset);
  const pause = (ms) => app.keyActions([{ type: 'pause', duration: ms }]);
  const undo = () => app.chord([CONTROL], 'z');
  const redoShiftZ = () => app.chord([CONTROL, SHIFT], 'z');
  const redoY = () => app.chord([CONTROL], 'y');
  const line = async (row) => (await app.eval(shown)).lines[row];
  /** Whether the lines document counts the lines as changed since they were loaded (the title's mark). */
  const unsaved = () => app.eval(() => window.quorPage.LinesDocument.checkNow());

  before(async () => {
    app = await openApp();
  });
  beforeEach(async () => {
    await app.reload();
    await app.eval(collectErrors, { rejections: true });
    await app.eval(prepare, LINES);
  });
  after(async () => {
    await app?.close();
  });

  it('undoes characters typed in one go as one step, with the caret, monitors and markup panel restored', async () => {
    await clickCaret('#T5 e-n', 2);
    const start = await app.eval(shown);
    await app.keys('x', 'y', 'z');
    const typed = await app.eval(shown);
    assert.equal(typed.lines[5].includes('MyxyzArray'), true);
    assert.equal(await unsaved(), true);

    await undo();
    const undone = await app.eval(shown);
    assert.deepEqual(undone.lines, start.lines);
    // Undone back to the lines as loaded: nothing is unsaved.
    assert.equal(await unsaved(), false);
    assert.deepEqual([undone.LineNo, undone.CaretOffset, undone.LastCharOffset, undone.caret], [5, 2, 7, 2]);
    assert.equal(undone.Element, 'E-N');
    // No cyan is left behind by the Control of Control+Z.
    assert.equal(await app.eval(() => document.querySelector('#T5 e-n').style.color), '');
    assert.deepEqual(undone.monitor.slice(0, 2), ['6', '2']);
    assert.equal(undone.panel, await app.eval(panelFor, 5));
    assert.ok(undone.panel.includes('MyArray'), undone.panel);

    await redoShiftZ();
    const redone = await app.eval(shown);
    assert.deepEqual(redone.lines, typed.lines);
    assert.equal(await unsaved(), true);
    assert.deepEqual([redone.CaretOffset, redone.LastCharOffset, redone.caret], [5, 10, 5]);
    assert.deepEqual(redone.monitor.slice(0, 2), ['6', '5']);
    assert.ok(redone.panel.includes('MyxyzArray'), redone.panel);

    // Typing goes on where the redo left the caret.
    await app.keys('q');
    assert.ok((await line(5)).includes('MyxyzqArray'));
    assert.deepEqual(redone.errors, []);
  });

  it('splits typing into steps at a pause of a second, a caret move and a change of another kind', async () => {
    await clickCaret('#T5 e-n', 2);
    const states = [await line(5)];
    /** @type {[string, () => Promise<unknown>, string[]][]} */
    const cases = [
      ['after a pause', async () => pause(1200), ['a', 'b']],
      ['after a caret move', async () => app.keys(LEFT, RIGHT), ['c', 'd']],
      ['after a deletion', async () => app.keys(BACKSPACE), ['e']],
    ];
    // Characters typed at once: one step.
    await app.keys('p', 'q');
    states.push(await line(5));
    for (const [, separate, keys] of cases) {
      await separate();
      if (states.at(-1) !== (await line(5))) states.push(await line(5));
      await app.keys(...keys);
      states.push(await line(5));
    }
    // Each undo goes back exactly one of the states above, newest first; each redo forward again.
    for (let i = states.length - 2; i >= 0; i -= 1) {
      await pause(300);
      await undo();
      assert.equal(await line(5), states[i], `undo to state ${i}`);
    }
    await pause(300);
    await undo();
    assert.equal(await line(5), states[0], 'nothing more to undo');
    for (let i = 1; i < states.length; i += 1) {
      await pause(300);
      await (i % 2 ? redoY() : redoShiftZ());
      assert.equal(await line(5), states[i], `redo to state ${i}`);
    }
    await pause(300);
    await redoY();
    assert.equal(await line(5), states.at(-1), 'nothing more to redo');
    assert.deepEqual((await app.eval(shown)).errors, []);
  });

  it('undoes deletions one by one, and a new change drops what was undone', async () => {
    await clickCaret('#T5 e-n', 3);
    const start = await line(5);
    await app.keys(BACKSPACE, DELETE);
    const deleted = await line(5);
    assert.ok(deleted.includes('>Myray<'), deleted);
    await undo();
    assert.ok((await line(5)).includes('>Myrray<'));
    await pause(300);
    await undo();
    assert.equal(await line(5), start);
    const s = await app.eval(shown);
    assert.deepEqual([s.CaretOffset, s.caret], [3, 3]);
    await app.keys('k');
    const changed = await line(5);
    await redoY();
    assert.equal(await line(5), changed);
  });

  it('undoes a palette pick\'s wrap and gives the selection back to pick again', async () => {
    const start = await line(6);
    const wrapped = await app.eval(() => {
      const text = /** @type {Text} */ (document.querySelector('#T6 s-').firstChild);
      const range = document.createRange();
      range.setStart(text, 1);
      range.setEnd(text, 4);
      getSelection().removeAllRanges();
      getSelection().addRange(range);
      window.dispatchEvent(new MouseEvent('mouseup'));
      document.getElementById('f00').dispatchEvent(new MouseEvent('click'));
      return document.getElementById('T6').innerHTML;
    });
    assert.ok(wrapped.includes('<ss- style="color: rgb(255, 0, 0);">omm</ss->'), wrapped);
    await undo();
    assert.equal(await line(6), start);
    // The recorded selection is back: a second pick wraps the same letters.
    const again = await app.eval(() => {
      document.getElementById('0f0').dispatchEvent(new MouseEvent('click'));
      return document.getElementById('T6').innerHTML;
    });
    assert.ok(again.includes('<ss- style="color: rgb(0, 255, 0);">omm</ss->'), again);
    await undo();
    assert.equal(await line(6), start);
    await redoShiftZ();
    assert.equal(await line(6), again);
  });

  it('undoes the cyan paint of a Control hold; the Control of Control+Z paints nothing', async () => {
    await clickCaret('#T7 e-n', 2);
    const start = await line(7);
    await app.chord([CONTROL], RIGHT);
    const painted = await app.eval(() => document.querySelector('#T7 e-n').style.color);
    assert.equal(painted, 'rgb(0, 255, 255)');
    await pause(300);
    // The paint is a step, but not a change of what saving writes.
    await app.keys(RIGHT);
    assert.equal(await unsaved(), false);
    await undo();
    assert.equal(await line(7), start);
    assert.equal(await app.eval(() => document.querySelector('#T7 e-n').style.color), '');
    // The caret stands where it stood before the paint.
    const s = await app.eval(shown);
    assert.deepEqual([s.LineNo, s.CaretOffset, s.Element], [7, 2, 'E-N']);
    await pause(300);
    await redoY();
    assert.equal(await app.eval(() => document.querySelector('#T7 e-n').style.color), 'rgb(0, 255, 255)');
    // With nothing to undo, Control+Z still leaves the line as it was.
    await pause(300);
    await undo();
    await pause(300);
    await undo();
    assert.equal(await line(7), start);
  });

  it('undoes in the line that changed, wherever the caret has gone since', async () => {
    await clickCaret('#T4 e-n', 2);
    const start = await line(4);
    await app.keys('c');
    await app.keys(DOWN, DOWN);
    assert.equal((await app.eval(shown)).LineNo, 6);
    await undo();
    const s = await app.eval(shown);
    assert.equal(s.lines[4], start);
    assert.deepEqual([s.LineNo, s.CaretOffset, s.caret], [4, 2, 2]);
    assert.deepEqual(s.monitor.slice(0, 2), ['5', '2']);
  });

  it('starts a new history when lines are loaded; a language change is no step and undo draws in the new language', async () => {
    await clickCaret('#T5 e-n', 7);
    await app.keys('u');
    await app.eval((lines) => window.quorPage.LineView.loadLines(lines), LINES);
    const loaded = (await app.eval(shown)).lines;
    await undo();
    assert.deepEqual((await app.eval(shown)).lines, loaded);

    // German: the split keyword of line 8 draws its tail at the line's end.
    await clickCaret('#T8 c-e', 3);
    await app.keys('w');
    const typedEnglish = await line(8);
    await app.eval(() => {
      const mi = (detail) => document.dispatchEvent(new CustomEvent('MI', { detail }));
      mi({ Category: 'LANGUAGEchangedCUSTOMELEMENTS!', Arg1: 3, Arg2: '', Arg3: '' });
      mi({ Category: 'LANGUAGEchanged!', Arg1: 3, Arg2: Array(7).fill('Tag'), Arg3: ['EN', 'ES', 'FR', 'DE', 'IT', 'ČE'] });
    });
    assert.notEqual(await line(8), typedEnglish);
    await undo();
    const undone = await app.eval(() => ({
      text: document.querySelector('#T8 c-e').textContent,
      tails: [...document.querySelectorAll('#T8 [tail]')].map((t) => t.textContent),
    }));
    assert.equal(undone.text, 'planets');
    assert.deepEqual(undone.tails, ['sein']);
    await redoY();
    assert.equal(await app.eval(() => document.querySelector('#T8 c-e').textContent), 'plawnets');
    assert.deepEqual((await app.eval(shown)).errors, []);
  });
});

/** Selects letters of a text in a literal, chosen by `a`, `b`, `c` in [0, 1), and picks colour `d` from the palette. */
function wrapSomewhere(a, b, c, d) {
  const texts = [...document.querySelectorAll('#BASE l-t')].flatMap((literal) => {
    const walker = document.createTreeWalker(literal, NodeFilter.SHOW_TEXT);
    /** @type {Text[]} */
    const found = [];
    for (let t = /** @type {Text | null} */ (walker.nextNode()); t; t = /** @type {Text | null} */ (walker.nextNode())) if (t.length > 1) found.push(t);
    return found;
  });
  if (texts.length === 0) return;
  const text = texts[Math.floor(a * texts.length)];
  const from = Math.floor(b * (text.length - 1));
  const to = from + 1 + Math.floor(c * (text.length - from - 1));
  const range = document.createRange();
  range.setStart(text, from);
  range.setEnd(text, to);
  getSelection().removeAllRanges();
  getSelection().addRange(range);
  window.dispatchEvent(new MouseEvent('mouseup'));
  const colours = ['f00', 'f70', '0f0', '07f'];
  document.getElementById(colours[Math.floor(d * colours.length)]).dispatchEvent(new MouseEvent('click'));
}

/**
 * The middle of a notation element with text in the rows the run uses, chosen by
 * `a` in [0, 1). Not a text literal: the pointer over one colours it, a change
 * of the markup that is no change to undo.
 */
function somewhereToClick(a) {
  const elements = [...document.querySelectorAll('#BASE e-n, #BASE c-e, #BASE l-p, #BASE k-t, #BASE k-u, #BASE k-i')].filter((e) => {
    const row = Number(/** @type {HTMLElement} */ (e.closest('div[id^="T"]')).id.slice(1));
    return row >= 4 && e.getBoundingClientRect().width > 4;
  });
  const box = elements[Math.floor(a * elements.length)].getBoundingClientRect();
  return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
}

describe('undo and redo on a random run', () => {
  let app;
  before(async () => {
    app = await openApp();
  });
  after(async () => {
    await app?.close();
  });

  it('returns the lines step by step to markups they showed, and redo replays them', async (t) => {
    const seed = process.env.QUOR_UNDO_SEED ? Number(process.env.QUOR_UNDO_SEED) : Math.floor(Math.random() * 2 ** 31);
    const actions = Number(process.env.QUOR_UNDO_ACTIONS || 70);
    const { next, pick } = generator(seed);
    await app.reload();
    await app.eval(collectErrors, { rejections: true });
    await app.eval(prepare, LINES);
    // Keywords draw themselves from their tables: characters typed into one are
    // what only the markup as shown keeps.
    const p = await app.eval(caretPoint, pick(['#T5 e-n', '#T8 k-u', '#T11 e-n', '#T7 k-i']), 1);
    await app.clickPoint(p.x, p.y);

    // name, action, weight, whether it presses a modifier
    /** @type {[string, () => Promise<unknown>, number, boolean][]} */
    const EDITS = [
      ['type', () => app.keys(pick([...'abcxyz'])), 6, false],
      ['type a space', () => app.keys(' '), 1, false],
      ['backspace', () => app.keys(BACKSPACE), 2, false],
      ['delete', () => app.keys(DELETE), 2, false],
      ['move', () => app.keys(pick([LEFT, RIGHT, LEFT, RIGHT, UP, DOWN])), 3, false],
      ['paint and word move', () => app.chord([CONTROL], pick([LEFT, RIGHT])), 1, true],
      ['pause', () => app.keyActions([{ type: 'pause', duration: 1100 }]), 1, false],
      ['palette pick', () => app.eval(wrapSomewhere, next(), next(), next(), next()), 1, false],
      ['click', async () => {
        const point = await app.eval(somewhereToClick, next());
        await app.clickPoint(point.x, point.y);
      }, 1, false],
      ['undo', () => app.chord([CONTROL], 'z'), 4, true],
      ['redo', () => (next() < 0.5 ? app.chord([CONTROL], 'y') : app.chord([CONTROL, SHIFT], 'z')), 3, true],
    ];
    const total = EDITS.reduce((sum, e) => sum + e[2], 0);
    const draw = () => {
      let r = next() * total;
      for (const edit of EDITS) if ((r -= edit[2]) < 0) return edit;
      return EDITS[0];
    };
    // The pointer over a text literal colours it (white, then grey once it leaves):
    // that is the pointer's doing, no change to undo, so it is left out.
    const snapshot = () =>
      app.eval(() =>
        window.quorPage.LineView.Line.map((row) =>
          row.TextDIV.innerHTML.replace(/(<l-t\b[^>]*style="[^"]*?) ?color: rgb\((?:255, 255, 255|204, 204, 204)\);/g, '$1'),
        ),
      );
    const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);
    /** The lines that differ, shown and expected. */
    const differences = (shownLines, expectedLines) =>
      shownLines
        .map((markup, row) => (markup === expectedLines[row] ? '' : `row ${row}\n  shown    ${markup}\n  expected ${expectedLines[row]}`))
        .filter(Boolean)
        .join('\n');

    // The states an undo may go back to, oldest first (the last is what shows), each
    // marked when it came from a character typed right after another that changed
    // the lines: typing in one go is one step, so an undo may skip such states.
    // Each entry of `future` is what one undo went back over, to be replayed by one redo.
    const past = [{ lines: await snapshot(), joins: false }];
    const future = [];
    const done = [];
    let lastChangedByTyping = false;
    const fail = (message) => assert.fail(`${message}\nseed ${seed} (QUOR_UNDO_SEED=${seed}), after: ${done.slice(-12).join(', ')}`);
    for (let i = 0; i < actions; i += 1) {
      const [name, act, , pressesModifier] = draw();
      // Time apart, so that Control presses make no double taps (only a modifier's press can make one;
      // the steps of typing part at a pause of a second, far longer).
      if (pressesModifier) await app.keyActions([{ type: 'pause', duration: 200 }]);
      await act();
      done.push(name);
      const now = await snapshot();
      const top = past.length - 1;
      const typing = name === 'type' || name === 'type a space';
      let changedByTyping = false;
      if (name === 'undo') {
        // Back over one step: one change, or characters typed in one go.
        let earliest = top - 1;
        while (earliest > 0 && past[earliest + 1].joins) earliest -= 1;
        let j = top - 1;
        while (j >= Math.max(earliest, 0) && !same(past[j].lines, now)) j -= 1;
        if (top === 0) {
          if (!same(now, past[0].lines)) fail('undo with nothing to undo changed the lines');
        } else if (j < Math.max(earliest, 0)) {
          fail(`undo did not go back one step:\n${differences(now, past[top - 1].lines)}\nundone from:\n${differences(past[top].lines, past[top - 1].lines)}`);
        } else {
          future.push(past.splice(j + 1));
        }
      } else if (name === 'redo') {
        const entry = future.pop();
        const expected = entry ? entry[entry.length - 1].lines : past[top].lines;
        if (!same(now, expected)) fail(`redo did not replay the step undone:\n${differences(now, expected)}`);
        if (entry) past.push(...entry);
      } else if (!same(now, past[top].lines)) {
        past.push({ lines: now, joins: typing && lastChangedByTyping });
        future.length = 0;
        changedByTyping = typing;
      }
      // Keys that changed nothing and moved nothing (a Delete at a text's end) leave a typing step open.
      const keepsTypingOpen = !changedByTyping && ['type', 'type a space', 'delete', 'backspace'].includes(name) && same(now, past[past.length - 1].lines);
      if (!keepsTypingOpen) lastChangedByTyping = changedByTyping;
    }
    const count = (name) => done.filter((d) => d === name).length;
    t.diagnostic(`seed ${seed}: ${actions} actions, ${count('undo')} undos, ${count('redo')} redos, ${past.length + future.flat().length - 1} changes held`);
    // Everything can be undone back to the start, and redone to the end.
    if (past.length > 1) future.push(past.splice(1));
    const steps = future.reduce((sum, entry) => sum + entry.length, 0);
    for (let k = 0; k < steps + 1; k += 1) {
      await app.keyActions([{ type: 'pause', duration: 200 }]);
      await app.chord([CONTROL], 'z');
    }
    const first = await snapshot();
    if (!same(first, past[0].lines)) fail(`undoing everything did not give back the first lines:\n${differences(first, past[0].lines)}`);
    for (let k = 0; k < steps + 1; k += 1) {
      await app.keyActions([{ type: 'pause', duration: 200 }]);
      await app.chord([CONTROL], 'y');
    }
    const last = future.length ? future[0][future[0].length - 1].lines : past[0].lines;
    const final = await snapshot();
    if (!same(final, last)) fail(`redoing everything did not give back the last lines:\n${differences(final, last)}`);
    const errors = await app.eval(() => window.__errors);
    if (errors.length) fail(`page errors: ${errors.join('; ')}`);
  });
});
