// @ts-check
// What the lines of a chapter draw, measured in the page: every token of every
// line with its drawn box, baseline, font size and role (a word, or a script of
// a base nearby), and every table keyword with the text it draws. The page
// suite judges these records with the pure rules of line-geometry.mjs.
//
// measureChapters runs inside the page (app.eval serializes it), so it is one
// self-contained function: one call measures a list of chapters in one language
// and one theme, with one layout read for all the lines of a chapter.

/**
 * Runs in the page. Shows each chapter of `chapters` in language `language`
 * (0-5) and theme `mode` ("--n" night, "--d" day) and returns, per chapter, per
 * line: the cell's top in the line view and the tokens the line draws.
 */
export async function measureChapters(chapters, language, mode) {
  const page = window.quorPage;
  const raiseEvent = (name, detail) => document.dispatchEvent(new CustomEvent(name, { detail }));
  if (page.GlobalSettings.DaytimeMode !== mode) raiseEvent('CONTROLBAR', { Category: 'DAYNIGHTchanged', Arg1: '' });
  // What the locale relay raises for a language choice.
  raiseEvent('MI', { Category: 'LANGUAGEchangedCUSTOMELEMENTS!', Arg1: language, Arg2: '', Arg3: '' });
  raiseEvent('MI', {
    Category: 'LANGUAGEchanged!',
    Arg1: language,
    Arg2: ['SUN', 'MON', 'TUE', 'WED', 'THU', 'FRI', 'SAT'],
    Arg3: ['EN', 'ES', 'FR', 'DE', 'IT', 'ČE'],
  });

  // Tags without a look of their own: they group, space or start a line.
  const PLAIN = new Set(['t-', 'x-', 's-', 'ss-', 'k-', 'p-s']);
  const LOWERING = new Set(['1', '5', '1s', '2s', '5s']);
  const RAISING = new Set(['4', '8', '7']);
  const SCRIPT_CODE_TAGS = new Set(['t-', 'e-n', 'l-9', 'l-']);
  const SUFFIX_LETTERS = new Set(['A', 'S', 'M', 'T', 'R', 'L']);
  // Keywords that draw a cell of a keyword table.
  const TABLE_KEYWORDS =
    'k-o[l], k-f, k-a, k-ka, k-q, k-u, k-g, k-r, k-c, k-n, k-m[l], c-t, c-m, a-r, g-, g-b, g-s[_], p-:not([_]), p-r, p-e';

  /** How an element asks to be placed: as a raised or lowered script, or not at all. */
  function placement(element) {
    const tag = element.localName;
    const attr = (name) => element.getAttribute(name);
    const p = attr('p');
    if (p !== null && (SCRIPT_CODE_TAGS.has(tag) || (tag === 'ppp-' && attr('v') === 'l'))) {
      if (LOWERING.has(p)) return 'lowered';
      if (RAISING.has(p)) return 'raised';
    }
    if ((tag === 'k-t' || tag === 'm-m') && SUFFIX_LETTERS.has(attr('_'))) return 'raised';
    if (tag === 'g-s' && attr('_') !== null) return 'raised';
    if (tag === 'o-' && attr('v') === 'e' && attr('_') === null && attr('=') === null) return 'raised';
    if (tag === 'k-s' && (p === '1' || p === '-')) return 'raised';
    if (tag === 'p-1') return 'raised';
    if (tag === 'e-m') return p === '1' ? 'raised' : p === '3' ? 'lowered' : null;
    if (tag === 'l-s' && p === '5') return 'lowered';
    const group = element.parentElement;
    const r = attr('r');
    if (r !== null && (tag === 'e-n' || tag === 'l-') && group?.getAttribute('o') === '∫') {
      if (r.startsWith('L')) return 'lower limit';
      if (r.startsWith('U')) return 'upper limit';
    }
    return null;
  }

  const isVisibleText = (node) => node.nodeType === Node.TEXT_NODE && /[^\s\u200b]/.test(node.data);

  /** The element that owns a text node as a token: its nearest element with a look of its own. */
  function ownerOf(node, cell) {
    for (let e = node.parentElement; e !== null && e !== cell; e = e.parentElement) {
      const tag = e.localName;
      if (e.namespaceURI === 'http://www.w3.org/1998/Math/MathML') {
        if (['mi', 'mn', 'mo', 'mtext'].includes(tag)) return e;
        continue;
      }
      if (tag.includes('-') && !PLAIN.has(tag)) return e;
    }
    return null;
  }

  /**
   * The boxes of a text node's characters without surrounding blanks: engines
   * differ in whether a box takes in the blanks at its ends or where a line
   * wraps, so a text that wraps is measured word by word. Boxes without width
   * are caret places (WebKit gives one at the end of a row), not drawing.
   */
  function textRects(text, range) {
    const drawn = () => [...range.getClientRects()].filter((r) => r.width > 0);
    const words = [...text.data.matchAll(/[^\s\u200b]+/g)];
    if (words.length === 0) return [];
    const first = words[0];
    const last = words.at(-1);
    range.setStart(text, first.index);
    range.setEnd(text, last.index + last[0].length);
    const whole = drawn();
    if (whole.length <= 1) return whole;
    return words.flatMap((word) => {
      range.setStart(text, word.index);
      range.setEnd(text, word.index + word[0].length);
      return drawn();
    });
  }

  const canvas = /** @type {CanvasRenderingContext2D} */ (document.createElement('canvas').getContext('2d'));
  /** How far a text's glyphs reach above and below its baseline, in its element's font. */
  function glyphExtent(text) {
    const style = getComputedStyle(text.parentElement);
    if (text.parentElement.namespaceURI === 'http://www.w3.org/1998/Math/MathML') return { ascent: 0, descent: 0 };
    // Canvas fonts take weights in hundreds; the weight hardly moves the glyphs up or down.
    const weight = Math.round(parseFloat(style.fontWeight) / 100) * 100 || 400;
    canvas.font = `${style.fontStyle} ${weight} ${style.fontSize} ${style.fontFamily}`;
    const metrics = canvas.measureText(text.data.trim());
    return { ascent: metrics.actualBoundingBoxAscent, descent: metrics.actualBoundingBoxDescent };
  }

  const union = (a, b) =>
    a === null ? b : { left: Math.min(a.left, b.left), top: Math.min(a.top, b.top), right: Math.max(a.right, b.right), bottom: Math.max(a.bottom, b.bottom) };

  /** The tokens of a line, each with a baseline probe put in: the only change made to the line. */
  function collectTokens(cell) {
    // A token is a run of text that one element draws; a token nested in another
    // (a name inside a formatted text) splits its host into two tokens.
    /** @type {{ element: Element, texts: Text[], sizes: number[], probe: HTMLElement | null, path?: SVGPathElement }[]} */
    const records = [];
    /** @type {(typeof records)[number] | null} */
    let last = null;
    const walker = document.createTreeWalker(cell, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
      if (!isVisibleText(node)) continue;
      const owner = ownerOf(node, cell);
      if (owner === null) continue; // text the line holds outside any token (broken stored markup)
      if (last?.element !== owner) {
        last = { element: owner, texts: [], sizes: [], probe: null };
        records.push(last);
      }
      /** @type {NonNullable<typeof last>} */ (last).texts.push(/** @type {Text} */ (node));
    }
    // The integral sign draws a path, not text.
    for (const path of cell.querySelectorAll('path')) {
      const owner = path.closest('o-');
      if (owner) records.push({ element: owner, texts: [], sizes: [], probe: null, path });
    }
    // A zero-size inline block before a token's first text sits on that text's baseline.
    for (const record of records) {
      const first = record.texts[0];
      if (!first || record.element.namespaceURI === 'http://www.w3.org/1998/Math/MathML') continue;
      const probe = document.createElement('span');
      probe.style.cssText = 'display:inline-block; width:0; height:0; margin:0; padding:0; border:0; vertical-align:baseline';
      first.before(probe);
      record.probe = probe;
    }
    return records;
  }

  /** Reads the drawn boxes of a line's tokens, in reading order (reads layout only). */
  function readTokens(records, cell, origin) {
    const range = document.createRange();
    const out = [];
    for (const record of records) {
      let box = null;
      const rects = [];
      let [ascent, descent] = [0, 0];
      for (const text of record.texts) {
        rects.push(...textRects(text, range));
        record.sizes.push(parseFloat(getComputedStyle(text.parentElement).fontSize));
        const glyphs = glyphExtent(text);
        [ascent, descent] = [Math.max(ascent, glyphs.ascent), Math.max(descent, glyphs.descent)];
      }
      for (const r of rects) box = union(box, r);
      if (record.path) {
        box = union(box, record.path.getBoundingClientRect());
        record.sizes.push(parseFloat(getComputedStyle(record.element).fontSize));
      }
      if (box === null) continue;
      const baseline = record.probe ? record.probe.getBoundingClientRect().bottom - origin.top : null;
      // The glyphs' own extent: from the baseline by the font's ink, down to the last row of a wrapped text.
      let ink = { top: box.top - origin.top, bottom: box.bottom - origin.top };
      if (baseline !== null && rects.length > 0) {
        const first = rects[0];
        const lastRow = rects.filter((r) => r.top >= first.bottom - 1).reduce((lowest, r) => Math.max(lowest, r.top), first.top);
        ink = { top: baseline - ascent, bottom: baseline + descent + (lastRow - first.top) };
      }
      out.push({ record, box, baseline, ink });
    }
    // Reading order: where each token's drawing starts in the document.
    const anchor = ({ record }) => record.texts[0] ?? record.element;
    out.sort((a, b) => (anchor(a).compareDocumentPosition(anchor(b)) & Node.DOCUMENT_POSITION_FOLLOWING ? -1 : 1));
    return out.map(({ record, box, baseline, ink }) => ({ ...describeToken(record, box, baseline, cell, origin), ink }));
  }

  /** A token's text, box and size, how it is placed, and where a script of it looks for its base. */
  function describeToken(record, box, baseline, cell, origin) {
    const element = record.element;
    // The outermost element of the token (itself or a script group around it) that asks for script placement.
    let role = null;
    let scriptElement = null;
    for (let e = element; e !== null && e !== cell; e = e.parentElement) {
      const asked = e.namespaceURI === 'http://www.w3.org/1998/Math/MathML' ? mathPlacement(e) : placement(e);
      if (asked !== null) {
        role = asked;
        scriptElement = e;
      }
    }
    const context = (scriptElement ?? element).parentElement;
    return {
      element,
      tag: element.localName,
      text: record.texts.map((t) => t.data).join('').replace(/\u200b/g, ''),
      box: {
        left: box.left - origin.left,
        top: box.top - origin.top,
        right: box.right - origin.left,
        bottom: box.bottom - origin.top,
      },
      baseline,
      fontSize: Math.max(...record.sizes),
      role,
      scriptElement,
      context,
      fraction: fractionOf(element),
      comment: element.localName === 'z-c',
    };
  }

  /** The fraction a MathML token stands in, and which part of it: numerator 0, denominator 1. */
  const fractions = new Map();
  function fractionOf(element) {
    const fraction = element.closest('mfrac');
    if (fraction === null) return null;
    if (!fractions.has(fraction)) fractions.set(fraction, fractions.size);
    const part = [...fraction.children].findIndex((child) => child.contains(element));
    return { id: fractions.get(fraction), part };
  }

  /** MathML placement: the scripts of msup/msub/msubsup, the parts of a fraction. */
  function mathPlacement(e) {
    const parent = e.parentElement;
    if (!parent || parent.namespaceURI !== 'http://www.w3.org/1998/Math/MathML') return null;
    const index = [...parent.children].indexOf(e);
    const kind = parent.localName;
    if (kind === 'msup' && index === 1) return 'raised';
    if (kind === 'msub' && index === 1) return 'lowered';
    if (kind === 'msubsup' && index === 1) return 'lowered';
    if (kind === 'msubsup' && index === 2) return 'raised';
    return null;
  }

  /** The tokens of a line with their bases, as plain records. */
  function resolveBases(tokens) {
    const ids = new Map(tokens.map((t, i) => [t, i]));
    const integral = tokens.find((t) => t.tag === 'o-' && t.element.getAttribute('v') === '∫');
    return tokens.map((t, i) => {
      let base = null;
      if (t.role === 'lower limit' || t.role === 'upper limit') {
        base = integral && integral.context === t.context ? ids.get(integral) : null;
      } else if (t.role !== null) {
        // The nearest token before it in the same group that is not itself placed as a script,
        // else the nearest after it (a prefixed script).
        const within = tokens.filter((u) => u.role === null && !u.comment && t.context.contains(u.element) && !t.scriptElement.contains(u.element));
        const before = within.filter((u) => ids.get(u) < i).at(-1);
        const afterward = within.find((u) => ids.get(u) > i);
        const chosen = before ?? afterward;
        base = chosen === undefined ? null : ids.get(chosen);
      }
      return {
        tag: t.tag,
        text: t.text,
        box: t.box,
        ink: t.ink,
        baseline: t.baseline,
        fontSize: t.fontSize,
        role: t.role,
        base,
        fraction: t.fraction,
        comment: t.comment,
      };
    });
  }

  function keywordsOf(cell) {
    const tails = [...cell.querySelectorAll(':scope > t-[tail] > *')].map((e) => e.textContent);
    return {
      keywords: [...cell.querySelectorAll(TABLE_KEYWORDS)]
        .filter((e) => !e.parentElement?.hasAttribute('tail'))
        .map((e) => ({ tag: e.localName, text: e.textContent })),
      tails,
    };
  }

  const result = [];
  for (const chapter of chapters) {
    page.loadChapter(chapter);
    // Laying the lines out starts the loads of the font faces they need; waiting
    // for them also lets the microtasks that place an integral's limits run.
    void page.LineView.Base.offsetHeight;
    await document.fonts.ready;
    while (document.fonts.status === 'loading') await new Promise((r) => setTimeout(r, 20));
    const base = page.LineView.Base.getBoundingClientRect();
    // All probes in, one layout, all reads, all probes out.
    const cells = page.LineView.Line.map((row) => row.TextDIV);
    const collected = cells.map(collectTokens);
    const lines = cells.map((cell, index) => {
      const origin = cell.getBoundingClientRect();
      const tokens = resolveBases(readTokens(collected[index], cell, origin));
      return { line: index + 1, top: origin.top - base.top, left: origin.left - base.left, tokens, ...keywordsOf(cell) };
    });
    for (const record of collected.flat()) record.probe?.remove();
    result.push({ chapter, lines });
  }
  return { language, mode: page.GlobalSettings.DaytimeMode, viewport: [innerWidth, innerHeight], lines: result };
}
