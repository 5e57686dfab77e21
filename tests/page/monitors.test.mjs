// @ts-check
// The monitor panel, the markup panel and the clock badge: what they show after
// start-up, a click on a notation element, a seed click, a key, a theme and a
// language change, and at given times.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { openApp } from './lib/app.mjs';
import { collectErrors, installReaders, readerSources } from './lib/in-page.mjs';

const NBSP = '\u00A0';

/** Records the QUORETTE events (capturing on the window, before the page's listener). */
function installRecorder() {
  window.__quorettes = [];
  window.addEventListener('QUORETTE', (e) => window.__quorettes.push(e.detail.Element.tagName), true);
}

/** The lower area's values, row by row. */
function eventsValues() {
  const area = /** @type {NonNullable<typeof window.quorPage.MonitorPanel>} */ (window.quorPage.MonitorPanel).EventsArea;
  return [...area.children].filter((_, i) => i % 2 === 1).map((e) => e.textContent);
}

/** What the rows should read for the records as they are now. */
function recordsAsRows() {
  const c = window.quorPage.CursorState;
  const o = window.quorPage.OperationState;
  const caps = o.CapsLock === 1 ? '\u00A0\u00A0\u00A0\u00A0CAPSLOCKED' : '';
  return [String(c.LineNo + 1), String(c.CaretOffset), String(c.XOffset), caps, o.Operand, o.Operator, o.Operation];
}

/** The markup panel as read: its text, and the words set off in color- elements with their colour. */
function markupPanel() {
  const panel = document.getElementById('QUORETTE');
  const colored = [...panel.querySelectorAll('color-')];
  return {
    text: panel.textContent,
    words: colored.map((e) => e.textContent).filter((t) => t !== ''),
    empty: colored.filter((e) => e.textContent === '').length,
    markers: [...panel.querySelectorAll('color- > z-')].map((e) => e.textContent),
    colours: [...new Set(colored.map((e) => getComputedStyle(e).color))],
  };
}

const READERS = readerSources({ __eventsValues: eventsValues, __recordsAsRows: recordsAsRows, __markupPanel: markupPanel });

// Rows 0 to 3 lie under the covers at the top of the window; the lines to click start at row 4.
const LINES = [
  '<x-></x->',
  '<x-></x->',
  '<x-></x->',
  '<x-></x->',
  // 4: the worked example
  '<x-></x-><t-><e-n>MyArray</e-n></t->&#8203;<t-><l-t v="n">uv</l-t></t->',
  // 5: a marker attribute
  '<x- d=M></x-><t- ▐=""><e-n>a</e-n></t->',
  // 6: a word that contains "style"
  '<x-></x-><t-><e-n>lifestyle</e-n></t->&#8203;<t-><k-o L=1></k-o></t->',
  // 7: an empty line
  '<x-></x->',
  // 8: groups and an integral sign that write attributes into themselves when attached
  '<x-></x-><t- c=G><e-n>a</e-n><e-n>b</e-n></t->&#8203;<t- t=1><o- v=∫></o-></t->',
];

describe('monitor panel', () => {
  let app;
  before(async () => {
    app = await openApp();
    await app.eval(collectErrors);
    await app.eval(installRecorder);
    await app.eval(installReaders, READERS);
  });
  after(async () => {
    await app?.close();
  });

  it('stands on the right: symbols without values, "names" twice, events with their labels', async () => {
    const built = await app.eval(() => {
      const { Panel, SymbolsArea, EventsArea } = /** @type {NonNullable<typeof window.quorPage.MonitorPanel>} */ (window.quorPage.MonitorPanel);
      const rows = (area) =>
        [...area.children].map((e) => [e.className, e.style.top, e.textContent]).reduce((pairs, cell, i) => {
          if (i % 2 === 0) pairs.push([cell]);
          else pairs[pairs.length - 1].push(cell);
          return pairs;
        }, []);
      return {
        panel: [Panel.className, Panel.style.zIndex, Panel.style.left, Panel.style.top, Panel.parentElement === document.body],
        areas: [SymbolsArea.className, SymbolsArea.parentElement === Panel, EventsArea.style.position, EventsArea.parentElement === Panel],
        symbols: rows(SymbolsArea),
        events: rows(EventsArea).map(([label, value]) => [label[0], label[1], label[2], value[0], value[1]]),
      };
    });
    assert.deepEqual(built.panel, ['sSYMBOLSEVENTS sBoxShadow2', '20', '82%', '9%', true]);
    assert.deepEqual(built.areas, ['sSYMBOLS', true, 'relative', true]);
    const labels = ['concepts', 'predicates', 'names', 'names', 'references', 'actions'];
    assert.deepEqual(
      built.symbols,
      labels.map((label, r) => [
        ['sSYMBOLSEVENTSLABELS', `${1 + 5 * r}vw`, label],
        ['sSYMBOLSEVENTSVALUES', `${1 + 5 * r}vw`, ''],
      ]),
    );
    assert.deepEqual(built.events, [
      ['sSYMBOLSEVENTSLABELS', '0.5vw', 'line', 'sSYMBOLSEVENTSVALUES', '0.5vw'],
      ['sSYMBOLSEVENTSLABELS', '1.7vw', 'caret-offset', 'sSYMBOLSEVENTSVALUES', '1.7vw'],
      ['sSYMBOLSEVENTSLABELS', '2.9vw', 'x-offset', 'sSYMBOLSEVENTSVALUES', '2.9vw'],
      // The caps-lock row: no label; its value's style is rewritten on every refresh.
      ['sSYMBOLSEVENTSLABELS', '3.9vw', '', 'sSYMBOLSEVENTSVALUES', '4vw'],
      ['sSYMBOLSEVENTSLABELS', '4.8vw', 'operand', 'sSYMBOLSEVENTSVALUES', '4.8vw'],
      ['sSYMBOLSEVENTSLABELS', '6vw', 'operator', 'sSYMBOLSEVENTSVALUES', '6vw'],
      ['sSYMBOLSEVENTSLABELS', '7.2vw', 'operation', 'sSYMBOLSEVENTSVALUES', '7.2vw'],
    ]);
  });

  it('shows the start-up caret on the line numbered 2 and the pending operation', async () => {
    assert.deepEqual(await app.eval(eventsValues), ['2', '2', '0', '', '', '!!!none', 'symbolentry']);
  });

  it('shows the clicked line, the caret offset, the pending operation and the caps-lock mark', async () => {
    await app.eval((lines) => window.quorPage.LineView.loadLines(lines), LINES);
    await app.eval(() => Object.assign(window.quorPage.OperationState, { Operand: 'caps', Operator: 'q', Operation: 'symbolentry', CapsLock: 1 }));
    await app.click('#T6 k-o');
    const shown = await app.eval(() => ({
      values: window.__eventsValues(),
      expected: window.__recordsAsRows(),
      caret: window.quorPage.CursorState.CaretOffset,
      mark: /** @type {NonNullable<typeof window.quorPage.MonitorPanel>} */ (window.quorPage.MonitorPanel).EventsArea.children[7].style.cssText,
      markColour: getComputedStyle(/** @type {NonNullable<typeof window.quorPage.MonitorPanel>} */ (window.quorPage.MonitorPanel).EventsArea.children[7]).color,
    }));
    assert.equal(shown.values[0], '7');
    assert.ok(shown.caret > 0);
    assert.deepEqual(shown.values, shown.expected);
    assert.deepEqual(shown.values.slice(3), [`${NBSP.repeat(4)}CAPSLOCKED`, 'caps', 'q', 'symbolentry']);
    for (const part of ['top: 4vw', 'left: 3.6vw', 'text-align: right', 'font-size: 0.8em', 'font-weight: 700', 'font-family: "Source Sans 3"']) {
      assert.ok(shown.mark.includes(part), `${part} in ${shown.mark}`);
    }
    assert.equal(shown.markColour, 'rgb(136, 51, 51)');

    await app.eval(() => (window.quorPage.OperationState.CapsLock = 0));
    await app.click('#T4 e-n');
    const [line, , , mark] = await app.eval(eventsValues);
    assert.deepEqual([line, mark], ['5', '']);
  });

  it('shows a seed click on an empty line as a click that repositions', async () => {
    await app.click('#T7 > div');
    const values = await app.eval(eventsValues);
    assert.deepEqual([values[0], values[1], values[5], values[6]], ['8', '1', '.click', '.repositioning']);
    assert.equal((await app.eval(markupPanel)).text, `<x-></x-><div>${NBSP}</div>`);
  });

  it('mirrors the records after a key', async () => {
    await app.click('#T6 k-o');
    await app.keys('\uE014');
    const shown = await app.eval(() => ({ values: window.__eventsValues(), expected: window.__recordsAsRows() }));
    assert.deepEqual(shown.values, shown.expected);
    assert.deepEqual(await app.eval(() => window.__errors), []);
  });
});

describe('markup panel', () => {
  let app;
  before(async () => {
    app = await openApp();
    await app.eval(collectErrors);
    await app.eval(installRecorder);
    await app.eval(installReaders, READERS);
    await app.eval((lines) => window.quorPage.LineView.loadLines(lines), LINES);
  });
  after(async () => {
    await app?.close();
  });

  it('shows the worked example: tags without styles and classes, words set off, the zws marker', async () => {
    await app.click('#T4 e-n');
    const shown = await app.eval(markupPanel);
    assert.equal(shown.text, `<x-></x-><t-><e-n>MyArray</e-n></t->${NBSP}zws${NBSP}<t-><l-t v=n>uv</l-t></t->`);
    assert.deepEqual(shown.words, ['MyArray', `${NBSP}zws${NBSP}`, 'uv']);
    assert.deepEqual(shown.markers, [`${NBSP}zws${NBSP}`]);
    // Between adjacent tags: empty color- elements, which show nothing.
    assert.equal(shown.empty, 6);
    assert.deepEqual(shown.colours, ['rgb(221, 221, 221)']);
    const marker = await app.eval(() => getComputedStyle(document.querySelector('#QUORETTE z-')).color);
    assert.equal(marker, 'rgb(102, 68, 170)');
  });

  it('drops marker attributes, keeps words that contain "style", shows an empty line with its seed', async () => {
    await app.click('#T5 e-n');
    assert.equal((await app.eval(markupPanel)).text, '<x- d=M></x-><t-><e-n>a</e-n></t->');
    await app.click('#T6 e-n');
    const shown = await app.eval(markupPanel);
    assert.match(shown.text, /^<x-><\/x-><t-><e-n>lifestyle<\/e-n><\/t->\u00A0zws\u00A0<t-><k-o l=1>is<\/k-o><\/t->$/);
    await app.click('#T7 > div');
    assert.equal((await app.eval(markupPanel)).text, `<x-></x-><div>${NBSP}</div>`);
  });

  it('hides the attributes the elements write into themselves, wherever they stand in the tag', async () => {
    await app.click('#T8 e-n');
    const { text } = await app.eval(markupPanel);
    assert.ok(text.startsWith(`<x-></x-><t- c=G><e-n>a</e-n><e-n>b</e-n></t->${NBSP}zws${NBSP}<t- t=1><o- v=∫>`), text);
    assert.doesNotMatch(text, /gpr|tfactor|lowerlimit|upperlimit|style/);
  });

  it('gives the words the colour of the current mode', async () => {
    await app.click('#T4 e-n');
    await app.click('#DAYTIMESWITCH');
    assert.deepEqual((await app.eval(markupPanel)).colours, ['rgb(24, 0, 24)']);
    await app.click('#T4 e-n');
    assert.deepEqual((await app.eval(markupPanel)).colours, ['rgb(24, 0, 24)']);
    await app.click('#DAYTIMESWITCH');
    assert.deepEqual((await app.eval(markupPanel)).colours, ['rgb(221, 221, 221)']);
  });

  it('leaves CursorState alone when a word inside the panel is clicked', async () => {
    await app.click('#T4 e-n');
    const before = await app.eval(() => ({ line: window.quorPage.CursorState.LineNo, text: window.__markupPanel().text }));
    await app.eval(() => (window.__quorettes = []));
    await app.click('#QUORETTE color-:nth-of-type(4)');
    const afterClick = await app.eval(() => ({
      quorettes: window.__quorettes,
      line: window.quorPage.CursorState.LineNo,
      text: window.__markupPanel().text,
    }));
    // The panel's elements raise QUORETTE like any notation element; the binding ignores them.
    assert.ok(afterClick.quorettes.includes('COLOR-'), JSON.stringify(afterClick.quorettes));
    assert.deepEqual([afterClick.line, afterClick.text], [before.line, before.text]);
    assert.deepEqual(await app.eval(() => window.__errors), []);
  });
});

describe('clock badge', () => {
  let app;
  before(async () => {
    app = await openApp();
  });
  after(async () => {
    await app?.close();
  });

  /** Sets the clock's time source to a local moment; with `tick`, runs the clock at once. */
  function setTime([year, month, day, hours, minutes], tick) {
    const clock = window.quorPage.ClockBadge;
    clock.TimeSource = () => new Date(year, month, day, hours, minutes, 0);
    if (tick) clock.clock();
    return [clock.Date.textContent, clock.Weekday.textContent, clock.Time.textContent];
  }

  it('sits at the left of the bar: date, weekday, a line break, time', async () => {
    const built = await app.eval(() => {
      const clock = window.quorPage.ClockBadge;
      return {
        inBar: clock.DIV.parentElement === document.getElementById('CONTROLBAR') && clock.DIV.previousElementSibling?.tagName === 'SPAN',
        content: [...clock.DIV.childNodes].map((n) => (n === clock.Date ? 'Date' : n === clock.Weekday ? 'Weekday' : n === clock.Time ? 'Time' : n.nodeName)),
        style: [clock.DIV.style.zIndex, clock.DIV.style.left, clock.Date.style.paddingRight, clock.Time.style.fontSize],
      };
    });
    assert.deepEqual(built, { inBar: true, content: ['Date', 'Weekday', 'BR', 'Time'], style: ['300', '0.6%', '3px', '0.88vw'] });
  });

  it('shows the day of the month, the weekday and the time, two digits each for hours and minutes', async () => {
    // [local moment (year, month from 0, day, hours, minutes), date, weekday, time]
    const cases = [
      [[2026, 0, 7, 9, 5], '7', 'WED', '09:05'],
      [[2026, 0, 10, 0, 0], '10', 'SAT', '00:00'],
      [[2026, 0, 10, 23, 59], '10', 'SAT', '23:59'],
      [[2026, 1, 5, 14, 30], '5', 'THU', '14:30'],
    ];
    for (const [moment, date, weekday, time] of cases) {
      assert.deepEqual(await app.eval(setTime, moment, true), [date, weekday, time], JSON.stringify(moment));
    }
  });

  it('follows a language change at once, and its timer runs every 10 seconds and picks up a new time', async () => {
    await app.eval(setTime, [2026, 0, 10, 8, 0], true);
    await app.click('#CONTROLBAR > :nth-child(13)');
    await app.click('.sLANGUAGESYMBOLSMENU > span:nth-of-type(2)');
    assert.deepEqual(await app.eval(setTime, [2026, 0, 10, 8, 0], false), ['10', 'SAB', '08:00']);
    // Sunday the 11th, one minute before midnight: no explicit tick; the timer the start-up
    // started on the window writes it, fired here at once rather than waited for.
    const timer = await app.eval(`function () {
      const before = (${setTime})([2026, 0, 11, 23, 59], false);
      const { Timer } = window.quorPage.ClockBadge;
      Timer.fire();
      return { everyMs: Timer.everyMs, before, after: (${setTime})([2026, 0, 11, 23, 59], false) };
    }`);
    assert.deepEqual(timer, { everyMs: 10000, before: ['10', 'SAB', '08:00'], after: ['11', 'DOM', '23:59'] });
  });
});
