// @ts-check
// The text palette and the slider: where the palettes open and how they close,
// what each pick does to the selected characters of a literal (one node, several
// segments, exact segment ends, a second pick), that bold and italic really draw,
// the slider's drag, and the whole hover → select → pick path under the pointer.
import { after, before, beforeEach, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { openApp } from './lib/app.mjs';
import { caretPoint } from './lib/caret-point.mjs';
import { collectErrors, installReaders, readerSources } from './lib/in-page.mjs';

/**
 * Selects the characters [from, to) of the literal in text cell `cellId` and ends
 * the selection as a mouse-up does. A boundary exactly between two text nodes is
 * put at the end of the earlier node unless `startInNext` asks for the later one.
 */
function selectInLiteral(cellId, from, to, startInNext = false) {
  const literal = document.querySelector(`#${cellId} l-t`);
  /** @type {Text[]} */
  const texts = [];
  const walker = document.createTreeWalker(literal, NodeFilter.SHOW_TEXT);
  for (let n = walker.nextNode(); n; n = walker.nextNode()) texts.push(/** @type {Text} */ (n));
  /** @returns {[Text, number]} */
  const at = (offset, next) => {
    let seen = 0;
    for (const t of texts) {
      const end = seen + t.length;
      if (next ? offset < end : offset <= end) return [t, offset - seen];
      seen = end;
    }
    throw new Error(`offset ${offset} is beyond the literal`);
  };
  const range = document.createRange();
  range.setStart(...at(from, startInNext));
  range.setEnd(...at(to, false));
  const selection = getSelection();
  selection.removeAllRanges();
  selection.addRange(range);
  window.dispatchEvent(new MouseEvent('mouseup'));
  const record = window.quorPage.CursorState.Selection;
  return record && { text: record.Text.toString(), caret: record.EndCaret };
}

/** Picks a text item ("bold") or a colour ("#f00") as a click on the palette does. */
function pick(item) {
  if (item.startsWith('#')) document.getElementById(item.slice(1)).dispatchEvent(new MouseEvent('click'));
  else document.getElementById(item).click();
}

/** A literal's nodes as [tag or "#text", text, the inline style] trees. */
function shape(node) {
  if (node.nodeType === Node.TEXT_NODE) return ['#text', node.data];
  return [node.tagName.toLowerCase(), node.getAttribute('style') ?? '', ...[...node.childNodes].map(window.__shape)];
}

function literalShape(cellId) {
  return [...document.querySelector(`#${cellId} l-t`).childNodes].map(window.__shape);
}

const CHAPTER4_ROWS = { devise: 'T1', humeur: 'T2' };

describe('text palette and slider', () => {
  let app;
  before(async () => {
    app = await openApp();
  });
  beforeEach(async () => {
    await app.reload();
    await app.eval(collectErrors);
    await app.eval(installReaders, readerSources({ __select: selectInLiteral, __pick: pick, __shape: shape, __literalShape: literalShape }));
  });
  after(async () => {
    await app?.close();
  });

  it('builds the slider and the three palettes in order, hidden but for the slider', async () => {
    const built = await app.eval(() => {
      const p = window.quorPage.PaletteSet;
      const all = [p.Slider, p.TextPalette, p.FormatPalette, p.ShadowPalette];
      const order = all.map((e) => [...document.body.children].indexOf(e));
      return {
        ids: all.map((e) => e.id),
        consecutive: order.every((o, i) => o === order[0] + i),
        visibility: all.map((e) => getComputedStyle(e).visibility),
        z: all.map((e) => e.style.zIndex),
        items: [...p.TextPalette.querySelectorAll('span')].map((s) => [s.id, s.textContent]),
        icons: [...p.TextPalette.querySelectorAll('svg')].map((s) => [s.id, s.getAttribute('fill'), /** @type {HTMLElement} */ (s.parentElement).style.left]),
        formatEmpty: p.FormatPalette.childNodes.length === 0,
      };
    });
    assert.deepEqual(built.ids, ['SLIDER', 'TEXTPALETTE', 'FORMATPALETTE', 'ShadowPalette']);
    assert.equal(built.consecutive, true);
    assert.deepEqual(built.visibility, ['visible', 'hidden', 'hidden', 'hidden']);
    assert.deepEqual(built.z, ['214', '113', '101', '111']);
    assert.deepEqual(built.items, [
      ['dots', '.\u2009.\u2009.\u2009.'],
      ['decrease', '-'],
      ['increase', '+'],
      ['font', 'Palatino Linotype'],
      ['bold', 'B'],
      ['italic', 'I'],
      ['underline', 'U'],
    ]);
    assert.deepEqual(built.icons, [
      ['f00', '#f00', '0%'],
      ['f70', '#f70', '15%'],
      ['ff0', '#ff0', '30%'],
      ['0f0', '#0f0', '45%'],
      ['0ff', '#0ff', '60%'],
      ['07f', '#07f', '75%'],
      ['70f', '#70f', '90%'],
    ]);
    assert.equal(built.formatEmpty, true);
  });

  it('opens 2.1em under a line at 5.7em (four short lines down), 7px left of the pointer at x = 300, and closes through the shadow area', async () => {
    const literal = await app.eval(() => {
      window.quorPage.LineView.loadLines([
        ...Array(4).fill('<x-></x->'),
        `<x-></x-><t-><l-t><s->${'Paris, '.repeat(12)}Paris</s-></l-t></t->`,
      ]);
      const r = document.querySelector('#T4 l-t').getBoundingClientRect();
      return { left: r.left, right: r.right, y: r.top + r.height / 2 };
    });
    assert.ok(literal.left < 300 && literal.right > 300, 'the literal lies under x = 300');
    await app.moveTo(300, literal.y);
    const opened = await app.eval(() => {
      const p = window.quorPage.PaletteSet;
      const em = parseFloat(getComputedStyle(document.body).fontSize);
      const base = window.quorPage.LineView.Base.getBoundingClientRect().top;
      const row = document.getElementById('T4').getBoundingClientRect().top;
      return [p.ShadowPalette, p.TextPalette, p.FormatPalette].map((e) => ({
        visible: e.style.visibility,
        belowBase: Math.round(((e.getBoundingClientRect().top - base) / em) * 100) / 100,
        belowRow: Math.round(((e.getBoundingClientRect().top - row) / em) * 100) / 100,
        left: e.style.left,
      }));
    });
    for (const palette of opened) assert.deepEqual(palette, { visible: 'visible', belowBase: 7.8, belowRow: 2.1, left: '293px' });

    // Leaving the literal closes the palette; the invisible shadow area stays to catch the pointer.
    const shadow = await app.rect('#ShadowPalette');
    await app.moveTo(shadow.left + shadow.width + 80, shadow.top + shadow.height / 2);
    const visibility = () => ['ShadowPalette', 'TEXTPALETTE', 'FORMATPALETTE'].map((id) => document.getElementById(id).style.visibility);
    assert.deepEqual(await app.eval(visibility), ['visible', 'hidden', 'hidden']);
    // Reaching the shadow area brings the palette back.
    await app.moveTo(shadow.left + 20, shadow.top + shadow.height / 2);
    assert.deepEqual(await app.eval(visibility), ['visible', 'visible', 'hidden']);
    // Once the pointer is on the palette, leaving it closes both.
    await app.moveTo(shadow.left + 30, shadow.top + shadow.height / 2 + 2);
    await app.moveTo(shadow.left + 30, shadow.top + shadow.height + 60);
    assert.deepEqual(await app.eval(visibility), ['hidden', 'hidden', 'hidden']);
    assert.deepEqual(await app.eval(() => window.__errors), []);
  });

  it('wraps the first three letters of "Comme" in red, leaving an empty text and "me"', async () => {
    const result = await app.eval((row) => {
      window.quorPage.loadChapter(4);
      const selected = window.__select(row, 0, 3);
      window.__pick('#f00');
      const record = /** @type {import('../../page/editor/selection-record').SelectionRecord} */ (window.quorPage.CursorState.Selection);
      return {
        selected,
        segment: window.__shape(document.querySelector(`#${row} l-t s-`)),
        colour: getComputedStyle(document.querySelector(`#${row} l-t ss-`)).color,
        record: [record.EndElement.tagName, record.Text.toString(), record.EndCaret],
        documentSelection: getSelection().toString(),
        cursor: [/** @type {HTMLElement} */ (window.quorPage.CursorState.LineDIV).id, window.quorPage.CursorState.CaretOffset],
        text: document.querySelector(`#${row} l-t`).textContent,
        errors: window.__errors,
      };
    }, CHAPTER4_ROWS.humeur);
    assert.deepEqual(result.selected, { text: 'Com', caret: 3 });
    assert.deepEqual(result.segment, ['s-', '', ['#text', ''], ['ss-', 'color: rgb(255, 0, 0);', ['#text', 'Com']], ['#text', 'me']]);
    assert.equal(result.colour, 'rgb(255, 0, 0)');
    // The styled piece is the new selection, so a second pick restyles the same letters.
    assert.deepEqual(result.record, ['SS-', 'Com', 3]);
    assert.equal(result.documentSelection, 'Com');
    assert.deepEqual(result.cursor, [CHAPTER4_ROWS.humeur, 3]);
    assert.equal(result.text, 'Comme ci, comme ça');
    assert.deepEqual(result.errors, []);
  });

  it('restyles the same letters on a second pick, keeping the first style', async () => {
    const result = await app.eval((row) => {
      window.quorPage.loadChapter(4);
      window.__select(row, 0, 3);
      window.__pick('#f00');
      window.__pick('bold');
      const record = /** @type {import('../../page/editor/selection-record').SelectionRecord} */ (window.quorPage.CursorState.Selection);
      const inner = record.EndElement;
      return {
        segment: window.__shape(document.querySelector(`#${row} l-t s-`)),
        drawn: [getComputedStyle(inner).color, getComputedStyle(inner).fontWeight],
        record: [record.Text.toString(), record.EndCaret],
        text: document.querySelector(`#${row} l-t`).textContent,
      };
    }, CHAPTER4_ROWS.humeur);
    assert.deepEqual(result.segment, [
      's-',
      '',
      ['ss-', 'color: rgb(255, 0, 0);', ['#text', ''], ['ss-', 'font-weight: 700;', ['#text', 'Com']]],
      ['#text', 'me'],
    ]);
    assert.deepEqual(result.drawn, ['rgb(255, 0, 0)', '700']);
    assert.deepEqual(result.record, ['Com', 3]);
    assert.equal(result.text, 'Comme ci, comme ça');
  });

  it('emboldens a selection across three segments: the tail, every element between, the head', async () => {
    const result = await app.eval((row) => {
      window.quorPage.loadChapter(4);
      // "Lib|erté," " égalité," " fra|ternité"
      const selected = window.__select(row, 3, 21);
      window.__pick('bold');
      const literal = document.querySelector(`#${row} l-t`);
      const weight = (e) => getComputedStyle(e).fontWeight;
      const record = /** @type {import('../../page/editor/selection-record').SelectionRecord} */ (window.quorPage.CursorState.Selection);
      return {
        selected,
        shape: window.__literalShape(row),
        weights: [...literal.querySelectorAll('s-, ss-')].map((e) => [e.textContent, weight(e)]),
        record: [record.EndElement.tagName, record.Text.toString(), record.EndCaret],
        text: literal.textContent,
      };
    }, CHAPTER4_ROWS.devise);
    assert.deepEqual(result.selected, { text: 'erté, égalité, fra', caret: 21 });
    assert.deepEqual(result.shape, [
      ['s-', '', ['#text', 'Lib'], ['ss-', 'font-weight: 700;', ['#text', 'erté,']]],
      ['s-', 'font-weight: 700;', ['#text', ' égalité,']],
      ['ss-', 'font-weight: 700;', ['#text', ' fra']],
      ['s-', '', ['#text', 'ternité']],
    ]);
    const plain = result.weights.find(([text]) => text === 'ternité')[1];
    assert.notEqual(plain, '700');
    assert.deepEqual(
      result.weights.filter(([text]) => text !== 'ternité' && text !== 'Liberté,'),
      [['erté,', '700'], [' égalité,', '700'], [' fra', '700']],
    );
    assert.deepEqual(result.record, ['SS-', 'erté, égalité, fra', 21]);
    assert.equal(result.text, 'Liberté, égalité, fraternité');
  });

  it('keeps a selection that ends at a segment end in that segment, and starts one there in the next', async () => {
    const result = await app.eval((row) => {
      const q = window.quorPage;
      q.loadChapter(4);
      window.__select(row, 2, 5);
      window.__pick('#0f0');
      const ending = window.__literalShape(row).slice(0, 2);
      q.loadChapter(4);
      // The selection starts at the end of "Comme"'s text node, not in the next segment.
      window.__select(row, 5, 8);
      window.__pick('#0f0');
      const starting = window.__literalShape(row).slice(0, 2);
      return { ending, starting };
    }, CHAPTER4_ROWS.humeur);
    assert.deepEqual(result.ending, [
      ['s-', '', ['#text', 'Co'], ['ss-', 'color: rgb(0, 255, 0);', ['#text', 'mme']]],
      ['s-', '', ['#text', ' ci,']],
    ]);
    assert.deepEqual(result.starting, [
      ['s-', '', ['#text', 'Comme']],
      ['s-', '', ['#text', ''], ['ss-', 'color: rgb(0, 255, 0);', ['#text', ' ci']], ['#text', ',']],
    ]);
  });

  it('styles only the selected letters of segments that earlier picks have split', async () => {
    const result = await app.eval((row) => {
      const q = window.quorPage;
      const weights = () =>
        [...document.querySelectorAll(`#${row} l-t *`)]
          .flatMap((e) => /** @type {Text[]} */ ([...e.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE && n.textContent !== '')))
          .map((t) => [t.data, getComputedStyle(/** @type {Element} */ (t.parentElement)).fontWeight === '700']);
      // "Com" red, then "me ci" bold: the start lies after the red piece in the first segment.
      q.loadChapter(4);
      window.__select(row, 0, 3);
      window.__pick('#f00');
      window.__select(row, 3, 8);
      window.__pick('bold');
      const afterStart = weights();
      // " c" red, then "mme ci" bold: the end lies after the red piece in the second segment.
      q.loadChapter(4);
      window.__select(row, 5, 7);
      window.__pick('#f00');
      window.__select(row, 2, 8);
      window.__pick('bold');
      const afterEnd = weights();
      return { afterStart, afterEnd, text: document.querySelector(`#${row} l-t`).textContent };
    }, CHAPTER4_ROWS.humeur);
    const bold = (pairs) => pairs.filter(([, b]) => b).map(([t]) => t).join('');
    assert.equal(bold(result.afterStart), 'me ci');
    assert.equal(bold(result.afterEnd), 'mme ci');
    assert.equal(result.text, 'Comme ci, comme ça');
  });

  it('gives every text item and colour its style', async () => {
    const picks = await app.eval((row) => {
      const q = window.quorPage;
      const items = ['dots', 'decrease', 'increase', 'font', 'bold', 'italic', 'underline'];
      const colours = ['#f00', '#f70', '#ff0', '#0f0', '#0ff', '#07f', '#70f'];
      const root = parseFloat(getComputedStyle(document.documentElement).fontSize);
      return [...items, ...colours].map((item) => {
        q.loadChapter(4);
        window.__select(row, 0, 3);
        window.__pick(item);
        const piece = document.querySelector(`#${row} l-t ss-`);
        const drawn = getComputedStyle(piece);
        const read = [
          item,
          piece.getAttribute('style') ?? '',
          {
            px: Math.round((parseFloat(drawn.fontSize) / root) * 1000) / 1000,
            family: drawn.fontFamily,
            weight: drawn.fontWeight,
            style: drawn.fontStyle,
            line: drawn.textDecorationLine,
            colour: drawn.color,
          },
          piece.textContent,
        ];
        // The pick as the engine writes it back is kept by a save and an open.
        const saved = q.linesFileText();
        const opened = q.openLinesFile(saved, 'picks.quor');
        return [...read, { leftOut: opened.linesLeftOut, same: q.linesFileText() === saved }];
      });
    }, CHAPTER4_ROWS.humeur);
    const byItem = Object.fromEntries(picks.map(([item, style, drawn, text]) => [item, { style, drawn, text }]));
    for (const { text } of Object.values(byItem)) assert.equal(text, 'Com');
    for (const [item, , , , reopened] of picks) assert.deepEqual(reopened, { leftOut: 0, same: true }, item);
    const plain = byItem.dots.drawn;
    assert.equal(byItem.dots.style, '');
    assert.deepEqual(
      Object.fromEntries(Object.entries(byItem).filter(([k]) => k !== 'dots').map(([k, v]) => [k, v.style])),
      {
        decrease: 'font-size: 0.8rem;',
        increase: 'font-size: 1.3rem;',
        font: 'font-family: Courier;',
        bold: 'font-weight: 700;',
        italic: 'font-style: italic;',
        underline: 'text-decoration: underline;',
        '#f00': 'color: rgb(255, 0, 0);',
        '#f70': 'color: rgb(255, 119, 0);',
        '#ff0': 'color: rgb(255, 255, 0);',
        '#0f0': 'color: rgb(0, 255, 0);',
        '#0ff': 'color: rgb(0, 255, 255);',
        '#07f': 'color: rgb(0, 119, 255);',
        '#70f': 'color: rgb(119, 0, 255);',
      },
    );
    assert.equal(byItem.decrease.drawn.px, 0.8);
    assert.equal(byItem.increase.drawn.px, 1.3);
    assert.match(byItem.font.drawn.family, /^"?Courier"?$/);
    assert.equal(byItem.bold.drawn.weight, '700');
    assert.equal(byItem.italic.drawn.style, 'italic');
    assert.equal(byItem.underline.drawn.line, 'underline');
    assert.equal(byItem['#07f'].drawn.colour, 'rgb(0, 119, 255)');
    // Each pick changes its own property only.
    assert.equal(byItem.bold.drawn.colour, plain.colour);
    assert.equal(byItem['#f00'].drawn.weight, plain.weight);
  });

  it('draws bold and italic literal text in their own faces', async () => {
    const widths = await app.evalAsync(async () => {
      const q = window.quorPage;
      q.loadChapter(11);
      const family = getComputedStyle(document.querySelector('#BASE l-t')).fontFamily;
      await Promise.all(
        ['400 normal', '700 normal', '600 normal', '400 italic', '700 italic'].map((w) => {
          const [weight, style] = w.split(' ');
          return document.fonts.load(`${style} ${weight} 20px ${family}`, 'Comme ci');
        }),
      );
      const measure = (weight, style, text = 'Comme ci, comme ça, vivre') => {
        const span = document.createElement('span');
        span.style.cssText = `position:absolute; white-space:pre; font-size:40px; font-family:${family}; font-weight:${weight}; font-style:${style}`;
        span.textContent = text;
        document.body.append(span);
        const width = span.getBoundingClientRect().width;
        span.remove();
        return width;
      };
      // The bold comment of chapter 11 ("Joie de vivre") next to the same text unstyled.
      const boldPiece = /** @type {HTMLElement} */ ([...document.querySelectorAll('#BASE l-t ss-')].find((e) => e.textContent === 'vivre'));
      const plainPiece = /** @type {HTMLElement} */ (boldPiece.cloneNode(true));
      plainPiece.removeAttribute('style');
      boldPiece.after(plainPiece);
      const pieceWidths = [boldPiece.getBoundingClientRect().width, plainPiece.getBoundingClientRect().width];
      plainPiece.remove();
      return {
        regular: measure(400, 'normal'),
        semibold: measure(600, 'normal'),
        bold: measure(700, 'normal'),
        italic: measure(400, 'italic'),
        boldItalic: measure(700, 'italic'),
        pieceWidths,
        loaded: ['400 normal', '600 normal', '700 normal', '400 italic', '700 italic'].map((w) => {
          const [weight, style] = w.split(' ');
          return document.fonts.check(`${style} ${weight} 20px ${family}`, 'Comme');
        }),
      };
    });
    assert.deepEqual(widths.loaded, [true, true, true, true, true]);
    const differs = (a, b, what) => assert.ok(Math.abs(a - b) > 2, `${what}: ${a} and ${b} draw alike`);
    differs(widths.bold, widths.regular, 'bold and regular');
    differs(widths.semibold, widths.regular, 'semibold and regular');
    differs(widths.bold, widths.semibold, 'bold and semibold');
    differs(widths.italic, widths.regular, 'italic and upright');
    differs(widths.boldItalic, widths.italic, 'bold italic and italic');
    assert.ok(widths.pieceWidths[0] > widths.pieceWidths[1], `the bold "vivre" of chapter 11 is wider: ${widths.pieceWidths}`);
  });

  it('does nothing when the recorded selection is gone with its chapter or when nothing was selected; a language change keeps it', async () => {
    const result = await app.eval((row) => {
      const q = window.quorPage;
      const markup = () => document.getElementById(row).innerHTML;
      q.loadChapter(4);
      const fresh = markup();
      // Nothing recorded yet.
      const hadRecord = q.CursorState.Selection !== null;
      window.__pick('#f00');
      const untouched = markup() === fresh;
      // The chapter is loaded again: the recorded segment is no longer in the document.
      window.__select(row, 0, 3);
      q.loadChapter(4);
      window.__pick('#f00');
      const afterReload = markup() === fresh;
      // The lines' keywords are redrawn for another language; the selected segment stays.
      window.__select(row, 0, 3);
      document.dispatchEvent(new CustomEvent('MI', { detail: { Category: 'LANGUAGEchangedCUSTOMELEMENTS!', Arg1: 0, Arg2: '', Arg3: '' } }));
      document.dispatchEvent(
        new CustomEvent('MI', { detail: { Category: 'LANGUAGEchanged!', Arg1: 0, Arg2: ['Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday'], Arg3: ['EN', 'ES', 'FR', 'DE', 'IT', 'ČE'] } }),
      );
      const redrawn = markup();
      window.__pick('#f00');
      return { hadRecord, untouched, afterReload, afterRedraw: markup() === redrawn, pieces: document.querySelectorAll('#BASE ss-').length, errors: window.__errors };
    }, CHAPTER4_ROWS.humeur);
    assert.deepEqual(result, { hadRecord: false, untouched: true, afterReload: true, afterRedraw: false, pieces: 1, errors: [] });
  });

  it('drags the slider by the pointer, showing the line numbers while over it', async () => {
    const veil = () => window.quorPage.LineView.NumbersVeil.style.visibility;
    const slider = await app.rect('#SLIDER');
    const top = await app.eval(() => document.getElementById('SLIDER').offsetTop);
    const x = slider.left + slider.width / 2;
    const y = slider.top + 20;
    await app.moveTo(x, y);
    assert.equal(await app.eval(veil), 'hidden');
    await app.pointer([
      { type: 'pointerDown', button: 0 },
      { type: 'pointerMove', duration: 0, origin: 'viewport', x: Math.round(x), y: Math.round(y + 40) },
      { type: 'pointerUp', button: 0 },
    ]);
    assert.equal(await app.eval(() => document.getElementById('SLIDER').offsetTop), top + 40);
    // Released: moving over it again moves nothing.
    await app.moveTo(x, y + 60);
    assert.equal(await app.eval(() => document.getElementById('SLIDER').offsetTop), top + 40);
    await app.moveTo(x - 200, y);
    assert.equal(await app.eval(veil), 'visible');
  });

  it('styles letters under the pointer: hover the literal, drag over letters, go down to the palette, pick', async () => {
    await app.eval(() => window.quorPage.loadChapter(4));
    const row = CHAPTER4_ROWS.humeur;
    const segment = `#${row} l-t s-`;
    const at = { start: await app.eval(caretPoint, segment, 0), end: await app.eval(caretPoint, segment, 3) };
    await app.moveTo(at.start.x + 2, at.start.y);
    assert.equal(await app.eval(() => document.getElementById('TEXTPALETTE').style.visibility), 'visible');
    await app.drag(at.start, at.end);
    assert.equal(await app.eval(() => window.quorPage.CursorState.Selection?.Text.toString()), 'Com');

    // Down from the literal onto the invisible shadow area, which brings the palette back, then onto the colour.
    const shadow = await app.rect('#ShadowPalette');
    assert.ok(shadow.top > at.end.y, 'the palette opens under the literal');
    // The palette is still showing when the pointer leaves the literal, so the first move lands on it and
    // closes it; moving on inside the shadow area brings it back.
    await app.moveTo(shadow.left + 4, shadow.top + shadow.height - 3);
    await app.moveTo(shadow.left + 8, shadow.top + shadow.height - 6);
    assert.equal(await app.eval(() => document.getElementById('TEXTPALETTE').style.visibility), 'visible');
    const red = await app.rect('#TEXTPALETTE svg[id="f00"] ellipse');
    await app.clickPoint(red.left + red.width / 2, red.top + red.height / 2);

    const styled = await app.eval((cell) => ({
      segment: window.__shape(document.querySelector(`#${cell} l-t s-`)),
      colour: getComputedStyle(document.querySelector(`#${cell} l-t ss-`)).color,
      errors: window.__errors,
    }), row);
    assert.deepEqual(styled.segment, ['s-', '', ['#text', ''], ['ss-', 'color: rgb(255, 0, 0);', ['#text', 'Com']], ['#text', 'me']]);
    assert.equal(styled.colour, 'rgb(255, 0, 0)');
    assert.deepEqual(styled.errors, []);
  });
});
