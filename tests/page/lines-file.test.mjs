// @ts-check
// The lines file in the page: every chapter saved and opened again in every
// language draws the same; refused files leave the shown lines as they were;
// hostile files run nothing, load nothing and change nothing outside the lines.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { openApp } from './lib/app.mjs';

/** Installs the language switch the locale relay performs, and a view of the shown lines. */
function installHelpers() {
  const weekdays = ['SUN', 'MON', 'TUE', 'WED', 'THU', 'FRI', 'SAT'];
  const codes = ['EN', 'ES', 'FR', 'DE', 'IT', 'ČE'];
  window.__io = {
    chooseLanguage(k) {
      for (const detail of [
        { Category: 'LANGUAGEchangedCUSTOMELEMENTS!', Arg1: k, Arg2: '', Arg3: '' },
        { Category: 'LANGUAGEchanged!', Arg1: k, Arg2: weekdays, Arg3: codes },
      ]) {
        document.dispatchEvent(new CustomEvent('MI', { detail }));
      }
    },
    cells: () => [...document.querySelectorAll('#BASE > div[id^="T"]')].map((cell) => cell.innerHTML),
    title: () => window.quorPage.TitleLine.textContent,
  };
}

describe('lines file', () => {
  let app;
  before(async () => {
    app = await openApp();
    await app.eval(installHelpers);
  });
  after(async () => {
    await app?.close();
  });

  it('saves every chapter in every language, after a redraw, and opens it to the same drawing', async () => {
    const report = await app.eval(() => {
      const io = window.__io;
      const page = window.quorPage;
      const problems = [];
      let files = 0;
      for (const language of [0, 1, 2, 3, 4, 5]) {
        io.chooseLanguage(language);
        for (let chapter = 0; chapter < 47; chapter++) {
          page.loadChapter(chapter);
          const drawn = io.cells();
          // The redraw of a language change re-parses the drawn markup: the source must not take the drawn words.
          io.chooseLanguage(language);
          const text = page.linesFileText();
          const lines = text.split('\n').slice(2, -1);
          if (lines.length !== drawn.length) problems.push(`chapter ${chapter}/${language}: ${lines.length} lines for ${drawn.length} rows`);
          for (const line of lines) {
            if (/ class=| tfactor=| gpr=|<p-s|<math|<svg|<span|<div| tail=/i.test(line) || / style=/.test(line.replace(/<ss- style="[^"]*"/g, ''))) {
              problems.push(`chapter ${chapter}/${language}: drawn extras in ${line}`);
            }
          }
          const opened = page.openLinesFile(text, `chapter${chapter}.quor`);
          files += 1;
          if (!opened.ok || opened.linesLeftOut !== 0) problems.push(`chapter ${chapter}/${language}: ${JSON.stringify(opened)}`);
          const again = io.cells();
          drawn.forEach((cell, r) => {
            if (again[r] !== cell) problems.push(`chapter ${chapter}/${language} line ${r}:\n  chapter ${cell}\n  opened  ${again[r]}`);
          });
          if (page.linesFileText() !== text) problems.push(`chapter ${chapter}/${language}: saving the opened file writes other text`);
          if (problems.length > 5) return { problems, files };
        }
      }
      return { problems, files };
    });
    assert.deepEqual(report.problems, []);
    assert.equal(report.files, 47 * 6);
  });

  it('writes a chapter in the format, and opens a file written by hand in the language chosen now', async () => {
    const result = await app.eval(() => {
      const io = window.__io;
      const page = window.quorPage;
      io.chooseLanguage(0);
      page.loadChapter(7);
      const text = page.linesFileText();
      io.chooseLanguage(3);
      const german = page.openLinesFile('quor-lines 1\r\ntitle: mine\r\n\r\n<x-></x-><t-><k-g L=1></k-g></t->\r\n', 'mine.quor');
      const cells = io.cells();
      const savedInGerman = page.linesFileText();
      const record = page.OpenedLinesFile;
      io.chooseLanguage(5);
      const czech = io.cells();
      const savedInCzech = page.linesFileText();
      io.chooseLanguage(0);
      return { head: text.split('\n').slice(0, 3), german, cells, czech, savedInGerman, savedInCzech, title: io.title(), record };
    });
    assert.deepEqual(result.head, [
      'quor-lines 1',
      'title: an introductory mix : extensionals, entities, predicates, attributes, attributive indices, dimensions, arrays',
      '<x-></x-><t-></t-><z-c> entities take values; a number may carry its unit</z-c>',
    ]);
    assert.deepEqual(result.german, { ok: true, message: '', linesLeftOut: 0 });
    assert.equal(result.cells.length, 2);
    // The keyword draws in each language (row 0 is never redrawn); the file holds neither word.
    assert.notEqual(result.czech[1], result.cells[1]);
    assert.equal(result.savedInCzech, result.savedInGerman);
    assert.equal(result.savedInGerman, 'quor-lines 1\ntitle: mine\n\n<x-></x-><t-><k-g l="1"></k-g></t->\n');
    assert.match(result.title, /^mine\.quor\s*\u00a0\s*mine$/);
    assert.deepEqual(result.record, { Name: 'mine.quor', Title: 'mine', Lines: ['', '<x-></x-><t-><k-g l="1"></k-g></t->'] });
  });

  it('refuses what is not a lines file, naming the file and the reason, and keeps the shown lines', async () => {
    /** @type {[string, string, RegExp][]} */
    const cases = [
      ['empty.quor', '', /empty\.quor.*not a quor lines file/],
      ['notes.txt', 'some notes\n', /notes\.txt.*not a quor lines file/],
      ['later.quor', 'quor-lines 2\ntitle: t\n', /later\.quor.*later version/],
      ['untitled.quor', 'quor-lines 1\n<x-></x->\n', /untitled\.quor.*title/],
      ['big.quor', 'quor-lines 1\ntitle: t\n' + 'x'.repeat(1024 * 1024), /big\.quor.*larger than 1 MiB/],
      ['long.quor', 'quor-lines 1\ntitle: t\n' + '\n'.repeat(10001), /long\.quor.*more than 10,000 lines/],
      // A lone surrogate, made in the page: a request body cannot carry one.
      ['broken.quor', 'quor-lines 1\ntitle: LONE-SURROGATE\n', /broken\.quor.*not UTF-8/],
    ];
    const results = await app.eval((cases) => {
      const io = window.__io;
      window.quorPage.loadChapter(12);
      const before = { cells: io.cells(), title: io.title(), record: window.quorPage.OpenedLinesFile };
      return cases.map(([name, text]) => {
        const outcome = window.quorPage.openLinesFile(text.replace('LONE-SURROGATE', String.fromCharCode(0xd800)), name);
        const same = JSON.stringify({ cells: io.cells(), title: io.title(), record: window.quorPage.OpenedLinesFile }) === JSON.stringify(before);
        return { outcome, same };
      });
    }, cases.map(([name, text]) => [name, text]));
    results.forEach(({ outcome, same }, k) => {
      const [name, , reason] = cases[k];
      assert.equal(outcome.ok, false, name);
      assert.match(outcome.message, reason);
      assert.equal(same, true, `${name} changed the shown lines`);
    });
    // The message is in the language the page shows.
    const german = await app.eval(() => {
      window.__io.chooseLanguage(3);
      const refused = window.quorPage.openLinesFile('', 'leer.quor').message;
      const leftOut = window.quorPage.openLinesFile('quor-lines 1\ntitle: t\n<img src=x>\n<b>b</b>\n', 'zwei.quor').message;
      window.__io.chooseLanguage(0);
      return { refused, leftOut };
    });
    assert.equal(german.refused, 'quor kann „leer.quor“ nicht öffnen: sie ist keine quor-Zeilendatei (ihre erste Zeile ist nicht "quor-lines 1").');
    assert.equal(german.leftOut, '„zwei.quor“: 2 Zeilen enthielten Auszeichnungen, die weggelassen wurden.');
  });

  it('runs nothing, loads nothing and changes nothing outside the lines for a hostile file', async () => {
    const hostile = [
      '<x-></x-><script>window.__ran++</script><e-n>a</e-n>',
      '<img src="http://203.0.113.9/x.png" onerror="window.__ran++">',
      '<svg onload="window.__ran++"><script>window.__ran++</script><foreignObject><iframe srcdoc="<script>parent.__ran++</script>"></iframe></foreignObject></svg>',
      '<iframe src="javascript:parent.__ran++"></iframe><object data="http://203.0.113.9/o"></object><embed src="http://203.0.113.9/e">',
      '<e-n onclick="window.__ran++" onmouseover="window.__ran++" style="background:url(http://203.0.113.9/s.png)">name</e-n>',
      '<ss- style="background-image:url(http://203.0.113.9/b.png)">styled</ss->',
      '<link rel="stylesheet" href="http://203.0.113.9/s.css"><meta http-equiv="refresh" content="0;url=http://203.0.113.9/">',
      '<a href="javascript:window.__ran++">link</a><form action="http://203.0.113.9/"><input autofocus onfocus="window.__ran++"></form>',
      '<style>@import url(http://203.0.113.9/i.css); body{display:none}</style>',
      '<e-n id="CONTROLBAR">clobber</e-n><t- v="javascript:window.__ran++"></t->',
      '<template><img src=x onerror="window.__ran++"></template><noscript><img src=x onerror="window.__ran++"></noscript>',
      '<textarea></textarea><img src=x onerror="window.__ran++"></textarea><math><mi xlink:href="javascript:window.__ran++">m</mi></math>',
      '<details open ontoggle="window.__ran++"><video><source onerror="window.__ran++"></video><body onload="window.__ran++">',
      '<!--><img src=x onerror="window.__ran++">--><x- b="1" onanimationstart="window.__ran++"></x->',
      '<t-><k-o L="1" onclick="window.quorShell && window.quorShell.invoke && window.quorShell.invoke(\'open_url\', {url: \'http://203.0.113.9/\'})"></k-o></t->',
    ];
    const report = await app.evalAsync(async (hostile) => {
      const io = window.__io;
      window.__ran = 0;
      window.quorPage.loadChapter(44);
      const base = document.getElementById('BASE');
      const titleLine = window.quorPage.TitleLine;
      const outside = () =>
        [...document.body.children].filter((child) => child !== base && child !== titleLine).map((child) => child.outerHTML);
      const before = { outside: outside(), head: document.head.innerHTML, title: document.title, resources: performance.getEntriesByType('resource').length };
      const observed = [];
      const observer = new PerformanceObserver((list) => observed.push(...list.getEntries().map((e) => e.name)));
      observer.observe({ type: 'resource', buffered: false });
      const text = 'quor-lines 1\ntitle: <script>window.__ran++</script>\n' + hostile.join('\n') + '\n';
      const outcome = window.quorPage.openLinesFile(text, 'hostile.quor');
      // Give an error event, a load or a navigation time to happen.
      for (const cell of document.querySelectorAll('#BASE > div[id^="T"] *')) cell.dispatchEvent(new MouseEvent('mouseover', { bubbles: true }));
      await new Promise((resolve) => setTimeout(resolve, 800));
      observer.disconnect();
      return {
        outcome,
        ran: window.__ran,
        observed,
        resources: performance.getEntriesByType('resource').length - before.resources,
        outsideSame: JSON.stringify(outside()) === JSON.stringify(before.outside),
        headSame: document.head.innerHTML === before.head,
        documentTitle: document.title === before.title,
        forbidden: document.querySelectorAll('#BASE script, #BASE iframe, #BASE img, #BASE object, #BASE embed, #BASE link, #BASE meta, #BASE style, #BASE a, #BASE form, #BASE [onclick], #BASE [onerror], #BASE [onload], #BASE [id="CONTROLBAR"]').length,
        rows: io.cells().length,
        title: io.title(),
        saved: window.quorPage.linesFileText(),
      };
    }, hostile);
    assert.equal(report.ran, 0);
    assert.deepEqual(report.observed, []);
    assert.equal(report.resources, 0);
    assert.equal(report.outsideSame, true, 'the document outside the lines changed');
    assert.equal(report.headSame, true);
    assert.equal(report.documentTitle, true);
    assert.equal(report.forbidden, 0);
    assert.equal(report.rows, hostile.length);
    assert.equal(report.outcome.ok, true);
    assert.equal(report.outcome.linesLeftOut, hostile.length);
    assert.match(report.outcome.message, /hostile\.quor.*15 lines held markup that was left out/);
    assert.match(report.title, /<script>window.__ran\+\+<\/script>/);
    // Their text stays as text; no tag that is written keeps an event handler, an address or a forbidden element.
    const tags = report.saved.split('\n').slice(2).join('\n').match(/<[a-z][^>]*>/gi) ?? [];
    assert.deepEqual(tags.filter((tag) => /^<(script|img|iframe|svg|style|link|meta|a|form|input|object|embed|template|math)\b|\son\w+=|href=|src=|javascript:|url\(/i.test(tag)), []);
  });
});
