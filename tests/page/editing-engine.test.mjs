// @ts-check
// The editing engine on real keys and wheel turns (real X input in the program):
// typing, deleting, caret, word, line and page moves, the wheel, font sizes,
// caps lock, the repeat of the pending operation, and references that a chapter
// load or a language change has left behind.
import { after, before, beforeEach, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { openApp } from './lib/app.mjs';
import { caretPoint, clickCaret as clickCaretIn } from './lib/caret-point.mjs';
import { tapModifiers } from './lib/taps.mjs';
import { collectErrors } from './lib/in-page.mjs';

const SHIFT = '\uE008';
const CONTROL = '\uE009';
const [LEFT, UP, RIGHT, DOWN] = ['\uE012', '\uE013', '\uE014', '\uE015'];
const [BACKSPACE, DELETE, ENTER, PAGE_UP, PAGE_DOWN] = ['\uE003', '\uE017', '\uE006', '\uE00E', '\uE00F'];

// Rows 0 to 3 stand under the covers at the top of the window; the cases use rows 4 on.
const LINES = [
  ...Array(4).fill('<x-></x->'),
  /* 4 */ '<x-></x-><t-><e-n>ab</e-n></t->',
  /* 5 */ '<x-></x-><t-><e-n>MyArray</e-n></t->',
  /* 6 */ '<x-></x-><t-><e-n>s</e-n></t->&#8203;<t-><l-t>uvwx</l-t></t->',
  /* 7 */ '<x-></x-><t-><e-n>MyArray</e-n><k-t _=A></k-t></t->&#8203;<t-><k-o _=∀ p=e></k-o><k-i v=es></k-i></t->&#8203;<t-><k-o L=1></k-o></t->&#8203;<t-><k-t _=t></k-t><l-t>uv</l-t></t->',
  /* 8 */ '<x-></x-><t-><c-e>planets</c-e></t->&#8203;<t-><k-u v=e L=1></k-u></t->&#8203;<t-><l-p>round</l-p></t->',
  /* 9 */ '<x-></x->',
  /* 10 */ '<x-></x-><t-><e-n>last</e-n></t->',
];

function prepare(lines) {
  window.__state = () => {
    const c = window.quorPage.CursorState;
    const o = window.quorPage.OperationState;
    const line = window.quorPage.LineView.Line[c.LineNo]?.TextDIV;
    return {
      LineNo: c.LineNo,
      CaretOffset: c.CaretOffset,
      LastCharOffset: c.LastCharOffset,
      Element: c.Element ? c.Element.tagName : null,
      Taxeme: c.Taxeme,
      Operation: o.Operation,
      Operand: o.Operand,
      CapsLock: o.CapsLock,
      // Where the document's caret really is, and the line's rendered length.
      caret: line ? window.quorPage.CaretOperations.measureCaretOffset(line) : null,
      rendered: line ? line.innerText.length : null,
    };
  };
  // What each STIX left behind, in order.
  window.__moves = [];
  document.addEventListener('STIX', () => {
    const s = window.__state();
    window.__moves.push([s.Element, s.CaretOffset, s.caret]);
  });
  window.quorPage.LineView.loadLines(lines);
}

const state = () => window.__state();
const markup = (row) => document.getElementById(`T${row}`).innerHTML;
const text = (selector) => document.querySelector(selector).textContent;

describe('editing engine', () => {
  let app;
  /** Clicks so that the caret stands before character `offset` of the element's text. */
  const clickCaret = (selector, offset) => clickCaretIn(app, selector, offset);
  /** Keys with time between them, so that two Shift presses make no double tap. */
  const keysApart = async (...values) => {
    for (const value of values) {
      await app.keyActions([{ type: 'pause', duration: 300 }]);
      await app.keys(value);
    }
  };
  const tapTwice = async (value) => {
    await tapModifiers(app, [value, 40, value]);
    await app.keyActions([{ type: 'pause', duration: 300 }]);
  };
  const baseTop = () => app.eval(() => window.quorPage.LineView.Base.style.top);

  before(async () => {
    app = await openApp();
  });
  beforeEach(async () => {
    await app.reload();
    await app.eval(collectErrors);
    await app.eval(prepare, LINES);
  });
  after(async () => {
    await app?.close();
  });

  it('appends characters typed at the end of a line, as text, with the caret at the end', async () => {
    await clickCaret('#T4 e-n', 2);
    const start = await app.eval(state);
    assert.equal(start.CaretOffset, 2);
    assert.equal(start.LastCharOffset, 2);
    for (const [key, tail] of [['c', 'c'], ['d', 'cd']]) {
      await app.keys(key);
      const s = await app.eval(state);
      assert.ok((await app.eval(markup, 4)).endsWith(`</t->${tail}`), `after ${key}`);
      assert.equal(s.CaretOffset, s.LastCharOffset, `after ${key}`);
      assert.equal(s.caret, s.CaretOffset);
      assert.equal(s.Taxeme, tail);
    }
    // Markup characters stay characters: no element is made of them.
    await keysApart('<', 'b', '>');
    assert.ok((await app.eval(markup, 4)).endsWith('</t->cd&lt;b&gt;'));
    assert.equal(await app.eval(() => document.querySelector('#T4 b')), null);
    assert.equal(await app.eval(() => document.getElementById('T4').innerText), 'abcd<b>');
    const s = await app.eval(state);
    assert.equal(s.CaretOffset, 7);
    assert.equal(s.LastCharOffset, 7);
    assert.deepEqual(await app.eval(() => window.__errors), []);
  });

  it('inserts characters typed inside a line at the caret', async () => {
    await clickCaret('#T5 e-n', 2);
    await app.keys('x', 'z');
    assert.equal(await app.eval(text, '#T5 e-n'), 'MyxzArray');
    const s = await app.eval(state);
    assert.deepEqual([s.CaretOffset, s.caret, s.LastCharOffset], [4, 4, 9]);
  });

  it('keeps typed letters in order after a space has run the caret past the end of the text', async () => {
    await clickCaret('#T5 e-n', 7);
    await app.keys(' ', 'x', 'y');
    assert.equal(await app.eval(text, '#T5 e-n'), 'MyArrayxy');
  });

  it('types capitals under Shift and under the caps lock of a Shift double tap', async () => {
    await clickCaret('#T4 e-n', 2);
    await app.chord([SHIFT], 'k');
    await keysApart('k');
    await tapTwice(SHIFT);
    assert.equal((await app.eval(state)).CapsLock, 1);
    await keysApart('k');
    await app.chord([SHIFT], 'k');
    await tapTwice(SHIFT);
    await keysApart('k');
    assert.ok((await app.eval(markup, 4)).endsWith('</t->KkKkk'));
    assert.equal((await app.eval(state)).CapsLock, 0);
  });

  it('repeats the pending operation on a key it does not know', async () => {
    await clickCaret('#T4 e-n', 2);
    await app.keys('x', ',');
    assert.ok((await app.eval(markup, 4)).endsWith('</t->xx'));
    const row = await app.rect('#T6');
    await app.wheel(row.left + 40, row.top + 4, 1);
    assert.equal(await baseTop(), '6%');
    await app.keys(ENTER);
    assert.equal(await baseTop(), '4%');
    assert.ok((await app.eval(markup, 4)).endsWith('</t->xx'));
  });

  it('types nothing when the first key after start-up is one it does not know', async () => {
    await clickCaret('#T4 e-n', 2);
    const before = await app.eval(markup, 4);
    await app.keys(',');
    assert.equal(await app.eval(markup, 4), before);
    await app.keys('y', ',');
    assert.ok((await app.eval(markup, 4)).endsWith('</t->yy'));
  });

  it('deletes before and at the caret; Backspace at a text start only moves the caret', async () => {
    await clickCaret('#T5 e-n', 2);
    const steps = [
      [BACKSPACE, 'MArray', 1],
      [DELETE, 'Mrray', 1],
      [BACKSPACE, 'rray', 0],
      [BACKSPACE, 'rray', -1],
    ];
    for (const [key, remaining, offset] of steps) {
      await app.keys(key);
      const s = await app.eval(state);
      assert.equal(await app.eval(text, '#T5 e-n'), remaining);
      assert.equal(s.CaretOffset, offset);
      assert.equal(s.LastCharOffset, s.rendered);
    }
    assert.deepEqual(await app.eval(() => window.__errors), []);
  });

  it('types at the start of the line once the caret has been moved to its start', async () => {
    // [how the caret got there, row, keys after a click before the word's third letter, the line's text
    // after typing "q" and "r", CaretOffset before typing, the caret count after "q"]
    /** @type {[string, number, string[], string, number, number][]} */
    const cases = [
      ['arrows', 5, [LEFT, LEFT, LEFT], 'qrMyArray', 0, 1],
      ['Backspace', 5, [BACKSPACE, BACKSPACE], 'qrArray', 0, 1],
      ['Backspace past the start', 5, [BACKSPACE, BACKSPACE, BACKSPACE], 'qrArray', -1, 1],
      // the red "--" of a commented-out line is the line-start marker's drawing: typing goes past it
      ['arrows, on a commented-out line', 11, Array(5).fill(LEFT), '--qrMyArray', 0, 3],
    ];
    for (const [how, row, keys, typed, startOffset, afterFirst] of cases) {
      await app.reload();
      await app.eval(collectErrors);
      await app.eval(prepare, [...LINES, '<x-></x->--<t-><e-n>MyArray</e-n></t->']);
      await clickCaret(`#T${row} e-n`, 2);
      await app.keys(...keys);
      assert.equal((await app.eval(state)).CaretOffset, startOffset, how);
      const tags = (r) => [...document.getElementById(`T${r}`).querySelectorAll('*')].map((e) => e.tagName).join();
      const before = await app.eval(tags, row);
      for (const [key, offset] of [['q', afterFirst], ['r', afterFirst + 1]]) {
        await app.keys(key);
        const s = await app.eval(state);
        assert.deepEqual([s.CaretOffset, s.caret, s.LastCharOffset], [offset, offset, s.rendered], `${how}, after ${key}`);
      }
      assert.equal(await app.eval((r) => document.getElementById(`T${r}`).textContent, row), typed, how);
      assert.equal(await app.eval(tags, row), before, `${how}: no element flattened`);
    }
    assert.deepEqual(await app.eval(() => window.__errors), []);
  });

  it('moves the caret by characters within the line', async () => {
    await clickCaret('#T4 e-n', 1);
    const offsets = [];
    for (const key of [LEFT, LEFT, RIGHT, RIGHT, RIGHT]) {
      await app.keys(key);
      const s = await app.eval(state);
      offsets.push([s.CaretOffset, s.caret]);
    }
    assert.deepEqual(offsets, [
      [0, 0],
      [0, 0],
      [1, 1],
      [2, 2],
      [2, 2],
    ]);
  });

  it('changes lines with the arrows, keeping the caret offset, and stops at the first and last line', async () => {
    await clickCaret('#T5 e-n', 1);
    await app.keys(UP);
    let s = await app.eval(state);
    assert.deepEqual([s.LineNo, s.Element, s.CaretOffset, s.caret, s.LastCharOffset], [4, 'DIV', 1, 1, 2]);
    assert.equal(await app.eval(() => document.activeElement?.id), 'T4');
    await app.keys(UP, UP, UP, UP, UP);
    assert.equal((await app.eval(state)).LineNo, 0);
    await app.keys(...Array(10).fill(DOWN));
    s = await app.eval(state);
    assert.deepEqual([s.LineNo, s.CaretOffset, s.caret, s.LastCharOffset], [10, 1, 1, 4]);
    await app.keys(DOWN);
    assert.equal((await app.eval(state)).LineNo, 10);
  });

  it('scrolls the lines by whole wheel notches within their bounds', async () => {
    const row = await app.rect('#T6');
    const tops = [];
    for (const notches of [1, 1, -1, -1, -1, -1]) {
      await app.wheel(row.left + 40, row.top + 4, notches);
      tops.push(await baseTop());
    }
    assert.deepEqual(tops, ['6%', '4%', '6%', '8%', '10%', '10%']);
    await app.eval(() => window.quorPage.LineView.setBaseTop(-84));
    // The lines have moved up: turn the wheel where BASE is under the pointer now.
    const low = await app.eval(() => {
      const base = window.quorPage.LineView.Base;
      const box = base.getBoundingClientRect();
      const y = Math.round(box.bottom - 40);
      const x = [960, 600, 1200].find((x) => base.contains(document.elementFromPoint(x, y)));
      return { x, y };
    });
    assert.ok(low.x, 'BASE is under the pointer somewhere');
    await app.wheel(low.x, low.y, 1);
    assert.equal(await baseTop(), '-86%');
    await app.wheel(low.x, low.y, 1);
    assert.equal(await baseTop(), '-86%');
    // Half a notch does nothing.
    await app.eval(() => document.dispatchEvent(new CustomEvent('WE', { detail: { Category: 'Wheel', Arg1: 50 } })));
    assert.equal(await baseTop(), '-86%');
  });

  it('scrolls a step for each notch that one wheel event carries, within the same bounds', async () => {
    const row = await app.rect('#T6');
    const tops = [];
    for (const notches of [2, 3, -2, -3]) {
      await app.wheel(row.left + 40, row.top + 4, notches, { together: true });
      tops.push(await baseTop());
    }
    assert.deepEqual(tops, ['4%', '-2%', '2%', '8%']);
    // The pending operation repeats with all its notches: those of the last event, which in the
    // program is one (every real X wheel event there carries one notch, see app.wheel).
    await app.wheel(row.left + 40, row.top + 4, 2, { together: true });
    await app.keys(ENTER);
    assert.equal(await baseTop(), app.engine === 'webkit' ? '2%' : '0%');
    // Near the floor the notches stop where single notches would.
    await app.eval(() => window.quorPage.LineView.setBaseTop(-82));
    const low = await app.eval(() => {
      const base = window.quorPage.LineView.Base;
      const y = Math.round(base.getBoundingClientRect().bottom - 40);
      return { x: [960, 600, 1200].find((x) => base.contains(document.elementFromPoint(x, y))), y };
    });
    assert.ok(low.x, 'BASE is under the pointer somewhere');
    await app.wheel(low.x, low.y, 3, { together: true });
    assert.equal(await baseTop(), '-86%');
  });

  it('moves by pages: down without a bound, up back to the start', async () => {
    const tops = [];
    for (const key of [PAGE_DOWN, PAGE_DOWN, PAGE_UP, PAGE_UP, PAGE_UP]) {
      await app.keys(key);
      tops.push(await baseTop());
    }
    assert.deepEqual(tops, ['-10%', '-30%', '-10%', '10%', '10%']);
  });

  it('changes the font size with Control held and "=" or "-", painting the current element cyan', async () => {
    const size = () => getComputedStyle(document.documentElement).getPropertyValue('--MasterFontSize').trim();
    await clickCaret('#T5 e-n', 2);
    const start = parseInt(await app.eval(size), 10);
    await app.chord([CONTROL], '=', '=');
    assert.equal(await app.eval(size), `${start + 2}px`);
    assert.equal(await app.eval(() => document.querySelector('#T5 e-n').style.color), 'rgb(0, 255, 255)');
    await app.keyActions([{ type: 'pause', duration: 300 }]);
    await app.chord([CONTROL], '-');
    assert.equal(await app.eval(size), `${start + 1}px`);
    // The letters typed meanwhile were not typed.
    assert.equal(await app.eval(text, '#T5 e-n'), 'MyArray');
  });

  it('types a blank inside a text literal; elsewhere a space only moves the caret', async () => {
    await clickCaret('#T6 l-t', 2);
    let s = await app.eval(state);
    assert.equal(s.Element, 'L-T');
    await app.keys(' ');
    assert.equal(await app.eval(text, '#T6 l-t'), 'uv wx');
    let after = await app.eval(state);
    assert.deepEqual([after.CaretOffset, after.caret, after.LastCharOffset, after.Taxeme], [s.CaretOffset + 1, s.CaretOffset + 1, s.LastCharOffset + 1, '']);

    await clickCaret('#T6 e-n', 1);
    s = await app.eval(state);
    const before = await app.eval(markup, 6);
    await app.keys(' ');
    after = await app.eval(state);
    assert.equal(await app.eval(markup, 6), before);
    assert.deepEqual([after.CaretOffset, after.LastCharOffset], [s.CaretOffset + 1, s.LastCharOffset]);
  });

  it('types nothing on the seed of an empty line', async () => {
    await app.click('#T9 > div');
    const before = await app.eval(markup, 9);
    await app.keys('a', '1');
    assert.equal(await app.eval(markup, 9), before);
    const s = await app.eval(state);
    assert.deepEqual([s.LineNo, s.CaretOffset, s.LastCharOffset], [9, 1, 1]);
  });

  it('moves by words across token groups, skipping keyword operators, within the line', async () => {
    await clickCaret('#T7 e-n', 2);
    await app.eval(() => (window.__moves = []));
    await app.chord([CONTROL], ...Array(4).fill(RIGHT), ...Array(5).fill(LEFT));
    const moves = await app.eval(() => window.__moves);
    // [element, CaretOffset, the document's caret] after Control's press, each arrow, and Control's release.
    assert.deepEqual(moves, [
      ['E-N', 2, 2],
      ['K-T', 8, 8],
      ['K-T', 17, 17],
      ['L-T', 18, 18],
      ['L-T', 18, 18],
      ['K-T', 17, 17],
      ['K-I', 11, 11],
      ['K-T', 8, 8],
      ['E-N', 1, 1],
      ['E-N', 1, 1],
      ['E-N', 1, 1],
    ]);
    assert.deepEqual(
      await app.eval(() => [...document.querySelectorAll('#T7 k-t, #T7 k-i, #T7 l-t')].map((e) => e.style.color)),
      Array(4).fill('rgb(0, 255, 255)'),
    );
  });

  it('ends a word move that would jump back among text segments, instead of walking in circles', async () => {
    await app.eval(() =>
      window.quorPage.LineView.loadLines([...Array(4).fill('<x-></x->'), '<x-></x-><t-><e-n>ab</e-n><s->x</s-><s->y</s-></t->']),
    );
    await clickCaret('#T4 e-n', 1);
    await app.keyActions([{ type: 'pause', duration: 300 }]);
    await app.chord([CONTROL], RIGHT);
    const s = await app.eval(state);
    assert.deepEqual([s.Element, s.CaretOffset, s.caret], ['E-N', 1, 1]);
    assert.deepEqual(await app.eval(() => window.__errors), []);
  });

  it('refits the padding of a token with a script pair when its text changes', async () => {
    await app.eval(() =>
      window.quorPage.LineView.loadLines([...Array(4).fill('<x-></x->'), '<x-></x-><t- b=FB><e-n>ab</e-n><e-n>c</e-n></t->']),
    );
    await clickCaret('#T4 e-n', 1);
    await app.keys('w', 'w', 'w');
    const padding = await app.eval(() => {
      const group = document.querySelector('#T4 t-');
      const [w0, w1] = [...group.children].map((c) => c.getBoundingClientRect().width);
      const probe = document.createElement('div');
      probe.style.paddingLeft = `calc(${Math.max(w0, w1) / 16}em)`;
      return { text: /** @type {Element} */ (group.firstElementChild).textContent, actual: group.style.paddingLeft, expected: probe.style.paddingLeft };
    });
    assert.equal(padding.text, 'awwwb');
    assert.equal(padding.actual, padding.expected);
  });

  it('types at the end of a line with a split keyword where the caret stands, after the tail, drawn once', async () => {
    await app.eval(() => {
      const mi = (detail) => document.dispatchEvent(new CustomEvent('MI', { detail }));
      mi({ Category: 'LANGUAGEchangedCUSTOMELEMENTS!', Arg1: 3, Arg2: '', Arg3: '' });
      mi({ Category: 'LANGUAGEchanged!', Arg1: 3, Arg2: Array(7).fill('Tag'), Arg3: ['EN', 'ES', 'FR', 'DE', 'IT', 'ČE'] });
    });
    await clickCaret('#T8 l-p', 5);
    const s = await app.eval(state);
    await app.keys(...Array(s.LastCharOffset - s.CaretOffset).fill(RIGHT));
    const line = () => ({
      tails: [...document.querySelectorAll('#T8 [tail]')].map((t) => t.textContent),
      text: document.getElementById('T8').textContent,
    });
    for (const [key, typed] of [['x', 'x'], ['y', 'xy']]) {
      await app.keys(key);
      const after = await app.eval(line);
      assert.deepEqual(after.tails, ['sein'], `after ${key}`);
      assert.ok(after.text.endsWith(`roundsein${typed}`), after.text);
      const now = await app.eval(state);
      assert.deepEqual([now.CaretOffset, now.caret, now.LastCharOffset], [now.rendered, now.rendered, now.rendered], `after ${key}`);
    }
    // Backspace takes the last typed character, the one before the caret.
    await app.keys(BACKSPACE);
    assert.ok((await app.eval(line)).text.endsWith('roundseinx'));
    assert.deepEqual(await app.eval(() => window.__errors), []);
  });
});

describe('editing engine with references left behind', () => {
  let app;
  before(async () => {
    app = await openApp();
  });
  beforeEach(async () => {
    await app.reload();
    await app.eval(collectErrors);
    await app.eval(prepare, LINES);
  });
  after(async () => {
    await app?.close();
  });

  it('does nothing to the lines of a shorter chapter, nor to the detached element, after a chapter load', async () => {
    await app.click('#T10 e-n');
    await app.eval(() => {
      window.__old = document.querySelector('#T10 e-n');
      window.quorPage.loadChapter(2);
    });
    const before = await app.eval(() => [...document.querySelectorAll('#BASE > div[id^="T"]')].map((c) => c.innerHTML));
    await app.keys('a', ' ', BACKSPACE, DELETE, LEFT, RIGHT, UP, DOWN, ',');
    await app.chord([CONTROL], RIGHT, LEFT);
    const after = await app.eval(() => ({
      lines: [...document.querySelectorAll('#BASE > div[id^="T"]')].map((c) => c.innerHTML),
      old: [window.__old.textContent, window.__old.style.color],
      errors: window.__errors,
      LineNo: window.quorPage.CursorState.LineNo,
    }));
    assert.deepEqual(after.errors, []);
    assert.deepEqual(after.lines, before);
    assert.deepEqual(after.old, ['last', '']);
    assert.equal(after.LineNo, 10);
    // Moves that need no line still work.
    await app.keys(PAGE_DOWN);
    assert.equal(await app.eval(() => window.quorPage.LineView.Base.style.top), '-10%');
  });

  it('works on the live line after a language change, which keeps the current element', async () => {
    const caret = await app.eval(caretPoint, '#T5 e-n', 7);
    await app.clickPoint(caret.x, caret.y);
    await app.eval(() => {
      window.__old = document.querySelector('#T5 e-n');
      const mi = (detail) => document.dispatchEvent(new CustomEvent('MI', { detail }));
      mi({ Category: 'LANGUAGEchangedCUSTOMELEMENTS!', Arg1: 1, Arg2: '', Arg3: '' });
      mi({ Category: 'LANGUAGEchanged!', Arg1: 1, Arg2: Array(7).fill('día'), Arg3: ['EN', 'ES', 'FR', 'DE', 'IT', 'ČE'] });
    });
    await app.chord([CONTROL], '=');
    await app.keyActions([{ type: 'pause', duration: 300 }]);
    await app.keys('q', ' ');
    await app.chord([CONTROL], LEFT);
    const after = await app.eval(() => ({
      old: [window.__old.textContent, window.__old.style.color],
      live: document.getElementById('T5').textContent,
      liveColour: document.querySelector('#T5 e-n').style.color,
      errors: window.__errors,
    }));
    assert.deepEqual(after.errors, []);
    // The language change redraws keywords in place: the clicked name stays the current element and takes the colour.
    assert.deepEqual(after.old, ['MyArray', 'rgb(0, 255, 255)']);
    assert.equal(after.liveColour, 'rgb(0, 255, 255)');
    // "q" went to the end of the live line.
    assert.ok(after.live.startsWith('MyArray'), after.live);
    assert.ok(after.live.includes('q'), after.live);
  });
});

// Keys typed into the sticky note, the assistant panel or the scene panel are the
// browser's; the release of a modifier pressed while the lines had the keys still
// ends its hold there.
describe('a modifier pressed in the lines and released in a writing area', () => {
  let app;
  before(async () => {
    app = await openApp();
  });
  after(async () => {
    await app?.close();
  });

  /** Runs in the page: shows the area and returns the point in it a click reaches. */
  function showArea(area) {
    const page = window.quorPage;
    let element;
    if (area === 'note') {
      document.dispatchEvent(new CustomEvent('CONTROLBAR', { detail: { Category: '5', Language: '' } }));
      element = document.getElementById('NOTE01');
    } else if (area === 'assistant') {
      page.AssistantPanel.setVisibility('visible');
      element = page.AssistantPanel.Panel;
    } else {
      page.ScenePanel.setVisibility('visible');
      element = page.ScenePanel.OuterDiv;
    }
    // a point below the control bar where the area itself takes the click (in the scene panel,
    // not the runtime's drawing, which is no writing area)
    const r = element.getBoundingClientRect();
    for (const fy of [0.6, 0.8, 0.4, 0.9]) {
      for (const fx of [0.4, 0.2, 0.6, 0.1, 0.8]) {
        const point = { x: Math.round(r.left + r.width * fx), y: Math.round(Math.max(r.top + r.height * fy, 140)) };
        const hit = document.elementFromPoint(point.x, point.y);
        if (hit && element.contains(hit) && hit.isContentEditable) return point;
      }
    }
    return null;
  }

  const held = () => ({
    Operand: window.quorPage.OperationState.Operand,
    HeldTap: window.quorPage.ModifierTapState.HeldTap,
    focus: document.activeElement?.id || document.activeElement?.tagName,
  });

  // [modifier, where it is released, the operand its press sets]
  const cases = [
    [SHIFT, 'note', 'caps'],
    [CONTROL, 'assistant', 'word'],
    [SHIFT, 'scene', 'caps'],
    [CONTROL, 'note', 'word'],
  ];
  for (const [modifier, area, operand] of cases) {
    const name = modifier === SHIFT ? 'Shift' : 'Control';
    it(`${name} released in the ${area} ends its hold`, async () => {
      await app.reload();
      await app.eval(collectErrors);
      await app.eval(prepare, LINES);
      const target = await app.eval(showArea, area);
      assert.ok(target, `some point of the ${area} takes a click`);
      const caret = await app.eval(caretPoint, '#T4 e-n', 2);
      await app.clickPoint(caret.x, caret.y);
      await app.keyActions([{ type: 'pause', duration: 300 }, { type: 'keyDown', value: modifier }]);
      assert.deepEqual((await app.eval(held)).Operand, operand, 'the lines had the press');
      await app.clickPoint(target.x, target.y);
      await app.keyActions([{ type: 'keyUp', value: modifier }]);
      const released = await app.eval(held);
      assert.notEqual(released.focus, 'T4', 'the release went to the writing area');
      assert.deepEqual([released.Operand, released.HeldTap], ['', ''], 'after the release');

      // Back in the lines, a letter is typed as itself and paints nothing (the press itself painted
      // the element, as a Control press does).
      await app.clickPoint(caret.x, caret.y);
      await app.eval(() => (document.querySelector('#T4 e-n').style.color = ''));
      await app.keyActions([{ type: 'pause', duration: 300 }]);
      await app.keys('k');
      assert.ok((await app.eval(markup, 4)).endsWith('</t->k'), await app.eval(markup, 4));
      assert.equal(await app.eval(() => document.querySelector('#T4 e-n').style.color), '');
      // The next press of the modifier is a press, not taken for an auto-repeat.
      assert.deepEqual(await tapModifiers(app, [modifier]), [modifier === SHIFT ? 'sF' : 'tF']);
      assert.deepEqual(await app.eval(() => window.__errors), []);
    });
  }
});
