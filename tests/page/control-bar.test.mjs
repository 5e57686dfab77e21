// @ts-check
// The control bar: its children and layout, its images, the language menu and
// the language flow (LOCALE, then two MI events, then every label and line in
// the new language), the day/night switch, and the items' CONTROLBAR events.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { openApp } from './lib/app.mjs';
import { collectErrors } from './lib/in-page.mjs';
import { importPageModule } from './lib/page-module.mjs';

// The labels, one row per label and one column per language (EN, ES, FR, DE, IT, CZ), as the page has them.
/** @type {typeof import('../../page/panels/label-tables')} */
const labels = await importPageModule('page/panels/label-tables.ts');
const { ControlBarLabels: BAR_LABELS, EventsMonitorLabels: EVENTS_LABELS, WeekdayLabels: WEEKDAYS, LanguageSymbols: LANGUAGES } = labels;
// The monitor's upper area shows "names" on two rows.
const [concepts, predicates, names, ...rest] = labels.SymbolsMonitorLabels;
const SYMBOLS_LABELS = [concepts, predicates, names, names, ...rest];
const NOVEMBER = ['november', 'noviembre', 'novembre', ' november', 'novembre', 'listopad'];
/** The keyword `k-o L=1` in each language. */
const IS = ['is', 'es', 'est', 'ist', 'è', 'je'];
const column = (table, language) => table.map((row) => row[language]);

const ITEM_9 = '#CONTROLBAR > :nth-child(13)';
const symbolSelector = (language) => `.sLANGUAGESYMBOLSMENU > span:nth-of-type(${language + 1})`;

/** Records every bus event as it starts (capturing on the window, before any document listener). */
function installRecorder() {
  window.__events = [];
  for (const name of ['MI', 'LOCALE', 'CONTROLBAR']) {
    window.addEventListener(
      name,
      (e) => {
        const { Category, Arg1, Arg2, Arg3, Language } = /** @type {CustomEvent} */ (e).detail;
        window.__events.push({ name, Category, Arg1, Arg2, Arg3, Language, index: window.quorPage.ElementLanguageIndex });
      },
      true,
    );
  }
}

/** Takes the recorded events and starts a new record. */
function takeEvents() {
  const events = window.__events;
  window.__events = [];
  return events;
}

const menuVisibility = () => document.querySelector('.sLANGUAGESYMBOLSMENU').style.visibility;

/** The labels and texts every labelled component shows now. */
function shownLabels() {
  const q = window.quorPage;
  const monitor = /** @type {NonNullable<typeof q.MonitorPanel>} */ (q.MonitorPanel);
  const texts = (area) => [...area.children].filter((_, i) => i % 2 === 0).map((e) => e.textContent);
  return {
    bar: [...q.ControlBar.Bar.children].slice(3, 13).map((e) => e.textContent),
    symbols: texts(monitor.SymbolsArea),
    events: texts(monitor.EventsArea),
    weekday: q.ClockBadge.Weekday.textContent,
    november: q.LocaleTables.cthMonth[10],
    weekdays: q.LocaleTables.cthWeekdays,
    keywords: [...document.querySelectorAll('#BASE k-o')].map((k) => k.textContent.trim()),
    elementLanguage: q.ElementLanguageIndex,
    settingsLanguage: q.GlobalSettings.Language,
  };
}

/** RGBA of image pixels, drawn at the image's natural size. */
async function imagePixels(src, points) {
  const image = new Image();
  image.src = src;
  await image.decode();
  const canvas = document.createElement('canvas');
  canvas.width = image.naturalWidth;
  canvas.height = image.naturalHeight;
  const context = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d'));
  context.drawImage(image, 0, 0);
  const all = context.getImageData(0, 0, canvas.width, canvas.height).data;
  let opaque = true;
  for (let i = 3; i < all.length; i += 4) opaque &&= all[i] === 255;
  return {
    size: [image.naturalWidth, image.naturalHeight],
    opaque,
    pixels: points.map(([x, y]) => [...context.getImageData(x, y, 1, 1).data]),
  };
}

describe('control bar and languages', () => {
  let app;
  before(async () => {
    app = await openApp();
    await app.eval(collectErrors);
    await app.eval(installRecorder);
  });
  after(async () => {
    await app?.close();
  });

  it('stands across the top: spacer, clock, logo, ten items, switch; the menu apart, under it', async () => {
    const built = await app.eval(() => {
      const { Bar, LanguageMenu } = window.quorPage.ControlBar;
      const children = [...Bar.children];
      const item9 = children[12];
      return {
        bar: [Bar.id, Bar.className, Bar.style.zIndex, Bar.style.top, Bar.style.height, Bar.parentElement === document.body],
        kinds: children.map((e) => e.id || e.className || e.tagName),
        spacer: children[0].style.paddingLeft,
        clock: children[1] === window.quorPage.ClockBadge.DIV,
        version: document.getElementById('imgdivLOGO').textContent,
        items: children.slice(3, 12).map((e) => [e.style.width, e.style.display, e.style.position]),
        item9: [item9.style.position, item9.style.top, item9.style.left],
        menu: {
          parent: LanguageMenu.parentElement === document.body,
          beforeBar: LanguageMenu.compareDocumentPosition(Bar) === Node.DOCUMENT_POSITION_FOLLOWING,
          classes: LanguageMenu.className,
          zIndex: LanguageMenu.style.zIndex,
          visibility: LanguageMenu.style.visibility,
          // English, Spanish, French, a line break, German, Italian, Czech.
          content: [...LanguageMenu.childNodes].map((n) => n.textContent || n.nodeName),
        },
      };
    });
    assert.deepEqual(built.bar, ['CONTROLBAR', 'sCONTROLBAR sBoxShadow1', '51', '1.6%', '4.1%', true]);
    assert.deepEqual(built.kinds, [
      'SPAN',
      'DIV',
      'imgdivLOGO',
      ...Array(10).fill('sCONTROLBARITEM'),
      'DAYTIMESWITCH',
    ]);
    assert.equal(built.spacer, '13vw');
    assert.equal(built.clock, true);
    assert.equal(built.version, '0.49.1');
    assert.deepEqual(built.items, Array(9).fill(['6.8%', 'inline-block', '']));
    assert.deepEqual(built.item9, ['absolute', '2.8%', '92.1%']);
    assert.deepEqual(built.menu, {
      parent: true,
      beforeBar: true,
      classes: 'sLANGUAGESYMBOLSMENU sBoxShadow2',
      zIndex: '48',
      visibility: 'hidden',
      content: ['EN', 'ES', 'FR', 'BR', 'DE', 'IT', 'ČE'],
    });
  });

  it('sizes the logo and the switch image by the screen width', async () => {
    const sizes = await app.eval(() => {
      const logo = /** @type {HTMLImageElement} */ (document.getElementById('LOGOIMAGE'));
      const sun = /** @type {HTMLImageElement} */ (document.getElementById('DAYTIMESWITCHIMAGE'));
      return {
        screen: screen.width,
        widths: [logo.getAttribute('width'), sun.getAttribute('width')],
        natural: [logo.naturalWidth, logo.naturalHeight, sun.naturalWidth, sun.naturalHeight],
      };
    });
    // The harness's screen is 1920 wide on both engines: scale 1 (other widths: tests/unit/screen-scale.test.ts).
    assert.equal(sizes.screen, 1920);
    assert.deepEqual(sizes.widths, ['36', '32']);
    assert.deepEqual(sizes.natural, [60, 60, 110, 110]);
  });

  it('draws the logo opaque on black, the sun yellow with rays, the sunset striped from orange to red', async () => {
    const logo = await app.eval(imagePixels, await app.eval(() => /** @type {HTMLImageElement} */ (document.getElementById('LOGOIMAGE')).src), [
      [0, 0],
      [59, 59],
      [15, 26], // on the teal bowl
    ]);
    assert.deepEqual(logo.size, [60, 60]);
    assert.equal(logo.opaque, true);
    assert.deepEqual(logo.pixels.slice(0, 2), [
      [0, 0, 0, 255],
      [0, 0, 0, 255],
    ]);
    const [r, g, b] = logo.pixels[2];
    assert.ok(g > 150 && b > 140 && r < 80, `teal: ${logo.pixels[2]}`);

    const sunSrc = await app.eval(() => /** @type {HTMLImageElement} */ (document.getElementById('DAYTIMESWITCHIMAGE')).src);
    const sun = await app.eval(imagePixels, sunSrc, [
      [55, 55], // the disc
      [55, 14], // the upper ray
      [0, 0],
      [55, 24], // between the disc and the ray
    ]);
    assert.deepEqual(sun.size, [110, 110]);
    assert.deepEqual(sun.pixels[0], [255, 214, 21, 255]);
    assert.deepEqual(sun.pixels[1], [255, 214, 21, 255]);
    assert.equal(sun.pixels[2][3], 0);
    assert.equal(sun.pixels[3][3], 0);

    // The switch shows the sunset once it turned day on; read it there, then go back to night.
    await app.click('#DAYTIMESWITCH');
    const sunsetSrc = await app.eval(() => /** @type {HTMLImageElement} */ (document.getElementById('DAYTIMESWITCHIMAGE')).src);
    await app.click('#DAYTIMESWITCH');
    const sunset = await app.eval(imagePixels, sunsetSrc, [
      [55, 41], // the top
      [55, 78], // the foot
      [55, 52], // a stripe
      [0, 0],
      [55, 90], // below the horizon
    ]);
    assert.deepEqual(sunset.size, [110, 110]);
    const [top, foot, stripe, corner, below] = sunset.pixels;
    assert.ok(top[0] > 240 && top[1] > 140 && top[2] < 80 && top[3] === 255, `yellow-orange top: ${top}`);
    assert.ok(foot[0] > 180 && foot[1] < 80 && foot[3] === 255, `red foot: ${foot}`);
    assert.equal(stripe[3], 0);
    assert.equal(corner[3], 0);
    assert.equal(below[3], 0);
    await app.eval(takeEvents);
  });

  it('opens the language menu from item 9 and hides it on a choice or when the pointer leaves it', async () => {
    assert.equal(await app.eval(menuVisibility), 'hidden');
    await app.click(ITEM_9);
    assert.equal(await app.eval(menuVisibility), 'visible');
    // A second click on item 9 leaves it open; item 9 raises nothing.
    await app.click(ITEM_9);
    assert.equal(await app.eval(menuVisibility), 'visible');
    assert.deepEqual(await app.eval(takeEvents), []);
    // In and out again: leaving hides it.
    await app.hover(symbolSelector(1));
    assert.equal(await app.eval(menuVisibility), 'visible');
    await app.hover('#T5');
    assert.equal(await app.eval(menuVisibility), 'hidden');
    // A choice hides it.
    await app.click(ITEM_9);
    await app.click(symbolSelector(0));
    assert.equal(await app.eval(menuVisibility), 'hidden');
    await app.eval(takeEvents);
  });

  it('relabels the bar, the monitors, the clock and the redrawn lines in each language', async () => {
    await app.eval(() => {
      // A Saturday, so the weekday is known; row 0 is never redrawn and keeps its first drawing.
      const clock = window.quorPage.ClockBadge;
      clock.TimeSource = () => new Date(2026, 0, 10, 12, 0);
      clock.clock();
      window.quorPage.LineView.loadLines(['<x-></x-><t-><k-o L=1></k-o></t->', '<x-></x-><t-><k-o L=1></k-o></t->']);
    });
    await app.eval(takeEvents);
    // Every language, English last; then English again: a choice of the language in force runs the whole flow.
    for (const language of [1, 2, 3, 4, 5, 0, 0]) {
      const name = LANGUAGES[language];
      await app.click(ITEM_9);
      await app.click(symbolSelector(language));
      assert.deepEqual(await app.eval(shownLabels), {
        bar: column(BAR_LABELS, language),
        symbols: column(SYMBOLS_LABELS, language),
        events: column(EVENTS_LABELS, language),
        weekday: WEEKDAYS[6][language],
        november: NOVEMBER[language],
        weekdays: column(WEEKDAYS, language),
        keywords: ['is', IS[language]],
        elementLanguage: language,
        settingsLanguage: 'ENGLISH',
      }, name);
      // One LOCALE, then exactly two MI events; the notation has the new index before the second.
      const events = await app.eval(takeEvents);
      assert.deepEqual(
        events.map((e) => [e.name, e.Category, e.Arg1]),
        [
          ['LOCALE', 'LANGUAGEchanged!', language],
          ['MI', 'LANGUAGEchangedCUSTOMELEMENTS!', language],
          ['MI', 'LANGUAGEchanged!', language],
        ],
        name,
      );
      assert.deepEqual([events[1].Arg2, events[1].Arg3, events[2].index], ['', '', language], name);
      for (const e of [events[0], events[2]]) {
        assert.deepEqual([e.Arg2, e.Arg3], [column(WEEKDAYS, language), LANGUAGES], name);
      }
    }
    assert.deepEqual(await app.eval(() => window.__errors), []);
  });

  it('switches between night and day, with the image of the theme each click turns on', async () => {
    const read = () => ({
      mode: window.quorPage.GlobalSettings.DaytimeMode,
      image: /** @type {HTMLImageElement} */ (document.getElementById('DAYTIMESWITCHIMAGE')).src,
      body: getComputedStyle(document.body).backgroundColor,
      bar: getComputedStyle(document.getElementById('CONTROLBAR')).backgroundImage,
    });
    const night = await app.eval(read);
    assert.equal(night.mode, '--n');
    assert.equal(night.body, 'rgb(17, 17, 18)');
    await app.eval(takeEvents);
    for (let round = 0; round < 2; round++) {
      await app.click('#DAYTIMESWITCH');
      const day = await app.eval(read);
      assert.equal(day.mode, '--d');
      assert.notEqual(day.image, night.image);
      assert.equal(day.body, 'rgb(255, 255, 255)');
      assert.match(day.bar, /rgb\(204, 204, 207\).*rgb\(221, 221, 227\).*rgb\(170, 170, 174\)/);
      await app.click('#DAYTIMESWITCH');
      assert.deepEqual(await app.eval(read), night);
    }
    // The switch reports the mode before the click; the theme engine announces the new one.
    const round = [
      ['CONTROLBAR', 'DAYNIGHTchanged', '--n'],
      ['MI', 'DAYNIGHTchanged!', '--d'],
      ['CONTROLBAR', 'DAYNIGHTchanged', '--d'],
      ['MI', 'DAYNIGHTchanged!', '--n'],
    ];
    const events = await app.eval(takeEvents);
    assert.deepEqual(
      events.map((e) => [e.name, e.Category, e.Arg1]),
      [...round, ...round],
    );
  });
});

describe('control bar items', () => {
  let app;
  before(async () => {
    app = await openApp();
    await app.eval(collectErrors);
    await app.eval(installRecorder);
  });
  after(async () => {
    await app?.close();
  });

  it('raises CONTROLBAR with its index from items 0 to 8; 1 and 6 change nothing, 3 opens the I/O menu', async () => {
    // The page apart from the clock, which may tick meanwhile, and the scene, on
    // whose nodes the X3DOM runtime writes field defaults in its own time.
    const snapshot = () => {
      const clock = window.quorPage.ClockBadge.DIV;
      const saved = clock.innerHTML;
      clock.innerHTML = '';
      const html = [...document.body.children]
        .filter((child) => child !== window.quorPage.ScenePanel.OuterDiv)
        .map((child) => child.outerHTML)
        .join('');
      clock.innerHTML = saved;
      return html;
    };
    // Item 0 opens the settings panel (settings.test.mjs), item 4 the find box (find.test.mjs).
    for (const index of [1, 6]) {
      const before = await app.eval(snapshot);
      await app.click(`#CONTROLBAR > :nth-child(${4 + index})`);
      assert.equal(await app.eval(snapshot), before, `item ${index}`);
    }
    // The I/O item opens its menu, and a second click closes it.
    await app.click('#CONTROLBAR > :nth-child(7)');
    assert.equal(await app.eval(() => document.getElementById('IOMENU').style.visibility), 'visible');
    await app.click('#CONTROLBAR > :nth-child(7)');
    assert.equal(await app.eval(() => document.getElementById('IOMENU').style.visibility), 'hidden');
    for (const index of [0, 4, 2, 5, 7, 8]) await app.click(`#CONTROLBAR > :nth-child(${4 + index})`);
    const events = await app.eval(takeEvents);
    assert.deepEqual(
      events.filter((e) => e.name === 'CONTROLBAR').map((e) => [e.Category, e.Language]),
      ['1', '6', '3', '3', '0', '4', '2', '5', '7', '8'].map((index) => [index, '']),
    );
  });
});
