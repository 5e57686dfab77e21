// @ts-check
// A language change redraws the lines in place: each keyword looks its word up
// again and every other node stays. What it draws must be what a fresh load of
// the chapter in that language draws, for every chapter, every language and any
// language it comes from; the caret, CursorState and text typed after a German
// tail keep their places.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { openApp } from './lib/app.mjs';
import { clickCaret } from './lib/caret-point.mjs';
import { collectErrors } from './lib/in-page.mjs';

let app;
before(async () => {
  app = await openApp();
});
after(() => app?.close());

/** Runs in the page: helpers to choose a language (the menu's road) and to read the drawn lines. */
function installProbe() {
  window.__choose = (language) => window.quorPage.ControlBar.chooseLanguage(language);
  /**
   * Rows 1 to the last (row 0 is never redrawn) as markup, each element's inline
   * style as its sorted declarations: the order in which properties were first
   * set does not change the drawing. The theme engine's inline copies of the
   * current theme (--dn...) are left out; a language change applies the theme
   * to whatever is in the document, a fresh load does not.
   */
  window.__drawnLines = () =>
    window.quorPage.LineView.Line.slice(1).map((row) => {
      const copy = /** @type {HTMLElement} */ (row.TextDIV.cloneNode(true));
      for (const element of [copy, ...copy.querySelectorAll('*')]) {
        if (!element.hasAttribute('style')) continue;
        const style = element.style;
        const declarations = [...style]
          .filter((p) => !p.startsWith('--dn'))
          .sort()
          .map((p) => `${p}:${style.getPropertyValue(p)}${style.getPropertyPriority(p) ? '!important' : ''}`);
        if (declarations.length) element.setAttribute('style', declarations.join(';'));
        else element.removeAttribute('style');
      }
      return copy.outerHTML;
    });
}

describe('language change, redrawn in place', () => {
  it('draws every chapter as a fresh load in the new language, from any language before it', async () => {
    await app.eval(collectErrors);
    await app.eval(installProbe);
    const report = await app.eval(() => {
      const page = window.quorPage;
      const chapters = page.ChapterLines.length;
      // Fresh loads in each language: the reference.
      /** @type {string[][][]} */
      const fresh = [];
      for (let language = 0; language < 6; language++) {
        window.__choose(language);
        fresh[language] = [];
        for (let k = 0; k < chapters; k++) {
          page.loadChapter(k);
          fresh[language][k] = window.__drawnLines();
        }
      }
      // Every language from every other, German after and before each, and a language chosen again.
      const sequence = [3, 3, 0, 3, 1, 3, 2, 3, 4, 3, 5, 1, 2, 4, 0, 5, 2, 1, 0, 4, 5, 4, 1, 5, 0, 2, 0];
      const mismatches = [];
      for (let k = 0; k < chapters; k++) {
        window.__choose(0);
        page.loadChapter(k);
        let from = 0;
        for (const language of sequence) {
          window.__choose(language);
          const drawn = window.__drawnLines();
          const expected = fresh[language][k];
          if (drawn.length !== expected.length) mismatches.push(`chapter ${k}: ${drawn.length} rows for ${expected.length}`);
          drawn.forEach((line, r) => {
            if (line !== expected[r] && mismatches.length < 8) {
              mismatches.push({ chapter: k, row: r + 1, from, to: language, drawn: line, fresh: expected[r] });
            }
          });
          from = language;
        }
      }
      window.__choose(0);
      return { mismatches, errors: window.__errors, switches: chapters * sequence.length };
    });
    assert.deepEqual(report.errors, []);
    assert.deepEqual(report.mismatches, []);
  });

  it('keeps every node but the keywords words, and the caret, CursorState and the seeds working', async () => {
    await app.reload();
    await app.eval(collectErrors);
    await app.eval(installProbe);
    const seen = await app.eval(() => {
      const page = window.quorPage;
      page.loadChapter(12);
      const cell = page.LineView.Line[3].TextDIV;
      // A caret inside a literal's text, as a click leaves it.
      const literal = cell.querySelector('l-p');
      const text = /** @type {Text} */ (literal.firstChild);
      getSelection().setBaseAndExtent(text, 2, text, 2);
      literal.click();
      const before = {
        LineNo: page.CursorState.LineNo,
        CaretOffset: page.CursorState.CaretOffset,
        Element: page.CursorState.Element,
      };
      const nodes = [...document.querySelectorAll('#BASE *')].filter((e) => !e.matches('k-o, k-f, k-a, k-q, k-u, k-g, k-n, p-'));
      const mutations = [];
      const observer = new MutationObserver((records) => mutations.push(...records));
      observer.observe(page.LineView.Base, { subtree: true, childList: true, attributes: true, characterData: true });
      window.__choose(2);
      observer.disconnect();
      const selection = getSelection();
      return {
        cursor: [page.CursorState.LineNo, page.CursorState.CaretOffset, page.CursorState.Element === before.Element],
        before: [before.LineNo, before.CaretOffset],
        elementConnected: /** @type {Element} */ (before.Element).isConnected,
        caret: [selection.focusNode === text, selection.focusOffset],
        kept: nodes.every((e) => e.isConnected),
        // Only keywords' words change: no attribute is written and no line's other node is replaced.
        mutated: [...new Set(mutations.map((m) => `${m.type} ${(m.target.nodeType === 1 ? m.target : m.target.parentElement)?.localName}`))].sort(),
        errors: window.__errors,
      };
    });
    assert.deepEqual(seen.errors, []);
    assert.deepEqual(seen.cursor, [...seen.before, true]);
    assert.equal(seen.elementConnected, true);
    assert.deepEqual(seen.caret, [true, 2]);
    assert.equal(seen.kept, true);
    for (const change of seen.mutated) assert.match(change, /^(childList|characterData) (k-o|k-f|k-a|k-q|k-u|k-g|k-n|p-|t-)$/);
  });

  it('writes each changed text once, and nothing when the language is chosen again', async () => {
    await app.reload();
    await app.eval(collectErrors);
    await app.eval(installProbe);
    const seen = await app.eval(() => {
      const page = window.quorPage;
      page.loadChapter(12);
      const record = (language) => {
        // Nodes made by the change (the markup panel's new words) are styled as they are made: only older ones count.
        /** @type {Set<Node>} */
        const existing = new Set(document.querySelectorAll('*'));
        const records = [];
        const observer = new MutationObserver((list) => records.push(...list));
        observer.observe(document.body, { subtree: true, childList: true, attributes: true, characterData: true });
        window.__choose(language);
        records.push(...observer.takeRecords());
        observer.disconnect();
        const counts = new Map();
        for (const r of records) {
          const key = r.target;
          if (key.nodeType === 1 && !existing.has(key)) continue;
          counts.set(key, [...(counts.get(key) ?? []), `${r.type} ${r.attributeName ?? ''}`.trim()]);
        }
        const describe = (n) => (n.nodeType === 1 ? `${n.localName}${n.id ? '#' + n.id : ''}` : n.nodeName);
        return {
          total: records.length,
          twice: [...counts].filter(([, kinds]) => new Set(kinds).size !== kinds.length).map(([n, kinds]) => `${describe(n)}: ${kinds}`),
        };
      };
      const spanish = record(1);
      const again = record(1);
      const czech = record(5);
      return { spanish, again, czech, errors: window.__errors };
    });
    assert.deepEqual(seen.errors, []);
    assert.ok(seen.spanish.total > 0);
    assert.deepEqual(seen.spanish.twice, [], 'no node is written twice by one language change');
    assert.deepEqual(seen.czech.twice, []);
    assert.equal(seen.again.total, 0, 'the same language again writes nothing');
  });

  it('keeps text typed after a German tail after it, and the tail drawn once', async () => {
    await app.reload();
    await app.eval(collectErrors);
    await app.eval(installProbe);
    // A line whose phrase draws "müssen … sein" in German.
    const LINE = '<x-></x-><t-><c-e>planets</c-e></t->&#8203;<t-><k-u v=e L=1></k-u></t->&#8203;<t-><l-p>round</l-p></t->';
    await app.eval((line) => {
      window.__choose(3);
      // Row 8 stands below the covers at the top of the window.
      window.quorPage.LineView.loadLines([...Array(8).fill('<x-></x->'), line]);
    }, LINE);
    // The caret after "round", moved on to the line's end (after the tail), then two letters typed.
    await clickCaret(app, '#T8 l-p', 'round'.length);
    const s = await app.eval(() => window.quorPage.CursorState);
    await app.keys(...Array(Math.max(0, s.LastCharOffset - s.CaretOffset)).fill('\uE014'));
    await app.keys('x', 'y');
    const line = () => ({
      text: document.getElementById('T8').textContent,
      tails: [...document.querySelectorAll('#T8 [tail]')].map((t) => t.textContent),
    });
    const typed = await app.eval(line);
    assert.ok(typed.text.endsWith('roundseinxy'), typed.text);
    const steps = [];
    for (const language of [3, 5, 3]) {
      await app.eval((k) => window.__choose(k), language);
      steps.push([language, await app.eval(line)]);
    }
    // German again: the tail stays where it was drawn, before the typed text.
    assert.ok(steps[0][1].text.endsWith('roundseinxy'), steps[0][1].text);
    assert.deepEqual(steps[0][1].tails, ['sein']);
    // Czech has no tail; the typed text stays at the end.
    assert.ok(steps[1][1].text.endsWith('roundxy'), steps[1][1].text);
    assert.deepEqual(steps[1][1].tails, []);
    // German once more: the tail comes back at the line's end, as a first drawing puts it.
    assert.deepEqual(steps[2][1].tails, ['sein']);
    assert.equal(steps[2][1].text.split('sein').length, 2, steps[2][1].text);
    assert.deepEqual(await app.eval(() => window.__errors), []);
  });
});
