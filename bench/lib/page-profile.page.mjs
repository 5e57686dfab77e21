// @ts-check
// Runs inside the page suite's harness on Chromium for bench/page-profile.mjs:
// one scenario under the DevTools CPU profiler, with Chromium's own counters of
// layouts and style recalculations, printed as the functions with the most self time.
import { it } from 'node:test';
import { openApp, presses } from '../../tests/page/lib/app.mjs';
import { clickCaret } from '../../tests/page/lib/caret-point.mjs';
import { FIND_QUERIES } from './find-queries.mjs';

const SCENARIO = process.env.QUOR_PROFILE_SCENARIO ?? 'language';
const REPEAT = Number(process.env.QUOR_PROFILE_REPEAT ?? 20);
const TOP = 25;
const COUNT_MUTATIONS = process.env.QUOR_PROFILE_MUTATIONS === '1';
const FIND_KEYSTROKES = FIND_QUERIES.reduce((n, query) => n + query.length, 0);

/** Runs in the page: the scenario's actions, `repeat` times. */
function runScenario(scenario, repeat, queries) {
  const page = window.quorPage;
  const layout = () => document.documentElement.getBoundingClientRect();
  if (scenario === 'language') {
    page.loadChapter(12);
    layout();
    window.__resetMutations?.();
    const symbols = document.querySelectorAll('.sLANGUAGESYMBOLSMENU > span');
    for (let i = 0; i < repeat; i++) {
      symbols[i % 2 ? 5 : 3].click();
      layout();
    }
  } else if (scenario === 'load') {
    for (let i = 0; i < repeat; i++) {
      for (let k = 0; k < page.ChapterLines.length; k++) {
        page.loadChapter(k);
        layout();
      }
    }
  } else if (scenario === 'wrap') {
    for (let i = 0; i < repeat; i++) {
      page.loadChapter(4);
      const text = /** @type {Text} */ (document.createTreeWalker(document.querySelector('#T2 l-t'), NodeFilter.SHOW_TEXT).nextNode());
      const range = document.createRange();
      range.setStart(text, 0);
      range.setEnd(text, 3);
      getSelection().removeAllRanges();
      getSelection().addRange(range);
      window.dispatchEvent(new MouseEvent('mouseup'));
      document.getElementById('f00').dispatchEvent(new MouseEvent('click'));
      layout();
    }
  } else if (scenario === 'find') {
    // The box opened (its index built) before the runs; each run is one keystroke, its results drawn.
    /** @type {HTMLElement} */ (document.querySelector('#CONTROLBAR > :nth-child(8)')).click();
    layout();
    const field = /** @type {HTMLElement} */ (document.getElementById('FINDFIELD'));
    for (let i = 0; i < repeat; i++) {
      for (const query of queries) {
        for (let n = 1; n <= query.length; n++) {
          field.textContent = query.slice(0, n);
          field.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: query[n - 1] }));
          layout();
        }
      }
    }
    field.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape' }));
  }
}

/** Letters typed in the middle of line 4 of chapter 12, then taken out again: 2 × `repeat` keys. */
async function typeKeys(app, repeat) {
  await app.eval(() => window.quorPage.loadChapter(12));
  await clickCaret(app, '#T3 l-p', 4);
  const letters = Array.from({ length: repeat }, (_, i) => String.fromCharCode(97 + (i % 26)));
  await app.keyActions(presses([...letters, ...Array(repeat).fill('\uE003')]));
}

it(`profiles "${SCENARIO}" on Chromium`, { timeout: 600000 }, async () => {
  const app = await openApp();
  const cdp = (cmd, params = {}) => app.session.command('POST', '/goog/cdp/execute', { cmd, params });
  try {
    await cdp('Performance.enable');
    await cdp('Profiler.enable');
    await cdp('Profiler.setSamplingInterval', { interval: 100 });
    const metrics = async () => Object.fromEntries((await cdp('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
    const before = await metrics();
    // With QUOR_PROFILE_MUTATIONS=1, the document's mutation records (load-independent): what each run
    // writes. Observing costs time of its own, so the times of such a run are not the page's.
    if (COUNT_MUTATIONS) await app.eval(() => {
      const counts = (window.__mutations = { records: 0, nodes: 0, attributes: 0, texts: 0 });
      const count = (records) => {
        for (const r of records) {
          counts.records += 1;
          if (r.type === 'childList') counts.nodes += r.addedNodes.length + r.removedNodes.length;
          else if (r.type === 'attributes') counts.attributes += 1;
          else counts.texts += 1;
        }
      };
      window.__mutationObserver = new MutationObserver(count);
      window.__countMutations = count;
      // A scenario's set-up (a chapter loaded first) is not one of its runs.
      window.__resetMutations = () => {
        count(window.__mutationObserver.takeRecords());
        for (const name of Object.keys(counts)) counts[name] = 0;
      };
      window.__mutationObserver.observe(document, { subtree: true, childList: true, attributes: true, characterData: true });
    });
    await cdp('Profiler.start');
    if (SCENARIO === 'startup') await app.reload();
    else if (SCENARIO === 'keys') await typeKeys(app, REPEAT);
    else await app.eval(runScenario, SCENARIO, REPEAT, FIND_QUERIES);
    const { profile } = await cdp('Profiler.stop');
    const after = await metrics();
    // A reload starts a new document, which the observer does not follow.
    const mutations =
      !COUNT_MUTATIONS || SCENARIO === 'startup'
        ? null
        : await app.eval(() => {
            window.__countMutations(window.__mutationObserver.takeRecords());
            window.__mutationObserver.disconnect();
            return window.__mutations;
          });
    const delta = (name) => after[name] - before[name];
    const runs = SCENARIO === 'startup' ? 1 : SCENARIO === 'keys' ? 2 * REPEAT : SCENARIO === 'find' ? FIND_KEYSTROKES * REPEAT : REPEAT;
    console.log(`\n"${SCENARIO}", ${runs} run(s); per run:`);
    if (mutations) {
      for (const [name, n] of Object.entries(mutations)) console.log(`  mutation ${name.padEnd(13)} ${(n / runs).toFixed(1)}`);
    }
    for (const name of ['LayoutCount', 'RecalcStyleCount']) console.log(`  ${name.padEnd(22)} ${(delta(name) / runs).toFixed(1)}`);
    for (const name of ['ScriptDuration', 'LayoutDuration', 'RecalcStyleDuration', 'TaskDuration']) {
      console.log(`  ${name.padEnd(22)} ${((delta(name) * 1000) / runs).toFixed(2)} ms`);
    }

    // Self time per function (by name and place), from the sample intervals.
    const self = new Map();
    const byId = new Map(profile.nodes.map((n) => [n.id, n]));
    const parentOf = new Map(profile.nodes.flatMap((n) => (n.children ?? []).map((c) => [c, n])));
    const place = ({ functionName, url, lineNumber, columnNumber }) =>
      `${functionName || '(anonymous)'} ${url.split('/').pop()}:${lineNumber + 1}:${columnNumber + 1}`;
    profile.samples.forEach((id, i) => {
      const node = byId.get(id);
      // A browser function (layout, style, parsing) is named with the page function that called it.
      const caller = !node.callFrame.url && parentOf.get(id)?.callFrame.url ? ` < ${place(parentOf.get(id).callFrame)}` : '';
      const key = place(node.callFrame) + caller;
      self.set(key, (self.get(key) ?? 0) + (profile.timeDeltas[i] ?? 0) / 1000);
    });
    const total = [...self.values()].reduce((a, b) => a + b, 0);
    console.log(`  self time, top ${TOP} of ${total.toFixed(1)} ms sampled:`);
    for (const [key, ms] of [...self].sort((a, b) => b[1] - a[1]).slice(0, TOP)) {
      console.log(`  ${(ms / runs).toFixed(2).padStart(8)} ms  ${key}`);
    }
  } finally {
    await app.close();
  }
});
