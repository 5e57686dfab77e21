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
  // Keywords that draw a table cell, and the attribute that names their row.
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
    if (tag === 'k-o' && p !== null && ['1', '1s', '2', 'e', '-'].includes(p)) return 'raised';
    if (tag === 'k-m' && attr('v') === null && ['x', '.', '+', '-', '±', '?'].includes(attr('_'))) return 'raised';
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
   * wraps, so a text that wraps is measured word by word.
   */
  function inkRects(text, range) {
    const words = [...text.data.matchAll(/[^\s\u200b]+/g)];
    if (words.length === 0) return [];
    const first = words[0];
    const last = words.at(-1);
    range.setStart(text, first.index);
    range.setEnd(text, last.index + last[0].length);
    const whole = [...range.getClientRects()].filter((r) => r.width > 0 || r.height > 0);
    if (whole.length <= 1) return whole;
    return words.flatMap((word) => {
      range.setStart(text, word.index);
      range.setEnd(text, word.index + word[0].length);
      return [...range.getClientRects()].filter((r) => r.width > 0 || r.height > 0);
    });
  }

  const union = (a, b) =>
    a === null ? b : { left: Math.min(a.left, b.left), top: Math.min(a.top, b.top), right: Math.max(a.right, b.right), bottom: Math.max(a.bottom, b.bottom) };

  function measureLine(cell, origin) {
    const tokens = new Map(); // owner element -> record
    const token = (element) => {
      let record = tokens.get(element);
      if (!record) {
        record = { element, texts: [], box: null, sizes: [], probe: null };
        tokens.set(element, record);
      }
      return record;
    };
    const walker = document.createTreeWalker(cell, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
      if (!isVisibleText(node)) continue;
      const owner = ownerOf(node, cell);
      if (owner === null) continue; // text the line holds outside any token (broken stored markup)
      token(owner).texts.push(node);
    }
    // The integral sign draws a path, not text.
    for (const path of cell.querySelectorAll('path')) {
      const owner = path.closest('o-');
      if (owner) token(owner).path = path;
    }
    // A zero-size inline block before a token's first text sits on that text's baseline.
    for (const record of tokens.values()) {
      const first = record.texts[0];
      if (!first || record.element.namespaceURI === 'http://www.w3.org/1998/Math/MathML') continue;
      const probe = document.createElement('span');
      probe.style.cssText = 'display:inline-block; width:0; height:0; margin:0; padding:0; border:0; vertical-align:baseline';
      first.parentNode.insertBefore(probe, first);
      record.probe = probe;
    }
    const range = document.createRange();
    const out = [];
    for (const record of tokens.values()) {
      let box = null;
      for (const text of record.texts) {
        for (const r of inkRects(text, range)) box = union(box, r);
        record.sizes.push(parseFloat(getComputedStyle(text.parentElement).fontSize));
      }
      if (record.path) {
        box = union(box, record.path.getBoundingClientRect());
        record.sizes.push(parseFloat(getComputedStyle(record.element).fontSize));
      }
      if (box === null) continue;
      const baseline = record.probe ? record.probe.getBoundingClientRect().bottom - origin.top : null;
      out.push({ record, box, baseline });
    }
    for (const record of tokens.values()) record.probe?.remove();
    return out.map(({ record, box, baseline }) => describe(record, box, baseline, cell, origin));
  }

  /** The group a token belongs to, and where a script looks for its base. */
  function describe(record, box, baseline, cell) {
    const element = record.element;
    const origin = cell.getBoundingClientRect();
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
      tail: element.parentElement?.hasAttribute('tail') ?? false,
      comment: element.localName === 'z-c',
    };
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
  function resolveBases(tokens, cell) {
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
        baseline: t.baseline,
        fontSize: t.fontSize,
        role: t.role,
        base,
        tail: t.tail,
        comment: t.comment,
        group: groupIndex(t, cell),
      };
    });
  }

  /** Index of the token's top-level group in its line (tokens of one statement part share it). */
  function groupIndex(t, cell) {
    let e = t.element;
    while (e.parentElement !== null && e.parentElement !== cell) e = e.parentElement;
    return [...cell.children].indexOf(e);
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
    await document.fonts.ready;
    await new Promise((r) => requestAnimationFrame(() => r())); // the limits of an integral are placed in a microtask
    const base = page.LineView.Base.getBoundingClientRect();
    const lines = page.LineView.Line.map((row, index) => {
      const cell = row.TextDIV;
      const origin = cell.getBoundingClientRect();
      const tokens = resolveBases(measureLine(cell, origin), cell);
      return { line: index + 1, top: origin.top - base.top, left: origin.left - base.left, tokens, ...keywordsOf(cell) };
    });
    result.push({ chapter, lines });
  }
  return { language, mode: page.GlobalSettings.DaytimeMode, viewport: [innerWidth, innerHeight], lines: result };
}
