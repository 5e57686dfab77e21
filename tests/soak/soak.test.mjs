// @ts-check
// The random-input soak: from one seed, a sequence of user actions on the page
// (real keys, wheel and pointer in the program, WebDriver input on Chromium),
// with the invariants checked after every action and the page's heap and node
// counts compared at the end. Started by tests/soak/run.mjs, which passes
// QUOR_SOAK_SEED and QUOR_SOAK_ACTIONS (and QUOR_SOAK_ONLY, QUOR_SOAK_WITHOUT: the kinds drawn).
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, describe, it } from 'node:test';
import { openApp, engine, presses } from '../page/lib/app.mjs';
import { collectErrors, installReaders, readerSources } from '../page/lib/in-page.mjs';
import { waitFor } from '../page/lib/waiting.mjs';
import { actionTable, describeAction, drawAction, generator, KEY } from './plan.mjs';
import * as pageSide from './page-side.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const seed = Number(process.env.QUOR_SOAK_SEED ?? 1);
const actionCount = Number(process.env.QUOR_SOAK_ACTIONS ?? 300);
const names = (variable) => (process.env[variable] ?? '').split(',').filter((name) => name !== '');
const actions = actionTable(names('QUOR_SOAK_ONLY'), names('QUOR_SOAK_WITHOUT'));
const HISTORY = 12;
// What may be added outside the parts that grow on purpose: a few text nodes the
// panels rewrite with longer or shorter content (clock, monitors, labels).
const NODE_SLACK = 200;
// The heap after a full collection may grow by caches the engine and the page fill
// once (chapter loads level off), and by what is kept on purpose: a scene object
// holds its geometry (about 48 KB measured on Chromium), an alert box its text.
const HEAP_SLACK = 8 << 20;
const HEAP_PER_OBJECT = 64 << 10;
const HEAP_PER_ALERT = 8 << 10;

/** True when process `pid` runs on this run's X server (another run's program may be started from the same file). */
function onOurDisplay(pid) {
  try {
    return readFileSync(`/proc/${pid}/environ`, 'utf8').split('\0').includes(`DISPLAY=${process.env.DISPLAY}`);
  } catch {
    return false;
  }
}

/** The program's processes (the program and the web engine's own) by id, webkit runs only. */
function programProcesses() {
  if (engine !== 'webkit') return [];
  const table = execFileSync('ps', ['-eo', 'pid=,ppid=,args='], { encoding: 'utf8' })
    .split('\n')
    .map((line) => /^\s*(\d+)\s+(\d+)\s+(.*)$/.exec(line))
    .filter((match) => match !== null)
    .map(([, pid, ppid, args]) => ({ pid: Number(pid), ppid: Number(ppid), args }));
  const program = table.filter(
    (p) => p.args.startsWith(/** @type {string} */ (process.env.QUOR_PROGRAM)) && p.args.includes('--automation') && onOurDisplay(p.pid),
  );
  const ids = new Set(program.map((p) => p.pid));
  for (let grew = true; grew; ) {
    grew = false;
    for (const p of table) if (ids.has(p.ppid) && !ids.has(p.pid)) (ids.add(p.pid), (grew = true));
  }
  return table.filter((p) => ids.has(p.pid)).map((p) => ({ pid: p.pid, name: /** @type {string} */ (p.args.split(/\s+/)[0].split('/').pop()) }));
}

function alive(pid) {
  try {
    process.kill(pid, 0);
    return true;
  } catch {
    return false;
  }
}

/** Resident memory of the web engine's page process in bytes (webkit runs: the heap is not readable from the page). */
function webProcessMemory(processes) {
  const web = processes.find((p) => p.name.includes('WebKitWebProcess'));
  if (!web) return null;
  const status = readFileSync(`/proc/${web.pid}/status`, 'utf8');
  return Number(/VmRSS:\s+(\d+) kB/.exec(status)?.[1] ?? 0) * 1024;
}

/** A process's resident and proportional set sizes in KiB, or null once it has ended. */
function processMemoryKiB(pid) {
  try {
    const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
    const field = (name) => Number(new RegExp(`^${name}:\\s+(\\d+) kB`, 'm').exec(rollup)?.[1] ?? 0);
    return { rss: field('Rss'), pss: field('Pss') };
  } catch {
    return null;
  }
}

/**
 * The process's proportional memory (KiB) by what its mappings hold, to see what grows: the
 * anonymous memory of its allocators and JavaScript heap, shared memory it hands to the
 * compositor, the fonts and libraries it maps from files, and the rest.
 */
function processMemoryByKind(pid) {
  try {
    const kinds = {};
    let kind = 'other';
    for (const line of readFileSync(`/proc/${pid}/smaps`, 'utf8').split('\n')) {
      const mapping = /^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \S+\s*(.*)$/.exec(line);
      if (mapping) {
        const name = mapping[1];
        kind =
          name === '' || name === '[heap]' ? 'anonymous' :
          /^\/memfd:|^\/dev\/shm\/|^\/SYSV/.test(name) ? 'shared memory' :
          /\.(ttf|otf|ttc|woff2?)$/i.test(name) ? 'font files' :
          /^\//.test(name) ? 'other files' : name;
        continue;
      }
      const pss = /^Pss:\s+(\d+) kB/.exec(line);
      if (pss) kinds[kind] = (kinds[kind] ?? 0) + Number(pss[1]);
    }
    return kinds;
  } catch {
    return null;
  }
}

/**
 * The process that runs the page: the program's web process, or on Chromium the
 * renderer of this run's profile with the most memory (a spare renderer may stand beside it).
 */
function pageProcess(app, processes) {
  if (engine === 'webkit') return processes.find((p) => p.name.includes('WebKitWebProcess'))?.pid ?? null;
  const table = execFileSync('ps', ['-eo', 'pid=,args='], { encoding: 'utf8' }).split('\n');
  const renderers = table
    .filter((line) => line.includes('--type=renderer') && line.includes(app.profileDir))
    .map((line) => Number(/^\s*(\d+)/.exec(line)?.[1]))
    .filter((pid) => pid > 0);
  let best = null;
  for (const pid of renderers) {
    const memory = processMemoryKiB(pid);
    if (memory && (best === null || memory.pss > best.pss)) best = { pid, pss: memory.pss };
  }
  return best?.pid ?? null;
}

/**
 * One reading along the run: the page process's memory, the page's heap and, on
 * Chromium, the engine's counts of documents, nodes and listeners it keeps alive.
 */
async function memoryReading(app, processes, action) {
  const pid = pageProcess(app, processes);
  const counters =
    engine === 'chromium' ? await app.session.command('POST', '/goog/cdp/execute', { cmd: 'Memory.getDOMCounters', params: {} }).catch(() => null) : null;
  return {
    action,
    process: pid === null ? null : processMemoryKiB(pid),
    heap: await app.eval(pageSide.heap),
    nodes: await app.eval(pageSide.nodeCounts).then(({ rest, lines, objects, alertBoxes, assistant }) => ({ rest, lines, objects, alertBoxes, assistant })),
    engineCounts: counters ? { documents: counters.documents, nodes: counters.nodes, listeners: counters.jsEventListeners } : null,
  };
}

describe(`soak on ${engine}, seed ${seed}`, () => {
  let app;
  before(async () => {
    app = await openApp();
  });
  after(async () => {
    await app?.close();
  });

  it(`${actionCount} random actions keep the page sound`, async () => {
    await app.eval(collectErrors, { rejections: true, where: true });
    await app.eval(pageSide.installRecorders);
    await app.eval(
      installReaders,
      readerSources({ __soakTargets: pageSide.targets, __soakSpan: pageSide.literalSpan, __soakWritingArea: pageSide.writingAreaPoint }),
    );
    const processes = programProcesses();
    if (engine === 'webkit' && !processes.some((p) => p.name.includes('WebKitWebProcess'))) {
      throw new Error(`the program's processes were not found: ${JSON.stringify(processes)}`);
    }
    // The scene's runtime loads at the scene's first show, once: the start is read with it loaded and running,
    // so that the run compares what the actions keep, not that one load.
    await app.eval(() => {
      window.quorPage.ScenePanel.setVisibility('visible');
      window.quorPage.ScenePanel.setVisibility('hidden');
    });
    await waitFor('the scene runtime’s canvas', () => app.eval(() => document.querySelector('.x3dom-canvas') !== null), Boolean, {
      timeout: 60000,
      every: 100,
    });
    // What the driver keeps of each script it runs in the page, on Chromium a few hundred bytes
    // (measured alike for the same script with or without arguments): read here over scripts that
    // leave nothing in the page, so that the end can tell the page's growth from the driver's.
    let driverBytesPerScript = 0;
    const calibration = 300;
    const before = await app.eval(pageSide.heap);
    if (before !== null) {
      const scripts = app.session.scriptsRun;
      for (let i = 0; i < calibration; i += 1) await app.eval((n) => n + 1, i);
      const after = await app.eval(pageSide.heap);
      driverBytesPerScript = Math.max(0, (after - before) / (app.session.scriptsRun - scripts));
    }
    const start = {
      nodes: await app.eval(pageSide.nodeCounts),
      heap: await app.eval(pageSide.heap),
      rss: webProcessMemory(processes),
    };
    // The page process's memory along the run: about 50 readings, the first before any action.
    const readEvery = Math.max(1, Math.floor(actionCount / 50));
    const memory = [await memoryReading(app, processes, 0)];
    const kindsAtStart = processMemoryByKind(pageProcess(app, processes));

    const rng = generator(seed);
    const history = [];
    let skipped = 0;
    const timing = {}; // ms spent by kind of action, to see where a run's time goes
    let previous = await app.eval(pageSide.state);
    const began = Date.now();
    const scriptsAtStart = app.session.scriptsRun;
    const fail = async (index, message, point = null) => {
      const seen = await app.eval(pageSide.trace, point).catch((error) => ({ events: [`(no trace: ${error.message})`], under: '', selection: '' }));
      const lines = [
        `soak failed on ${engine}: ${message}`,
        `under the point: ${seen.under}; the selection is in ${seen.selection}; the last pointer events and bindings:`,
        ...seen.events.map((e) => `    ${e}`),
        `seed ${seed}, action ${index} of ${actionCount}; replay: node tests/soak/run.mjs ${engine} --seed ${seed} --actions ${index + 1}`,
        'last actions:',
        ...history.slice(-HISTORY).map((h) => `  ${h}`),
      ];
      throw new Error(lines.join('\n'));
    };

    for (let index = 0; index < actionCount; index += 1) {
      const action = drawAction(rng, actions);
      let expectRow = null;
      const t0 = Date.now();
      try {
        expectRow = await perform(app, action);
      } catch (error) {
        history.push(`#${index} ${describeAction(action)}`);
        await fail(index, `the action failed: ${error.message}`);
      }
      if (action.skipped) skipped += 1;
      const kind = action.group ?? action.kind;
      timing[kind] = (timing[kind] ?? 0) + (Date.now() - t0);
      history.push(`#${index} ${describeAction(action)}`);

      for (const p of processes) if (!alive(p.pid)) await fail(index, `${p.name} (${p.pid}) has ended`);
      const now = await app.eval(pageSide.state);
      if (now.errors.length) await fail(index, `page errors:\n  ${now.errors.join('\n  ')}`, action.point);
      if ((now.chapter === null && now.file === null) || !now.titleMatches) {
        await fail(index, `the title line names no chapter or file: ${JSON.stringify(now)}`);
      }
      if (action.chapter !== undefined && now.chapter !== action.chapter) {
        await fail(index, `picked chapter ${action.chapter}, the title line names ${now.chapter}`);
      }
      if (now.rows !== now.chapterRows || now.domRows !== now.chapterRows || now.nthLine !== now.chapterRows) {
        await fail(index, `rows ${now.rows} (${now.domRows} in the document, nthLine ${now.nthLine}), ${now.file ?? 'chapter ' + now.chapter} has ${now.chapterRows}`);
      }
      const lineMoved = now.lineNo !== previous.lineNo || expectRow !== null;
      if (lineMoved && !(now.lineNo >= 0 && now.lineNo < now.rows)) {
        await fail(index, `the current line ${now.lineNo} names no row (chapter ${now.chapter} has ${now.rows})`);
      }
      if (expectRow !== null && now.lineNo !== expectRow) {
        await fail(index, `clicked row ${expectRow}, the current line is ${now.lineNo}`, action.point);
      }
      if (action.expectReleased && (now.operand !== '' || now.heldTap !== '')) {
        await fail(index, `the modifier was released, yet the operand is "${now.operand}" and the held tap "${now.heldTap}"`);
      }
      // The lines scroll inside the window; the window's document itself never moves.
      if (now.documentScroll[0] !== 0 || now.documentScroll[1] !== 0) {
        await fail(index, `the document scrolled to ${now.documentScroll.join(', ')}`, action.point);
      }
      // A wheel turn of whole notches over the lines moves them its way unless they stand at its bound
      // (down: once the top has gone below -85; up: at 10%).
      for (const [delta, from, to] of now.wheel) {
        if (delta === 0 || delta % 100 !== 0) continue;
        const bound = delta > 0 ? Math.min(from, 8) < -85 : from >= 10;
        if (!bound && !(delta > 0 ? to < from : to > from)) {
          await fail(index, `a wheel turn of ${delta} left the lines' top at ${to}% (from ${from}%)`);
        }
      }
      previous = now;
      if ((index + 1) % readEvery === 0) memory.push(await memoryReading(app, processes, index + 1));
    }
    const seconds = (Date.now() - began) / 1000;
    const scriptsDuringRun = app.session.scriptsRun - scriptsAtStart;
    const driverKept = Math.round(driverBytesPerScript * scriptsDuringRun);

    // Back to the start's chapter, so that the lines compare; what grows on purpose is counted apart.
    await app.eval(() => window.quorPage.loadChapter(44));
    const end = {
      nodes: await app.eval(pageSide.nodeCounts),
      heap: await app.eval(pageSide.heap),
      rss: webProcessMemory(processes),
    };
    const brief = (m) => ({ ...m, nodes: { ...m.nodes, parts: undefined } });
    memory.push(await memoryReading(app, processes, actionCount));
    const kindsAtEnd = processMemoryByKind(pageProcess(app, processes));
    const byKind = kindsAtStart && kindsAtEnd
      ? Object.keys({ ...kindsAtStart, ...kindsAtEnd })
          .map((kind) => ({ kind, start: Math.round((kindsAtStart[kind] ?? 0) / 1024), end: Math.round((kindsAtEnd[kind] ?? 0) / 1024) }))
          .filter(({ start, end }) => start > 0 || end > 0)
          .sort((a, b) => b.end - b.start - (a.end - a.start))
      : null;
    const driver = { scripts: scriptsDuringRun, bytesPerScript: Math.round(driverBytesPerScript), kept: driverKept };
    const result = { engine, seed, actions: actionCount, skipped, seconds, errors: 0, start: brief(start), end: brief(end), driver, timing, memory, byKind };
    console.log(`soak result ${JSON.stringify({ ...result, memory: undefined, byKind: undefined })}`);
    if (byKind) {
      console.log(`soak memory of the page process by kind (PSS, MiB, start → end): ${byKind.slice(0, 6).map(({ kind, start, end }) => `${kind} ${start} → ${end}`).join(', ')}`);
    }
    const kib = memory.map((m) => m.process?.pss ?? 0);
    console.log(
      `soak memory of the page process (PSS): ${(kib[0] / 1024).toFixed(0)} MiB at the start, ` +
        `${(Math.max(...kib) / 1024).toFixed(0)} MiB at most, ${(kib[kib.length - 1] / 1024).toFixed(0)} MiB at the end ` +
        `(${memory.length} readings in build/soak/${engine}-${seed}-${actionCount}.json)`,
    );
    mkdirSync(join(root, 'build', 'soak'), { recursive: true });
    writeFileSync(join(root, 'build', 'soak', `${engine}-${seed}-${actionCount}.json`), JSON.stringify(result, null, 2));

    const steady = (n) => n.rest + n.lines;
    if (steady(end.nodes) > steady(start.nodes) + NODE_SLACK) {
      const grown = Object.entries(end.nodes.parts)
        .map(([name, n]) => /** @type {[string, number]} */ ([name, n - (start.nodes.parts[name] ?? 0)]))
        .filter(([, d]) => d > 0)
        .sort((a, b) => b[1] - a[1])
        .slice(0, 8);
      throw new Error(
        `nodes outside alerts, scene and assistant grew from ${steady(start.nodes)} to ${steady(end.nodes)}; most in ${JSON.stringify(grown)}`,
      );
    }
    const kept =
      HEAP_PER_OBJECT * (end.nodes.objects - start.nodes.objects) + HEAP_PER_ALERT * (end.nodes.alertBoxes - start.nodes.alertBoxes);
    if (start.heap !== null && end.heap > start.heap * 1.5 + HEAP_SLACK + kept + driverKept) {
      throw new Error(
        `the heap grew from ${start.heap} to ${end.heap} bytes, ${kept} of them allowed for scene objects and alerts, ` +
          `${driverKept} for the driver's ${scriptsDuringRun} scripts`,
      );
    }
  });
});

/** The click that shows a group's targets when none is on screen. */
const OPENERS = { picker: 'title line', wordclass: 'bar 7', settings: 'bar 0' };

/**
 * Performs one action; notes on it what it chose (target, chapter) or that it
 * found nothing to act on. Returns the row a click should make current, or null.
 */
async function perform(app, action) {
  // read each time: on Chromium, Control with + or - in an editable panel zooms the page
  const viewport = () => app.eval(() => [innerWidth, innerHeight]);
  switch (action.kind) {
    case 'keys':
      // one input run for the whole burst: in the program, one xdotool call
      await app.keyActions(presses(action.keys));
      return null;
    case 'tap': {
      const key = KEY[action.key];
      /** @type {{ type: string, value?: string, duration?: number }[]} */
      const steps = [{ type: 'keyDown', value: key }, { type: 'keyUp', value: key }];
      for (const gap of action.gaps) steps.push({ type: 'pause', duration: gap }, { type: 'keyDown', value: key }, { type: 'keyUp', value: key });
      await app.keyActions(steps);
      return null;
    }
    case 'hold': {
      const key = KEY[action.key];
      await app.keyActions([
        { type: 'keyDown', value: key },
        { type: 'pause', duration: action.pause },
        ...presses(action.keys),
        { type: 'pause', duration: action.pause },
        { type: 'keyUp', value: key },
      ]);
      return null;
    }
    case 'undo':
    case 'redo': {
      const held = action.kind === 'redo' && action.shifted ? [KEY.control, KEY.shift] : [KEY.control];
      const letter = action.kind === 'undo' || action.shifted ? 'z' : 'y';
      await app.keyActions([
        ...held.map((value) => ({ type: 'keyDown', value })),
        ...presses(Array(action.times).fill(letter)),
        ...held.reverse().map((value) => ({ type: 'keyUp', value })),
      ]);
      return null;
    }
    case 'wheel': {
      // over the lines: right of the numbers, below the title line
      const [width, height] = await viewport();
      const x = width * (0.1 + 0.5 * action.at[0]);
      const y = height * (0.25 + 0.6 * action.at[1]);
      await app.wheel(x, y, action.notches, { together: action.together });
      return null;
    }
    case 'release-in-area': {
      const spot = () => app.eval((area, choice) => window.__soakWritingArea(area, choice), action.area, action.spot);
      if (!(await spot()) && action.area !== 'note') action.area = 'note';
      if (!(await spot())) {
        // the note opens from its bar item, as a user would open it; the other two come with "run"
        const [opener] = await app.eval(() => window.__soakTargets('bar 5'));
        if (opener) await app.clickPoint(opener.x, opener.y);
        action.opened = true;
      }
      // The lines have the keys after a click on one of their elements, and whenever the focus is in
      // no writing area (an editable element outside the lines).
      const lines = await app.eval(() => window.__soakTargets('element'));
      if (lines.length > 0) {
        const line = lines[Math.floor(action.element * lines.length)];
        action.target = line.label;
        await app.clickPoint(line.x, line.y);
      } else {
        const focus = await app.eval(() => {
          const active = /** @type {HTMLElement | null} */ (document.activeElement);
          return active && active.isContentEditable && !active.closest('#BASE') ? null : active?.id || active?.tagName || 'nothing';
        });
        if (focus === null) {
          action.skipped = true;
          action.target = 'no line element on screen, and the keys go to a writing area';
          return null;
        }
        action.target = `the focus on ${focus}`;
      }
      const area = await spot();
      if (!area) {
        action.skipped = true;
        action.target += `; the ${action.area} is not showing`;
        return null;
      }
      const key = KEY[action.key];
      await app.keyActions([{ type: 'keyDown', value: key }]);
      await app.clickPoint(area.x, area.y);
      await app.keyActions([{ type: 'keyUp', value: key }]);
      action.expectReleased = true;
      return null;
    }
    case 'click': {
      if (action.group === 'anywhere') {
        const [width, height] = await viewport();
        const [x, y] = [Math.round(1 + action.at[0] * (width - 2)), Math.round(1 + action.at[1] * (height - 2))];
        action.target = `(${x}, ${y})`;
        action.point = { x, y };
        // An entry of the I/O menu opens the program's file dialogs, which the soak does not drive.
        if (await app.eval((px, py) => !!document.elementFromPoint(px, py)?.closest('#IOMENU'), x, y)) {
          action.skipped = true;
          action.target += ' on the I/O menu';
          return null;
        }
        await app.clickPoint(x, y);
        return null;
      }
      let points = await app.eval((group) => window.__soakTargets(group), action.group);
      if (points.length === 0 && OPENERS[action.group]) {
        // what opens the group's panel first, as a user would
        const [opener] = await app.eval((group) => window.__soakTargets(group), OPENERS[action.group]);
        if (opener) {
          await app.clickPoint(opener.x, opener.y);
          action.opened = opener.label;
          points = await app.eval((group) => window.__soakTargets(group), action.group);
        }
      }
      if (points.length === 0) {
        action.skipped = true;
        action.target = 'nothing on screen';
        return null;
      }
      const point = points[Math.floor(action.choice * points.length)];
      action.target = point.label;
      action.point = { x: point.x, y: point.y };
      if (action.group === 'picker') action.chapter = Number(/"(\d+)/.exec(point.label)?.[1]);
      const row = await app.eval(
        (x, y) => {
          // A click binds the line when it reaches a notation element. Raising nothing: the plain kinds,
          // tags no element defines (the examples write a-k, k-qe, ts-, …), and the drawn copy of a
          // keyword's tail, which is presentation only.
          const plain = ['t-', 'x-', 's-', 'ss-', 'k-'];
          const hit = document.elementFromPoint(x, y);
          const cell = hit?.closest('#BASE > div[id^="T"]');
          if (!cell) return { cell: null, binds: false };
          let binds = false;
          for (let e = hit; e && e !== cell; e = e.parentElement) {
            const raises = customElements.get(e.localName) !== undefined && !plain.includes(e.localName);
            binds ||= raises && !e.closest('[tail]');
          }
          return { cell: Number(cell.id.slice(1)), binds };
        },
        point.x,
        point.y,
      );
      await app.clickPoint(point.x, point.y);
      if (action.group === 'seed') return row.cell;
      return action.group === 'element' && row.binds ? row.cell : null;
    }
    case 'select-and-pick': {
      const span = await app.eval((choice, s) => window.__soakSpan(choice, s), action.choice, action.span);
      if (!span) {
        action.skipped = true;
        action.target = 'no literal on screen';
        return null;
      }
      action.target = span.label;
      await app.moveTo(span.start.x + 2, span.start.y);
      await app.drag(span.start, span.end);
      if (span.shadow) {
        // down onto the palette's shadow area, which brings the palette back
        await app.moveTo(span.shadow.x + 4, span.shadow.y + span.shadow.height - 3);
        await app.moveTo(span.shadow.x + 8, span.shadow.y + span.shadow.height - 6);
      }
      const items = await app.eval(() => window.__soakTargets('palette'));
      if (items.length === 0) {
        action.target += ', no palette item on screen';
        return null;
      }
      const item = items[Math.floor(action.item * items.length)];
      action.target += ` → ${item.label}`;
      await app.clickPoint(item.x, item.y);
      return null;
    }
    case 'reopen': {
      const reopened = await app.eval(pageSide.reopen);
      action.target = `${reopened.text.split('\n').length - 3} lines`;
      if (!reopened.ok || reopened.leftOut !== 0 || !reopened.same) {
        const { text, ...found } = reopened;
        throw new Error(`the saved lines did not open to the same text: ${JSON.stringify(found)}; saved: ${text.slice(0, 2000)}`);
      }
      return null;
    }
    case 'sticky': {
      const find = () => {
        const r = document.getElementById('NOTE01')?.getBoundingClientRect();
        const hit = r && document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
        return hit && hit.closest('#STICKER') ? { x: r.left + r.width / 2, y: r.top + r.height / 2 } : null;
      };
      let note = await app.eval(find);
      if (!note) {
        const [opener] = await app.eval(() => window.__soakTargets('bar 5'));
        if (opener) await app.clickPoint(opener.x, opener.y);
        action.opened = 'sticker';
        note = await app.eval(find);
      }
      if (!note) {
        action.skipped = true;
        action.target = 'the note is not showing';
        return null;
      }
      await app.clickPoint(note.x, note.y);
      await app.keyActions(presses(action.keys));
      return null;
    }
    case 'find': {
      // The bar item opens the box, or gives its field the keyboard again, with the last query selected.
      const [opener] = await app.eval(() => window.__soakTargets('bar 4'));
      if (!opener) {
        action.skipped = true;
        action.target = 'the find item is not showing';
        return null;
      }
      await app.clickPoint(opener.x, opener.y);
      await app.keyActions(presses([...action.query, ...action.moves]));
      // The row a choice should make current: the result Up and Down reached (Enter takes the first when none).
      const expected = () => {
        const box = window.quorPage.FindBox;
        const entry = box.Results[Math.max(0, box.Current)];
        return entry && entry.found.chapter !== null ? entry.found.line - 1 : null;
      };
      let row = null;
      if (action.choose === 'enter') {
        row = await app.eval(expected);
        await app.keyActions(presses([KEY.enter]));
      } else if (action.choose === 'click') {
        const results = await app.eval(() => window.__soakTargets('find result'));
        if (results.length > 0) {
          const point = results[Math.floor(action.choice * results.length)];
          action.target = point.label;
          action.point = { x: point.x, y: point.y };
          row = await app.eval(
            (x, y) => {
              const rows = [...document.getElementById('FINDRESULTS').children];
              const hit = document.elementFromPoint(x, y);
              const entry = window.quorPage.FindBox.Results[rows.findIndex((r) => r.contains(hit))];
              return entry ? entry.found.line - 1 : null;
            },
            point.x,
            point.y,
          );
          await app.clickPoint(point.x, point.y);
        }
      }
      if (action.escape) await app.keyActions(presses([KEY.escape]));
      return row;
    }
    default:
      throw new Error(`unknown action ${action.kind}`);
  }
}
