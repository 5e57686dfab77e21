// @ts-check
// Functions the soak runs inside the page. Each is sent as source text, so each
// stands alone and reaches the page only through the document and window.quorPage.

/** Installs the soak's recorders: the last pointer events and cursor bindings, and the wheel's effect on the lines. */
export function installRecorders() {
  if (!window.__soakTrace) {
    // the last pointer events and cursor bindings, printed when an action fails
    window.__soakTrace = [];
    const note = (entry) => {
      window.__soakTrace.push(entry);
      if (window.__soakTrace.length > 40) window.__soakTrace.shift();
    };
    const where = (node) => {
      const element = node instanceof Element ? node : node?.parentElement;
      if (!element) return String(node);
      const row = element.closest('#BASE > div[id^="T"]');
      return `${element.tagName.toLowerCase()}${element.id ? '#' + element.id : ''}${row ? ' in ' + row.id : ''}`;
    };
    for (const type of ['mouseover', 'mousedown', 'mouseup', 'click', 'dblclick']) {
      window.addEventListener(type, (/** @type {MouseEvent} */ e) => note(`${type} ${where(e.target)} (${e.clientX}, ${e.clientY}) detail ${e.detail}`), true);
    }
    document.addEventListener('QUORETTE', (e) => note(`  QUORETTE ${e.detail.Operator} ${where(e.detail.Element)}`));
    // every WE with the lines' top before and after it (the page's own WE listener has run by then)
    window.__soakWheel = [];
    const top = () => parseFloat(window.quorPage.LineView.Base.style.top);
    window.addEventListener('wheel', () => (window.__soakTopBeforeWheel = top()), true);
    document.addEventListener('WE', (e) => window.__soakWheel.push([e.detail.Arg1, window.__soakTopBeforeWheel, top()]));
  }
  return true;
}

/**
 * The points a click of `group` may land on now: the middle of each matching
 * element that is on screen and not covered by something else there. Listed in
 * document order, so that the same page state gives the same list.
 */
export function targets(group) {
  const page = window.quorPage;
  const all = (/** @type {string} */ selector, /** @type {ParentNode} */ root = document) => [...root.querySelectorAll(selector)];
  const runLabels = ['run', 'ejecutar', 'exécuter', 'ausführen', 'esegui', 'spustit'];
  let elements;
  let covered = (element, hit) => hit === element || element.contains(hit);
  switch (group) {
    case 'element':
      elements = all('#BASE > div[id^="T"] *').filter((e) => e.tagName.includes('-') && e.tagName !== 'X-');
      break;
    case 'seed':
      elements = all('#BASE > div[id^="T"] > div');
      break;
    case 'number':
      // the sensor over the number column takes the click whether or not the numbers show
      elements = all('#BASE > div:not([id^="T"])');
      covered = (element, hit) => hit === element || element.contains(hit) || (hit.style.zIndex === '15' && !hit.id);
      break;
    case 'title': {
      const title = page.TitleLine;
      elements = [title, ...all('[id]', title)];
      break;
    }
    case 'title line':
      elements = [page.TitleLine.firstElementChild ?? page.TitleLine];
      break;
    case 'picker':
      elements = all(':scope > div > div', /** @type {HTMLDivElement} */ (page.ChapterPicker));
      break;
    case 'bar':
      elements = all('#CONTROLBAR > *');
      break;
    case 'bar 4': // "find"
    case 'bar 0': // "settings"
    case 'bar 5': // "sticker"
    case 'bar 7': // "word classes"
      elements = [all('#CONTROLBAR > .sCONTROLBARITEM')[Number(group.slice(4))]];
      break;
    case 'run':
      elements = all('#CONTROLBAR > *').filter((e) => runLabels.includes(e.textContent.trim()));
      break;
    case 'language':
      elements = all('.sLANGUAGESYMBOLSMENU > span');
      if (elements.every((e) => getComputedStyle(e).visibility !== 'visible')) {
        // the menu opens from its bar item: offer that item instead
        elements = all('#CONTROLBAR > .sCONTROLBARITEM').slice(9);
      }
      break;
    case 'io':
      // the bar's I/O item: it opens and closes the menu (its entries open the program's dialogs)
      elements = [all('#CONTROLBAR > .sCONTROLBARITEM')[3]];
      break;
    case 'daynight':
      elements = [document.getElementById('DAYTIMESWITCH')];
      break;
    case 'settings':
      // the settings panel's choices, restore and close, while it is open
      elements = all('#SETTINGS span[id]').filter((e) => e.id !== 'SETTINGSTITLE' && e.id !== 'SETTINGSTEXTSIZE' && e.id !== 'SETTINGSSTATUS');
      break;
    case 'wordclass': {
      const menu = page.WordClassMenu;
      elements = [...all(':scope > span', menu.CategoryMenu), ...all(':scope > span', menu.SubCategoryMenu)];
      break;
    }
    case 'close':
      elements = all('b')
        .filter((b) => b.textContent === 'X' && /** @type {HTMLElement} */ (b.parentElement).innerHTML === '<b>X</b>')
        .map((b) => /** @type {HTMLElement} */ (b.parentElement).nextElementSibling)
        .filter(Boolean);
      break;
    case 'palette':
      elements = [...all('#TEXTPALETTE [id]'), ...all('#FORMATPALETTE [id]')];
      break;
    case 'find result':
      elements = all('#FINDRESULTS > div');
      break;
    case 'literal':
      elements = all('#BASE l-t s-').filter((s) => s.firstChild?.nodeType === Node.TEXT_NODE && /** @type {Text} */ (s.firstChild).data.length > 1);
      break;
    default:
      throw new Error(`no target group ${group}`);
  }
  const points = [];
  for (const element of elements) {
    if (!element) continue;
    const r = element.getBoundingClientRect();
    if (r.width < 1 || r.height < 1) continue;
    const x = Math.round(r.left + r.width / 2);
    const y = Math.round(r.top + r.height / 2);
    if (x < 1 || y < 1 || x >= innerWidth - 1 || y >= innerHeight - 1) continue;
    const hit = document.elementFromPoint(x, y);
    if (!hit || !covered(element, hit)) continue;
    const label = `${element.tagName.toLowerCase()}${element.id ? '#' + element.id : ''} "${element.textContent.trim().slice(0, 16)}"`;
    points.push({ x, y, label });
  }
  return points;
}

/**
 * A point where a click reaches the writing area `area` ("note", "assistant" or
 * "scene") itself, below the control bar and clear of the close sensors, or null
 * when the area is not showing there. `choice` picks among such points.
 */
export function writingAreaPoint(area, choice) {
  const page = window.quorPage;
  const element =
    area === 'note' ? document.getElementById('NOTE01') : area === 'assistant' ? page.AssistantPanel?.Panel : page.ScenePanel?.OuterDiv;
  if (!element || getComputedStyle(element).visibility !== 'visible') return null;
  const r = element.getBoundingClientRect();
  const points = [];
  for (const fy of [0.4, 0.6, 0.8]) {
    for (const fx of [0.1, 0.3, 0.5, 0.7]) {
      const x = Math.round(r.left + r.width * fx);
      const y = Math.round(Math.max(r.top + r.height * fy, 140));
      if (x < 1 || y < 1 || x >= innerWidth - 1 || y >= innerHeight - 1) continue;
      const hit = document.elementFromPoint(x, y);
      if (hit && element.contains(hit) && hit.isContentEditable) points.push({ x, y });
    }
  }
  return points.length ? points[Math.floor(choice * points.length)] : null;
}

/** The start and end points of a drag over letters of a literal's text segment, and the points of its palette. */
export function literalSpan(choice, span) {
  const segments = window.__soakTargets('literal');
  if (segments.length === 0) return null;
  const chosen = segments[Math.floor(choice * segments.length)];
  const segment = document.elementFromPoint(chosen.x, chosen.y)?.closest('s-');
  const text = /** @type {Text | null | undefined} */ (segment?.firstChild);
  if (!text || text.nodeType !== Node.TEXT_NODE) return null;
  const n = text.data.length;
  const a = Math.floor(span[0] * (n - 1));
  const b = Math.min(n - 1, a + 1 + Math.floor(span[1] * (n - a - 1)));
  const box = (offset) => {
    const r = document.createRange();
    r.setStart(text, offset);
    r.setEnd(text, offset + 1);
    return r.getBoundingClientRect();
  };
  const [first, last] = [box(a), box(b)];
  const shadow = document.getElementById('ShadowPalette')?.getBoundingClientRect();
  return {
    start: { x: first.left + 1, y: first.top + first.height / 2 },
    end: { x: last.left + 1, y: last.top + last.height / 2 },
    shadow: shadow && { x: shadow.left, y: shadow.top, width: shadow.width, height: shadow.height },
    label: `${segment.closest('div[id^="T"]')?.id} "${text.data.slice(a, b)}"`,
  };
}

/** Saves the shown lines as text and opens that text again: the same text saves back. */
export function reopen() {
  const page = window.quorPage;
  const text = page.linesFileText();
  const outcome = page.openLinesFile(text, 'soak.quor');
  const again = page.linesFileText();
  const before = text.split('\n');
  const after = again.split('\n');
  const line = before.findIndex((saved, i) => saved !== after[i]);
  // On a difference, the first line that differs, as saved and as saved again after opening.
  const differs = again === text ? null : { line, saved: before[line], reopened: after[line] ?? null };
  return { ok: outcome.ok, leftOut: outcome.linesLeftOut, same: again === text, differs, text };
}

/** The state the invariants are checked against. */
export async function state() {
  // An engine's own scroll is answered at the next frame's scroll event: a scrolled document is read again after it.
  for (let frame = 0; frame < 2 && (window.scrollX !== 0 || window.scrollY !== 0); frame += 1) {
    await new Promise((resolve) => requestAnimationFrame(resolve));
  }
  const page = window.quorPage;
  const title = page.TitleLine;
  const file = page.OpenedLinesFile;
  const match = /^<b>(\d+)<\/b>/.exec(title.innerHTML);
  const chapter = file ? null : match ? Number(match[1]) : null;
  const cursor = page.CursorState;
  // The stored title's top-level elements, read in an inert document: the title
  // line's own elements draw themselves (keywords in the current language).
  function sameTags(markup, shown) {
    const stored = [...new DOMParser().parseFromString(markup, 'text/html').body.children];
    return stored.map((e) => e.tagName).join() === shown.map((e) => e.tagName).join();
  }
  return {
    errors: window.__errors.splice(0),
    chapter,
    file: file ? file.Name : null,
    titleMatches: file
      ? title.firstElementChild?.textContent === file.Name
      : chapter !== null && sameTags(page.ChapterTitles[chapter], [...title.children].slice(1)),
    chapterRows: file ? file.Lines.length : chapter === null ? null : page.ChapterLines[chapter].length,
    ioMenuOpen: document.getElementById('IOMENU')?.style.visibility === 'visible',
    rows: page.LineView.Line.length,
    domRows: document.querySelectorAll('#BASE > div[id^="T"]').length,
    nthLine: cursor.nthLine,
    lineNo: cursor.LineNo,
    lineDivId: cursor.LineDIV?.id ?? null,
    lineDivLive: cursor.LineDIV ? cursor.LineDIV.isConnected : null,
    operand: page.OperationState.Operand,
    heldTap: page.ModifierTapState.HeldTap,
    wheel: window.__soakWheel.splice(0),
    documentScroll: [window.scrollX, window.scrollY],
  };
}

/** Node counts: all nodes, and those in the parts that grow on purpose or are replaced as a whole. */
export function nodeCounts() {
  const count = (root) => {
    if (!root) return 0;
    let n = 0;
    const walker = document.createTreeWalker(root, NodeFilter.SHOW_ALL);
    for (let node = /** @type {Node | null} */ (walker.currentNode); node; node = walker.nextNode()) n += 1;
    return n;
  };
  const page = window.quorPage;
  const alerts = [...document.querySelectorAll('[id="ALERT"]')].reduce((sum, box) => sum + count(box), 0);
  // the scene's objects, and what the X3D runtime builds around them (namespaced: the tag keeps its case)
  const scene = count(page.ScenePanel?.OuterDiv);
  const assistant = count(page.AssistantPanel?.Panel);
  const lines = count(document.getElementById('BASE'));
  // the markup panel shows one line's markup, whichever line was current last
  const markup = count(document.getElementById('QUORETTE'));
  // the find box's results, as many as the last query found
  const found = count(document.getElementById('FINDRESULTS'));
  const total = count(document.documentElement);
  // the body's children by name, so that a growth can be traced to its panel
  const parts = {};
  for (const child of document.body.children) {
    const named = child.id || child.className ? child : child.querySelector('[id], [class]') ?? child;
    const base = `${child.tagName.toLowerCase()}${named === child ? '' : ' of'}${named.id ? '#' + named.id : ''}${named.className ? '.' + String(named.className).split(' ')[0] : ''}`;
    let name = base;
    for (let k = 2; name in parts; k += 1) name = `${base} (${k})`;
    parts[name] = count(child);
  }
  const objects = page.ScenePanel ? page.ScenePanel.Scene.getElementsByTagName('transform').length : 0;
  const alertBoxes = document.querySelectorAll('[id="ALERT"]').length;
  return { total, alerts, scene, assistant, lines, markup, rest: total - alerts - scene - assistant - lines - markup - found, objects, alertBoxes, parts };
}

/** The JavaScript heap after a full collection, where the engine offers both (Chromium with --expose-gc). */
export function heap() {
  if (typeof window.gc === 'function') window.gc();
  return performance.memory ? performance.memory.usedJSHeapSize : null;
}

/** The recorded pointer events and cursor bindings, oldest first, and what is under `point` now. */
export function trace(point) {
  const hit = point && document.elementFromPoint(point.x, point.y);
  const chain = [];
  for (let e = hit; e && e !== document.body; e = e.parentElement) chain.push(`${e.tagName.toLowerCase()}${e.id ? '#' + e.id : ''}`);
  return { events: window.__soakTrace.splice(0), under: chain.join(' < '), selection: String(window.getSelection()?.focusNode?.parentElement?.closest?.('div[id^="T"]')?.id) };
}
