// @ts-check
// The find box (control-bar item 4): it opens with the keyboard in its field,
// lists every matching line of the chapters and of an opened file as the user
// types, draws them in the current language with the match marked, and shows a
// chosen line (from the keyboard or with a click) as a click on its seed makes
// it current. Its keys never reach the lines; Escape gives them back.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { openApp } from './lib/app.mjs';
import { collectErrors } from './lib/in-page.mjs';
import { poll } from './lib/waiting.mjs';

const FIND_ITEM = '#CONTROLBAR > :nth-child(8)';
const LANGUAGE_ITEM = '#CONTROLBAR > :nth-child(13)';
const GERMAN_SYMBOL = '.sLANGUAGESYMBOLSMENU > span:nth-of-type(4)';
const [DOWN, UP, ENTER, ESCAPE] = ['\uE015', '\uE013', '\uE007', '\uE00C'];
/** The lines "deben" finds: every line whose keyword shows it in some language (the must phrases). */
const DEBEN = ['6:1', '6:3', '9:2', '9:3', '9:4', '9:5', '9:17', '9:26', '12:2', '12:3', '12:4', '12:5', '12:16', '12:18', '12:43'];

/** Runs in the page: counts the KEYBOARD events the classifier raises. */
function installCounters() {
  window.__keyboard = 0;
  document.addEventListener('KEYBOARD', () => (window.__keyboard += 1));
}

/** Runs in the page: what the box and the lines show now. */
function state() {
  const q = window.quorPage;
  const box = document.getElementById('FINDBOX');
  const field = document.getElementById('FINDFIELD');
  const rows = [...document.getElementById('FINDRESULTS').children];
  return {
    visible: box.style.visibility,
    focused: document.activeElement === field,
    heading: /** @type {Element} */ (box.firstElementChild).textContent,
    query: field.textContent,
    message: document.getElementById('FINDMESSAGE').textContent,
    rows: rows.map((row) => ({
      where: /** @type {Element} */ (row.firstElementChild).textContent,
      text: /** @type {Element} */ (row.lastElementChild).textContent,
      marks: [...row.querySelectorAll('mark')].map((m) => m.textContent),
    })),
    current: q.FindBox.Current,
    title: q.TitleLine.textContent.trim(),
    rowCount: q.LineView.Line.length,
    lineNo: q.CursorState.LineNo,
    caretOffset: q.CursorState.CaretOffset,
    operation: q.OperationState.Operation,
    keyboard: window.__keyboard,
    errors: window.__errors,
  };
}

/** Runs in the page: where row `index`'s text cell stands, as fractions of the window's height. */
function rowPlace(index) {
  const rect = window.quorPage.LineView.Line[index].TextDIV.getBoundingClientRect();
  return { top: rect.top / innerHeight, bottom: rect.bottom / innerHeight };
}

const found = (list) => list.map((f) => `${f.chapter}:${f.line}`);

describe('find box', () => {
  let app;
  before(async () => {
    app = await openApp();
    await app.eval(collectErrors, { rejections: true });
    await app.eval(installCounters);
  });
  after(async () => {
    await app?.close();
  });

  it('opens under the bar with the keyboard in its field, in the current language', async () => {
    const closed = await app.eval(state);
    assert.equal(closed.visible, 'hidden');
    await app.click(FIND_ITEM);
    const opened = await app.eval(state);
    assert.equal(opened.visible, 'visible');
    assert.ok(opened.focused, 'the field has the keyboard');
    assert.equal(opened.heading, 'find in every chapter, in any language');
    assert.equal(opened.message, 'type a word in any of the six languages');
    assert.deepEqual(opened.rows, []);
    const box = await app.rect('#FINDBOX');
    const bar = await app.rect('#CONTROLBAR');
    assert.ok(box.top >= bar.top + bar.height, 'the box stands under the bar');
  });

  it('lists, as the user types, every line a keyword in any language finds, drawn in English with the keyword marked', async () => {
    const before = await app.eval(state);
    await app.keys('deben');
    const typed = await app.eval(state);
    assert.equal(typed.query, 'deben');
    assert.equal(typed.message, `${DEBEN.length} lines found`);
    assert.deepEqual(found(await app.eval(() => window.quorPage.findLines('deben'))), DEBEN);
    assert.deepEqual(
      typed.rows.map((row) => row.where.replace(/^(\d+) .* · line (\d+)$/, '$1:$2')),
      DEBEN,
    );
    assert.equal(typed.rows[8].where, '12  quiddity ( essentials/accidentals ) and substantiation/saturation · line 2');
    assert.equal(typed.rows[8].text, 'planets must be round no planet without it');
    assert.deepEqual(typed.rows[8].marks, ['must be']);
    // The box's keys are the browser's: the lines saw none of them.
    assert.equal(typed.keyboard, before.keyboard);
    assert.equal(typed.title, before.title);
    assert.deepEqual(typed.errors, []);
  });

  it('says so when nothing matches, and finds text whatever its accents and case', async () => {
    await app.keys(...Array(5).fill('\uE003'), 'zzqx');
    assert.equal((await app.eval(state)).message, 'nothing found');
    await app.keys(...Array(4).fill('\uE003'), 'EGALITE');
    const text = await app.eval(state);
    assert.ok(text.rows.length > 0);
    for (const row of text.rows) assert.equal(row.marks.map((m) => m.normalize('NFD').replace(/\p{M}/gu, '').toLowerCase()).join(), 'egalite');
    // Odd and very long queries, as a paste would put them in the field: plain text, never a pattern.
    const odd = await app.eval(() => {
      const field = document.getElementById('FINDFIELD');
      return ['<', '&', '.*', '[a-z]+', '(', '\\', 'a'.repeat(10000)].map((query) => {
        field.textContent = query;
        field.dispatchEvent(new InputEvent('input'));
        const count = window.quorPage.findLines(query).length;
        return [query.slice(0, 8), count, document.getElementById('FINDMESSAGE').textContent, document.getElementById('FINDRESULTS').children.length];
      });
    });
    for (const [query, count, message, rows] of odd) {
      assert.equal(message, count === 0 ? 'nothing found' : `${count} lines found`, query);
      assert.equal(rows, count, query);
    }
    assert.deepEqual(odd.map(([query, count]) => [query, count]), [['<', 1], ['&', 0], ['.*', 0], ['[a-z]+', 1], ['(', 3], ['\\', 3], ['aaaaaaaa', 0]]);
    // The field's text replaced as a whole: the caret put back into it, as selecting it all would.
    await app.eval(() => getSelection().selectAllChildren(document.getElementById('FINDFIELD')));
    await app.keys('deben');
    assert.equal((await app.eval(state)).query, 'deben');
    assert.deepEqual((await app.eval(state)).errors, []);
  });

  it('Down and Enter load the chosen line\'s chapter, make the line current as its seed does and show it', async () => {
    const before = await app.eval(state);
    // Past the last result, Down stays on it: chapter 12, line 43.
    await app.keys(...Array(DEBEN.length + 2).fill(DOWN), UP, DOWN, ENTER);
    const chosen = await app.eval(state);
    assert.equal(chosen.current, DEBEN.length - 1);
    assert.match(chosen.title, /^12\s+quiddity/);
    assert.equal(chosen.rowCount, 45);
    assert.equal(chosen.lineNo, 42);
    assert.equal(chosen.caretOffset, 1);
    assert.equal(chosen.operation, '.repositioning');
    const place = await app.eval(rowPlace, 42);
    assert.ok(place.top >= 0.17 && place.bottom <= 0.81, `line 43 in view: ${JSON.stringify(place)}`);
    // Still the box's keyboard: nothing reached the lines.
    assert.ok(chosen.focused);
    assert.equal(chosen.keyboard, before.keyboard);
    assert.deepEqual(chosen.errors, []);
  });

  it('a click on a result chooses it', async () => {
    // The list has scrolled down to the last result: scrolled back as a user would.
    await app.eval(() => document.querySelector('#FINDRESULTS > :nth-child(4)').scrollIntoView({ block: 'nearest' }));
    await app.click('#FINDRESULTS > :nth-child(4)');
    const chosen = await app.eval(state);
    assert.equal(chosen.current, 3);
    assert.match(chosen.title, /^9\s+quiddities/);
    assert.equal(chosen.lineNo, 2);
    assert.equal(chosen.operation, '.repositioning');
    assert.ok(chosen.focused, 'the keyboard stays in the field');
    const place = await app.eval(rowPlace, 2);
    assert.ok(place.top >= 0.17 && place.bottom <= 0.81);
  });

  it('draws the results again in a newly chosen language, with the label', async () => {
    await app.click(LANGUAGE_ITEM);
    await app.click(GERMAN_SYMBOL);
    const german = await app.eval(state);
    assert.equal(german.heading, 'in allen kapiteln suchen, in jeder sprache');
    assert.equal(german.message, `${DEBEN.length} zeilen gefunden`);
    assert.equal(german.rows[8].text, 'planets müssen round no planet without it sein');
    assert.deepEqual(german.rows[8].marks, ['müssen', 'sein']);
    // The same lines, whichever language the keyword is typed in.
    for (const query of ['müssen', 'musí', 'must']) {
      const lines = found(await app.eval((q) => window.quorPage.findLines(q), query));
      for (const line of DEBEN) assert.ok(lines.includes(line), `${query} finds ${line}`);
    }
  });

  it('searches an opened file, whose lines have no chapter, and shows a chosen line of it', async () => {
    await app.eval(() =>
      window.quorPage.setSearchableFile({
        title: 'orbits.quor',
        lines: ['<x-></x-><t-><e-n>Ceres</e-n></t->', '<x-></x-><t-><c-e>planets</c-e></t->&#8203;<t-><k-u v=e L=3></k-u></t->'],
      }),
    );
    assert.deepEqual(await app.eval(() => window.quorPage.findLines('ceres')), [{ chapter: null, line: 1, kind: 'text' }]);
    // Typing again searches again (the language menu took the keyboard: a click on the field gives it back).
    await app.click('#FINDFIELD');
    await app.keys(' ');
    const listed = await app.eval(state);
    assert.equal(listed.rows[0].where, 'geöffnete datei: orbits.quor · zeile 2');
    assert.equal(listed.rows.length, DEBEN.length + 1);
    assert.deepEqual(listed.rows[0].marks, ['müssen']);
    await app.click('#FINDRESULTS > :nth-child(1)');
    const chosen = await app.eval(state);
    assert.equal(chosen.rowCount, 2);
    assert.equal(chosen.lineNo, 1);
    await app.eval(() => window.quorPage.setSearchableFile(null));
    assert.deepEqual(await app.eval(() => window.quorPage.findLines('ceres')), []);
  });

  it('draws a long list as it is reached: Down past the drawn rows and scrolling draw more', async () => {
    // The item gives the field the keyboard again, the last query selected: typing replaces it.
    await app.click(FIND_ITEM);
    await app.keys('e');
    const all = (await app.eval(() => window.quorPage.findLines('e'))).length;
    const typed = await app.eval(state);
    assert.equal(typed.query, 'e');
    assert.equal(typed.message, `${all} zeilen gefunden`);
    assert.ok(all > 100 && typed.rows.length < all, `${typed.rows.length} of ${all} drawn at first`);
    await app.keys(...Array(typed.rows.length + 3).fill(DOWN));
    const moved = await app.eval(state);
    assert.equal(moved.current, typed.rows.length + 2);
    assert.ok(moved.rows.length > moved.current);
    const inList = await app.eval(() => {
      const list = document.getElementById('FINDRESULTS').getBoundingClientRect();
      const row = document.getElementById('FINDRESULTS').children[window.quorPage.FindBox.Current].getBoundingClientRect();
      return row.top >= list.top - 1 && row.bottom <= list.bottom + 1;
    });
    assert.ok(inList, 'the current result is scrolled into the list');
    const list = await app.rect('#FINDRESULTS');
    await app.wheel(list.left + list.width / 2, list.top + list.height / 2, 20);
    // The list's scroll event follows the wheel by a frame or more; a list that never draws more fails the wait.
    const scrolled = await poll(async () => (await app.eval(state)).rows.length, (rows) => rows > moved.rows.length, { timeout: 5000, every: 100 });
    assert.ok(scrolled.met, `scrolled towards its end, the list draws more (${moved.rows.length}, then ${scrolled.value})`);
  });

  it('Escape closes the box and gives the keys back to the lines', async () => {
    const before = await app.eval(state);
    await app.keys(ESCAPE);
    const closed = await app.eval(state);
    assert.equal(closed.visible, 'hidden');
    assert.ok(!closed.focused);
    assert.equal(closed.keyboard, before.keyboard, 'Escape itself was the box\'s');
    await app.keys(DOWN);
    assert.equal((await app.eval(state)).keyboard, before.keyboard + 1, 'the next key reaches the lines');
    // Opened again, the last query stays, selected, so that typing replaces it.
    await app.click(FIND_ITEM);
    await app.keys('x');
    assert.equal((await app.eval(state)).query, 'x');
    assert.deepEqual((await app.eval(state)).errors, []);
  });

  it('keeps nothing of a search once closed: many opens, searches, choices and closes leave the box and the lines as they were', async () => {
    const QUERIES = ['deben', 'e', 'planets', 'zzqx', '(', 'ist'];
    /** Runs in the page: what stays while the box is closed, and the size of the lines shown. */
    const retained = () => {
      const box = window.quorPage.FindBox;
      return {
        visible: document.getElementById('FINDBOX').style.visibility,
        boxNodes: document.getElementById('FINDBOX').getElementsByTagName('*').length,
        results: box.Results.length,
        drawn: box.Drawn,
        lineNodes: document.getElementById('BASE').getElementsByTagName('*').length,
        title: window.quorPage.TitleLine.textContent.trim(),
      };
    };
    const seen = [];
    for (let cycle = 0; cycle < 18; cycle += 1) {
      await app.click(FIND_ITEM);
      await app.keys(...QUERIES[cycle % QUERIES.length], ...Array(cycle % 3).fill(DOWN));
      const open = await app.eval(() => ({ drawn: window.quorPage.FindBox.Drawn, rows: document.getElementById('FINDRESULTS').children.length }));
      // Results are drawn a page at a time: the first page, and one more for Down past it.
      assert.ok(open.rows === open.drawn && open.rows <= 40, JSON.stringify(open));
      if (cycle % 2 === 0) await app.keys(ENTER);
      await app.keys(ESCAPE);
      await app.eval(() => window.quorPage.loadChapter(44));
      seen.push(await app.eval(retained));
    }
    for (const state of seen) assert.deepEqual(state, seen[0]);
    assert.deepEqual([seen[0].visible, seen[0].results, seen[0].drawn], ['hidden', 0, 0]);
    assert.deepEqual((await app.eval(state)).errors, []);
  });
});
