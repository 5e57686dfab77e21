// @ts-check
// The page foundation: the event bus's delivery order through the real theme
// flow, the day/night theme, the master font size, the side rules and the
// fonts shipped with the page.
import { after, before, beforeEach, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { openApp } from './lib/app.mjs';

// Every themed class with the current property it reads and that property's
// day and night values, as the stylesheet must declare them.
const THEMED = [
  ['sBODY', '--dnBODYBackground', '#fff', '#111112'],
  ['sMathSVG', '--dnOWColor', '#000', '#bebebe'],
  ['sKW', '--dnKWColor', '#a6a6a6', '#626262'],
  ['sKW', '--dnKWWeight', '400', '400'],
  ['sOW', '--dnOWColor', '#000', '#bebebe'],
  ['sOW', '--dnOWWeight', '400', '350'],
  ['sLINENUMBER', '--dnKWColor', '#a6a6a6', '#626262'],
  ['sUCG', '--dnUPPERCOVERGradient', 'rgba(255,255,255,1),rgba(100,100,100,0)', 'rgba(17,17,18,1), rgba(17,17,18,0)'],
  ['sCONTROLBAR', '--dnCONTROLBARBackground', '#cccccf,#dddde3,#aaaaae', '#525262,#3d3d40,#23232f'],
  ['sCONTROLBAR', '--dnCONTROLBARColor', '#666', '#888'],
  ['sCONTROLBARITEM', '--dnCONTROLBARITEMHover', '#000', '#ddd'],
  ['sCONTROLBARITEM', '--dnCONTROLBARITEMFontWeight', '500', '400'],
  ['sCONTROLBARMENU', '--dnCONTROLBARMENUBackground', '#ddd', '#29292f'],
  ['sCONTROLBARMENU', '--dnCONTROLBARColor', '#666', '#888'],
  ['sCONTROLBARSUBMENU', '--dnCONTROLBARSUBMENUBackground', '#eee', '#333339'],
  ['sLANGUAGESYMBOLSMENU', '--dnCONTROLBARMENUBackground', '#ddd', '#29292f'],
  ['sLANGUAGESYMBOLSMENU', '--dnCONTROLBARColor', '#666', '#888'],
  ['sLANGUAGESYMBOL', '--dnCONTROLBARITEMHover', '#000', '#ddd'],
  ['sLANGUAGESYMBOL', '--dnCONTROLBARITEMFontWeight', '500', '400'],
  ['sSLIDER', '--dnSLIDERBackground', '#ccc', '#333'],
  ['sSLIDER', '--dnSLIDERShadow', 'inset 0 0 2px 0 #aaa, 0 3px 4px 0 #444', 'inset 0 0 2px 1px rgba(70,60,100), 0 0 1px 1px rgba(0,0,0)'],
  ['sSYMBOLSEVENTS', '--dnSYMBOLSEVENTSBackground', '#ddd', '#27272c'],
  ['sSYMBOLS', '--dnSYMBOLSBackground', '#eaeaea', '#313136'],
  ['sSYMBOLSEVENTSLABELS', '--dnSYMBOLSEVENTSLABELSColor', '#929292', '#888'],
  ['sSYMBOLSEVENTSVALUES', '--dnSYMBOLSEVENTSVALUESColor', '#666', '#ccc'],
  ['sSYMBOLSEVENTSVALUES', '--dnSYMBOLSEVENTSVALUESWeight', '700', '400'],
  ['sQUORETTE', '--dnSYMBOLSEVENTSBackground', '#ddd', '#27272c'],
  ['sQUORETTE', '--dnQUORETTEColor', '#666', '#999'],
  ['sQUORETTE', '--dnQUORETTEWeight', '700', '300'],
  ['sCOLORIZER', '--dnQUORETTEMaterialColor', '#180018', '#ddd'],
  ['sCOLORIZER', '--dnQUORETTEMaterialWeight', '900', '500'],
  ['sEXTERNAL01', '--dnEXTERNAL01Background', '#232327', '#ccc'],
  ['sBoxShadow1', '--dnBoxShadow1', 'inset 0 0 2px 0 #a9a, 0 3px 9px 0 #444044', 'inset 0 0 2px 0 #303838, 0 1px 4px 2px #0a0a0a'],
  [
    'sBoxShadow2',
    '--dnBoxShadow2',
    'inset 0 0 2px 0 #dedade, inset 1px 1px #afaaaf, 1px 2px 4px 0 #afaaaf, 0 1px 9px 0 #afaaaf',
    'inset 0 0 2px 0 #494749, 0 0px 1px 1px #121112,0 1px 2px 1px #0e0d0e',
  ],
  [
    'sBoxShadow3',
    '--dnBoxShadow3',
    'inset 0 0 2px 0 #fefcfe, inset 1px 1px #bebabe, 1px 2px 4px 0 #bebabe, 0 2px 9px 0 #bebabe',
    'inset 0 0 2px 0 #303838, 0 1px 1px 1px #1c1c1c, 0 1px 1px 1px #1c1c1c',
  ],
  [
    'sBoxShadow4',
    '--dnBoxShadow4',
    'inset 0 0 2px 0 #fefcfe, inset 1px 1px #bebabe, 1px 2px 4px 0 #bebabe, 0 2px 9px 0 #bebabe',
    'inset 0 0 1px 0 #4026a0, 0 0px 1px 0 #4024a0, 0 0px 1px 0 #4024a0',
  ],
];
const MONITOR_CLASSES = ['sSYMBOLSEVENTS', 'sSYMBOLS', 'sSYMBOLSEVENTSLABELS', 'sSYMBOLSEVENTSVALUES', 'sQUORETTE', 'sCOLORIZER'];
const WEEKDAYS_EN = ['SUN', 'MON', 'TUE', 'WED', 'THU', 'FRI', 'SAT'];
const LANGUAGE_CODES = ['EN', 'ES', 'FR', 'DE', 'IT', 'ČE'];

let app;
before(async () => {
  app = await openApp();
});
after(() => app?.close());

// Page-side helpers; each eval call gets them as source and defines them again.
const pageHelpers = () => {
  window.__fixtureOf = (className) => {
    const element = document.createElement('div');
    element.className = className;
    element.dataset.fixture = className;
    document.body.append(element);
    return element;
  };
  window.__dayNightRequest = (arg1) =>
    document.dispatchEvent(new CustomEvent('CONTROLBAR', { detail: { Category: 'DAYNIGHTchanged', Arg1: arg1 } }));
  /**
   * The inline value of `property` on every element of `className`, fixtures marked. Two kinds are
   * rewritten by the panels after every theme application (their refresh follows the theme engine's
   * MI listener) and carry their own colours instead: the markup panel's words, and the monitor's
   * caps-lock value, whose whole inline style each refresh replaces.
   */
  window.__inlineValues = (className, property) => {
    const capsLockValue = window.quorPage.MonitorPanel?.EventsArea.children[7];
    return [...document.getElementsByClassName(className)]
      .filter((e) => e !== capsLockValue && !e.closest('#QUORETTE > *'))
      .map((e) => e.style.getPropertyValue(property));
  };
  window.__rootValue = (property) => getComputedStyle(document.documentElement).getPropertyValue(property).trim();
};
const inPage = (fn, ...args) => app.eval(`function (...a) { (${pageHelpers})(); return (${fn})(...a); }`, ...args);

/** Every themed element's inline value for each row, grouped by row. */
function readThemedValues(themed) {
  return inPage(
    (rows) => rows.map(([className, property]) => ({ className, property, values: window.__inlineValues(className, property) })),
    themed,
  );
}

function assertAll(observed, pick, what) {
  for (const { className, property, values } of observed) {
    const expected = pick(THEMED.find(([c, p]) => c === className && p === property));
    for (const value of values) assert.equal(value, expected, `${what}: .${className} ${property}`);
  }
}

describe('day/night theme', () => {
  beforeEach(() => app.reload());

  it('gives every themed element built during start-up the night values, and the stylesheet both families', async () => {
    const start = await inPage(
      (rows) => ({
        declared: rows.map(([, property]) => [window.__rootValue('--d' + property.slice(4)), window.__rootValue('--n' + property.slice(4))]),
        // The body and the side rules exist from the first steps of start-up.
        builtEarly: [document.body, document.getElementById('LHSLine'), document.getElementById('RHSLine')].map((e) =>
          e.style.getPropertyValue(e === document.body ? '--dnBODYBackground' : '--dnEXTERNAL01Background'),
        ),
        bodyBackground: getComputedStyle(document.body).backgroundColor,
        ruleBackground: getComputedStyle(document.getElementById('LHSLine')).backgroundColor,
        highlight: window.__rootValue('--dnHIGHLIGHTBARBackground'),
        state: window.quorPage.ThemeState,
      }),
      THEMED,
    );
    THEMED.forEach(([className, property, day, night], i) =>
      assert.deepEqual(start.declared[i], [day, night], `declared values behind .${className} ${property}`),
    );
    assert.deepEqual(start.builtEarly, ['#111112', '#ccc', '#ccc']);
    assertAll(await readThemedValues(THEMED), (row) => row[3], 'night at start');
    assert.equal(start.bodyBackground, 'rgb(17, 17, 18)');
    assert.equal(start.ruleBackground, 'rgb(204, 204, 204)');
    assert.equal(start.highlight, '#161619');
    assert.deepEqual(start.state, { ModePrefix: '--n', MonitorThemeFlag: 1 });
  });

  it('delivers the MI raised by the toggle to every MI listener before later CONTROLBAR listeners run', async () => {
    const log = await inPage(() => {
      const log = [];
      const bodyValue = () => document.body.style.getPropertyValue('--dnBODYBackground');
      // Registered after start-up, so both run after the page's own listeners.
      const onMI = (e) => log.push(['MI', e.detail.Category, e.detail.Arg1, e.detail.Arg2, bodyValue()]);
      const onBar = (e) => log.push(['CONTROLBAR', e.detail.Category, bodyValue(), window.quorPage.GlobalSettings.DaytimeMode]);
      document.addEventListener('MI', onMI);
      document.addEventListener('CONTROLBAR', onBar);
      window.__dayNightRequest('--n');
      log.push(['returned', bodyValue()]);
      document.removeEventListener('MI', onMI);
      document.removeEventListener('CONTROLBAR', onBar);
      return log;
    });
    assert.deepEqual(log, [
      ['MI', 'DAYNIGHTchanged!', '--d', 1, '#fff'],
      ['CONTROLBAR', 'DAYNIGHTchanged', '#fff', '--d'],
      ['returned', '#fff'],
    ]);
  });

  it('turns every themed element to day on one request and back to night on the next', async () => {
    const classes = [...new Set(THEMED.map(([c]) => c))];
    const day = await inPage((classes) => {
      // The control bar and most panels are built by later work: stand-ins of every class.
      for (const c of classes) window.__fixtureOf(c);
      window.__dayNightRequest('--n');
      const style = (c) => getComputedStyle(document.querySelector(`[data-fixture=${c}]`));
      return {
        mode: window.quorPage.GlobalSettings.DaytimeMode,
        state: window.quorPage.ThemeState,
        page: getComputedStyle(document.body).backgroundColor,
        keyword: style('sKW').color,
        word: style('sOW').color,
        wordWeight: style('sOW').fontWeight,
        bar: style('sCONTROLBAR').backgroundImage,
        rule: getComputedStyle(document.getElementById('RHSLine')).backgroundColor,
        highlight: window.__rootValue('--dnHIGHLIGHTBARBackground'),
      };
    }, classes);
    assert.equal(day.mode, '--d');
    assert.deepEqual(day.state, { ModePrefix: '--d', MonitorThemeFlag: 1 });
    assert.equal(day.page, 'rgb(255, 255, 255)');
    assert.equal(day.keyword, 'rgb(166, 166, 166)');
    assert.equal(day.word, 'rgb(0, 0, 0)');
    assert.equal(day.wordWeight, '400');
    assert.equal(day.bar, 'linear-gradient(rgb(204, 204, 207), rgb(221, 221, 227), rgb(170, 170, 174))');
    assert.equal(day.rule, 'rgb(35, 35, 39)');
    assert.equal(day.highlight, '#f4f4f4');
    assertAll(await readThemedValues(THEMED), (row) => row[2], 'day after one request');

    // The switch's own Arg1 is not consulted: the same Arg1 flips back.
    const night = await inPage(() => {
      window.__dayNightRequest('--n');
      return {
        mode: window.quorPage.GlobalSettings.DaytimeMode,
        page: getComputedStyle(document.body).backgroundColor,
        keyword: getComputedStyle(document.querySelector('[data-fixture=sKW]')).color,
        highlight: window.__rootValue('--dnHIGHLIGHTBARBackground'),
      };
    });
    assert.deepEqual(night, { mode: '--n', page: 'rgb(17, 17, 18)', keyword: 'rgb(98, 98, 98)', highlight: '#161619' });
    assertAll(await readThemedValues(THEMED), (row) => row[3], 'night after two requests');
  });

  it('re-applies the current mode on language announcements, leaving the monitor group as it was and the keyword classes to the root', async () => {
    const seen = await inPage(
      (monitorClasses, weekdays, codes) => {
        const raiseMI = (detail) => document.dispatchEvent(new CustomEvent('MI', { detail }));
        const existingMonitor = monitorClasses.map((c) => window.__fixtureOf(c));
        window.__dayNightRequest('--n'); // day; the monitor stand-ins take day values
        const keyword = window.__fixtureOf('sKW');
        const rule = window.__fixtureOf('sEXTERNAL01');
        const lateMonitor = monitorClasses.map((c) => window.__fixtureOf(c));
        const snapshot = () => ({
          state: window.quorPage.ThemeState,
          keyword: keyword.style.getPropertyValue('--dnKWColor'),
          keywordShown: getComputedStyle(keyword).color,
          rule: rule.style.getPropertyValue('--dnEXTERNAL01Background'),
          existingMonitor: existingMonitor.map((e) => e.getAttribute('style')),
          lateMonitor: lateMonitor.map((e) => e.getAttribute('style')),
        });
        const existingBefore = snapshot().existingMonitor;
        raiseMI({ Category: 'LANGUAGEchangedCUSTOMELEMENTS!', Arg1: 0, Arg2: '', Arg3: '' });
        const first = snapshot();
        raiseMI({ Category: 'LANGUAGEchanged!', Arg1: 0, Arg2: weekdays, Arg3: codes });
        const second = snapshot();
        window.__dayNightRequest('--d'); // night again, the monitor flag back to Monitoring
        return { existingBefore, first, second, after: snapshot() };
      },
      MONITOR_CLASSES,
      WEEKDAYS_EN,
      LANGUAGE_CODES,
    );
    for (const snap of [seen.first, seen.second]) {
      assert.equal(snap.state.ModePrefix, '--d');
      // The keyword and word classes follow the root, which points at the current mode: no copy is written.
      assert.equal(snap.keyword, '');
      assert.equal(snap.keywordShown, 'rgb(166, 166, 166)', 'the current mode (day), not the initial one');
      assert.equal(snap.rule, '#232327');
      assert.deepEqual(snap.lateMonitor, MONITOR_CLASSES.map(() => null), 'the monitor group is not applied');
      assert.deepEqual(snap.existingMonitor, seen.existingBefore, 'the monitor group keeps its values');
    }
    // The flag takes whatever Arg2 the announcement carried.
    assert.equal(seen.first.state.MonitorThemeFlag, '');
    assert.deepEqual(seen.second.state.MonitorThemeFlag, WEEKDAYS_EN);
    assert.match(seen.existingBefore[0], /--dnSYMBOLSEVENTSBackground:\s*#ddd/);

    assert.deepEqual(seen.after.state, { ModePrefix: '--n', MonitorThemeFlag: 1 });
    assert.equal(seen.after.keyword, '#626262');
    assert.match(seen.after.lateMonitor[1], /--dnSYMBOLSBackground:\s*#313136/);
  });
});

describe('master font size', () => {
  beforeEach(() => app.reload());

  it('steps the root font size by one pixel per step, with rem sizes following', async () => {
    const sizes = await inPage(() => {
      const probe = document.createElement('div');
      probe.style.cssText = 'position:absolute;width:10rem;height:1rem';
      const number = window.__fixtureOf('sLINENUMBER');
      document.body.append(probe);
      const read = () => ({
        root: getComputedStyle(document.documentElement).fontSize,
        property: window.__rootValue('--MasterFontSize'),
        probeWidth: probe.getBoundingClientRect().width,
        // WebKit reports 20.799999px for 20.8px
        lineNumber: Math.round(parseFloat(getComputedStyle(number).fontSize) * 10) / 10,
      });
      const steps = [read()];
      for (let i = 0; i < 10; i++) window.quorPage.changeMasterFontSize('+');
      steps.push(read());
      for (let i = 0; i < 3; i++) window.quorPage.changeMasterFontSize('-');
      steps.push(read());
      return steps;
    });
    assert.deepEqual(sizes, [
      { root: '16px', property: '16px', probeWidth: 160, lineNumber: 12.8 },
      { root: '26px', property: '26px', probeWidth: 260, lineNumber: 20.8 },
      { root: '23px', property: '23px', probeWidth: 230, lineNumber: 18.4 },
    ]);
  });
});

describe('side rules', () => {
  before(() => app.reload());

  it('stand along both window edges, with their dotted columns and the red marker', async () => {
    const layout = await inPage(() => {
      const box = (id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return { left: r.left / innerWidth, width: r.width / innerWidth, top: r.top, height: r.height / innerHeight };
      };
      const column = (id) =>
        document
          .getElementById(id)
          .innerHTML.split('<br>')
          .map((line) => {
            const span = line.match(/^<span style="color: ([^;]+);">(.)<\/span>$/);
            return span ? `${span[2]}${span[1]}` : line;
          });
      return {
        boxes: Object.fromEntries(['LHSLine', 'RHSLine', 'LHSDots', 'RHSDots', 'Y'].map((id) => [id, box(id)])),
        rules: ['LHSLine', 'RHSLine'].map((id) => [document.getElementById(id).className, getComputedStyle(document.getElementById(id)).opacity]),
        columns: [column('LHSDots'), column('RHSDots')],
        marker: getComputedStyle(document.getElementById('Y')).backgroundColor,
        viewport: innerHeight,
      };
    });
    const near = (actual, expected, what) => assert.ok(Math.abs(actual - expected) < 0.002, `${what}: ${actual} vs ${expected}`);
    near(layout.boxes.LHSLine.left, 0.013, 'left rule');
    near(layout.boxes.RHSLine.left, 0.987, 'right rule');
    near(layout.boxes.LHSDots.left, 0.012, 'left dots');
    near(layout.boxes.RHSDots.left, 0.986, 'right dots');
    for (const id of ['LHSLine', 'RHSLine', 'LHSDots', 'RHSDots']) {
      assert.equal(layout.boxes[id].top, 0, `${id} starts at the top`);
      near(layout.boxes[id].height, 1, `${id} spans the window's height`);
    }
    near(layout.boxes.Y.top / layout.viewport, 0.2, 'red marker top');
    near(layout.boxes.Y.height, 0.05, 'red marker height');
    assert.equal(layout.marker, 'rgb(255, 0, 0)');
    assert.deepEqual(layout.rules, [
      ['sEXTERNAL01', '0.04'],
      ['sEXTERNAL01', '0.04'],
    ]);
    const expected = Array.from({ length: 36 }, () => '');
    for (const line of [6, 11, 21, 26]) expected[line - 1] = '.rgb(153, 17, 255)';
    expected[15] = '-rgb(153, 17, 255)';
    expected[30] = '.rgb(170, 170, 170)';
    for (let line = 32; line <= 36; line++) expected[line - 1] = '.';
    assert.deepEqual(layout.columns, [expected, expected]);
  });
});

describe('fonts shipped with the page', () => {
  before(() => app.reload());

  // The page's faces name only its own /fonts/files/ sources, so a loaded face came from the page.
  it('load STIXTwoText, Source Sans 3 and EB Garamond from the page, and text really draws in them', async () => {
    const fonts = await inPage(async () => {
      const queries = [
        '350 16px "STIXTwoText"',
        '700 16px "STIXTwoText"',
        '200 16px "Source Sans 3"',
        '350 16px "Source Sans 3"',
        'italic 350 16px "Source Sans 3"',
        '700 16px "Source Sans 3"',
        '16px "EB Garamond"',
      ];
      const loaded = {};
      for (const query of queries) {
        const faces = await document.fonts.load(query, 'Aař');
        loaded[query] = { faces: faces.length, statuses: [...new Set(faces.map((f) => f.status))], check: document.fonts.check(query, 'Aař') };
      }
      // A family that draws differs in width from the fallback it names.
      const width = (family) => {
        const span = document.createElement('span');
        span.style.cssText = `position:absolute;font:40px ${family};white-space:nowrap`;
        span.textContent = 'Wiggly fjord quartz 0123';
        document.body.append(span);
        const w = span.getBoundingClientRect().width;
        span.remove();
        return w;
      };
      const drawn = {};
      for (const family of ['"STIXTwoText"', '"Source Sans 3"', '"EB Garamond"']) {
        drawn[family] = width(`${family}, monospace`) !== width('monospace');
      }
      return { loaded, drawn, mathFamily: window.__rootValue('--MathSerif') };
    });
    for (const [query, result] of Object.entries(fonts.loaded)) {
      assert.ok(result.faces > 0, `${query}: a face loads`);
      assert.deepEqual(result.statuses, ['loaded'], query);
      assert.equal(result.check, true, query);
    }
    assert.deepEqual(fonts.drawn, { '"STIXTwoText"': true, '"Source Sans 3"': true, '"EB Garamond"': true });
    assert.equal(fonts.mathFamily, '"STIXTwoText"');
  });

  // The panels, the replies and the "font" pick name "Courier" (or "Courier New"):
  // both engines draw them in the page's own fixed-pitch face, not a sans fallback.
  it('draws "Courier" and "Courier New" fixed-pitch from the page', async () => {
    const fixed = await inPage(async () => {
      const result = {};
      for (const family of ['"Courier"', '"Courier New"']) {
        const faces = await document.fonts.load(`16px ${family}`, 'Aa');
        const width = (text) => {
          const span = document.createElement('span');
          span.style.cssText = `position:absolute;font:40px ${family}, sans-serif;white-space:nowrap`;
          span.textContent = text;
          document.body.append(span);
          const w = span.getBoundingClientRect().width;
          span.remove();
          return Math.round(w * 10) / 10;
        };
        result[family] = { faces: faces.length, narrow: width('iiiiii'), wide: width('MMMMMM') };
      }
      return result;
    });
    for (const [family, { faces, narrow, wide }] of Object.entries(fixed)) {
      assert.ok(faces > 0, `${family}: a face loads from the page`);
      assert.equal(narrow, wide, `${family}: narrow and wide letters take the same room`);
    }
  });
});
