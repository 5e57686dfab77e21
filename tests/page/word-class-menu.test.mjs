// @ts-check
// The word-class menu under the pointer: control-bar item 7 opens it; pointing at
// a category or a sub-category colours exactly its elements, leaving takes the
// colour off (the theme shows again, also after a day/night switch); formula
// parts show the highlight while their class is coloured, without their text
// changing; short sub-category lists stand on the menu's second line.
import { after, before, beforeEach, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { openApp } from './lib/app.mjs';
import { collectErrors } from './lib/in-page.mjs';

const HIGHLIGHT = 'rgb(221, 17, 17)';
const NIGHT_WORD = 'rgb(190, 190, 190)';
const DAY_WORD = 'rgb(0, 0, 0)';

const FIXTURE = [
  '<x-></x->',
  '<x-></x-><t-><e-n>plain</e-n><e-n p=1>one</e-n><e-n p=1s>ones</e-n><e-n ▐>bar</e-n></t->',
  '<x-></x-><t-><e-n f=d><f- c=#f0f>Celestial</f-></e-n></t->',
  '<x-></x-><t-><e-n><f- c=#0f0>watercolor</f-> colorx</e-n></t->',
  '<x-></x-><t-><c-e 2=w>colors</c-e><c-e>hues</c-e><c-i k=1>tint</c-i><e-r>ref</e-r></t->',
  '<x-></x-><t-><l-9 v=8>8</l-9><l-9 v=16>16</l-9><l-t><s->Paris</s-></l-t><l-p>red</l-p><l-p v=16>blue</l-p><l-s>s</l-s></t->',
];

/** Loads the fixture lines and marks the two menus for the pointer. */
function prepare(lines) {
  window.quorPage.LineView.loadLines(lines);
  const menu = window.quorPage.WordClassMenu;
  menu.CategoryMenu.dataset.probe = 'categories';
  menu.SubCategoryMenu.dataset.probe = 'subcategories';
  window.__coloured = () =>
    [...document.querySelectorAll('*')]
      .filter((e) => e.style instanceof CSSStyleDeclaration && e.style.getPropertyPriority('color') === 'important' && e.style.color !== '')
      .map((e) => [e.tagName.toLowerCase(), e.textContent, e.style.color]);
  // The colour every name draws in, and whether it carries an inline colour.
  window.__names = () =>
    [...document.querySelectorAll('#BASE e-n')].map((e) => [e.textContent, getComputedStyle(e).color, e.style.color !== '']);
}

function openMenu() {
  document.dispatchEvent(new CustomEvent('CONTROLBAR', { detail: { Category: '7', Language: '' } }));
}

function switchDayNight() {
  document.dispatchEvent(new CustomEvent('CONTROLBAR', { detail: { Category: 'DAYNIGHTchanged', Arg1: '--n' } }));
}

const category = (n) => `[data-probe="categories"] > span:nth-child(${n + 1})`;
const subCategory = (n) => `[data-probe="subcategories"] > span:nth-child(${n + 1})`;

describe('word-class menu', () => {
  let app;
  before(async () => {
    app = await openApp();
  });
  beforeEach(async () => {
    await app.reload();
    await app.eval(collectErrors);
    await app.eval(prepare, FIXTURE);
  });
  after(async () => {
    await app?.close();
  });

  it('lists fourteen categories on three lines and opens on control-bar item 7 only', async () => {
    const menu = await app.eval(() => {
      const m = window.quorPage.WordClassMenu;
      return {
        labels: [...m.CategoryMenu.children].map((s) => [s.className, s.innerHTML]),
        spans: m.SubCategorySpan.length,
        visibility: [getComputedStyle(m.CategoryMenu).visibility, getComputedStyle(m.SubCategoryMenu).visibility],
        colours: [m.KWColor, m.OWColor, m.WordClassesColor],
      };
    });
    assert.deepEqual(menu.labels.map(([, label]) => label), [
      'quiddities &nbsp; ', 'concepts &nbsp; ', '(names &nbsp; ', 'references) &nbsp; ', 'actions', '<br>',
      'literals &nbsp; ', 'bundles &nbsp; ', 'collections &nbsp; ', 'indicators &nbsp; ', 'expressions', '<br>',
      '<i>mathematics</i> &nbsp; ', 'russells &nbsp; ', 'monypes &nbsp; ', 'units &nbsp; ',
    ]);
    assert.ok(menu.labels.every(([cls]) => cls === 'item'));
    assert.equal(menu.spans, 12);
    assert.deepEqual(menu.visibility, ['hidden', 'hidden']);
    assert.deepEqual(menu.colours, ['', '', '#d11']);

    const visible = () => getComputedStyle(window.quorPage.WordClassMenu.CategoryMenu).visibility;
    await app.eval(() => document.dispatchEvent(new CustomEvent('CONTROLBAR', { detail: { Category: '6', Language: '' } })));
    assert.equal(await app.eval(visible), 'hidden');
    await app.eval(openMenu);
    assert.equal(await app.eval(visible), 'visible');
    // Three lines: quiddities to actions, literals to expressions, mathematics to units.
    const lines = await app.eval(() => {
      const tops = [...window.quorPage.WordClassMenu.CategoryMenu.children]
        .filter((s) => s.innerHTML !== '<br>')
        .map((s) => Math.round(s.getBoundingClientRect().top));
      return [...new Set(tops)].length;
    });
    assert.equal(lines, 3);
  });

  it('colours every name while "(names" is pointed at and gives the theme colour back, also after a day/night switch', { timeout: 120000 }, async () => {
    await app.eval(openMenu);
    await app.hover(category(2));
    const pointed = await app.eval(() => ({ names: window.__names(), coloured: window.__coloured() }));
    assert.ok(pointed.names.every(([, colour]) => colour === HIGHLIGHT), JSON.stringify(pointed.names));
    assert.deepEqual(
      pointed.coloured.map(([tag]) => tag),
      ['e-n', 'e-n', 'e-n', 'e-n', 'e-n', 'e-n'],
    );
    // Onto the next entry: the names go back, the concepts light up.
    await app.hover(category(1));
    const moved = await app.eval(() => window.__coloured().map(([tag, text]) => [tag, text]));
    assert.deepEqual(moved, [['c-e', 'colors'], ['c-e', 'hues'], ['c-i', 'tint']]);
    await app.moveTo(200, 900);
    assert.deepEqual(await app.eval(() => window.__coloured()), []);
    assert.ok((await app.eval(() => window.__names())).every(([, colour, inline]) => colour === NIGHT_WORD && !inline));
    await app.eval(switchDayNight);
    assert.ok((await app.eval(() => window.__names())).every(([, colour]) => colour === DAY_WORD));

    // A switch while an entry is pointed at: leaving it still gives the current theme's colour.
    await app.hover(category(2));
    await app.eval(switchDayNight);
    await app.hover(category(3));
    assert.ok((await app.eval(() => window.__names())).every(([, colour]) => colour === NIGHT_WORD));
    assert.deepEqual(await app.eval(() => window.__errors), []);
  });

  it('shows a formula part in the highlight while its name is coloured, then in its own colour, its text untouched', async () => {
    const read = () => {
      const celestial = /** @type {Element} */ (document.querySelector('#T2 e-n').firstElementChild);
      return {
        part: [celestial.tagName.toLowerCase(), celestial.getAttribute('c'), getComputedStyle(celestial).color],
        texts: [document.getElementById('T2').textContent, document.getElementById('T3').textContent],
        watercolor: document.querySelector('#T3 e-n').innerHTML.replace(/ style="[^"]*"/g, ''),
      };
    };
    const before = await app.eval(read);
    assert.deepEqual(before.part, ['f-', '#f0f', 'rgb(255, 0, 255)']);
    await app.eval(openMenu);
    await app.hover(category(2));
    const during = await app.eval(read);
    assert.deepEqual(during.part, ['fx-', '#f0f', HIGHLIGHT]);
    assert.deepEqual(during.texts, before.texts);
    await app.hover(category(4));
    const afterwards = await app.eval(read);
    assert.deepEqual(afterwards.part, before.part);
    assert.deepEqual(afterwards.texts, before.texts);
    assert.equal(afterwards.watercolor, before.watercolor);
    assert.equal(afterwards.watercolor, '<f- c="#0f0" class="sOW">watercolor</f-> colorx');
  });

  it('opens the sub-categories of "(names" on the first line and colours only what each names', async () => {
    await app.eval(openMenu);
    await app.click(category(2));
    const menu = await app.eval(() => {
      const m = window.quorPage.WordClassMenu;
      return {
        visible: getComputedStyle(m.SubCategoryMenu).visibility,
        padding: m.SubCategoryMenu.style.paddingTop,
        spans: m.SubCategorySpan.map((s) => s.innerHTML),
      };
    });
    assert.equal(menu.visible, 'visible');
    assert.equal(menu.padding, '1.6%');
    assert.deepEqual(menu.spans, [
      '', 'ordinary &nbsp; ', 'constant &nbsp; ', 'bundles &nbsp; ', 'collection(array, set, list, ...) &nbsp; ',
      'in structures &nbsp; ', 'coronal &nbsp; ', '', '', '', '', '',
    ]);
    const pointAt = async (n) => {
      await app.hover(subCategory(n));
      return app.eval(() => window.__coloured().map(([, text]) => text));
    };
    assert.deepEqual(await pointAt(1), ['bar']);
    assert.deepEqual(await pointAt(2), ['one', 'ones']);
    assert.deepEqual(await pointAt(3), []);
    assert.deepEqual(await pointAt(6), ['ones']);
    // Leaving the sub-category menu closes it and leaves the categories showing, nothing coloured.
    await app.moveTo(200, 900);
    const closed = await app.eval(() => {
      const m = window.quorPage.WordClassMenu;
      return [m.SubCategoryMenu.style.visibility, m.CategoryMenu.style.visibility, window.__coloured()];
    });
    assert.deepEqual(closed, ['hidden', 'visible', []]);
  });

  it('puts two or three sub-categories on the second line', async () => {
    // The line box of the first entry, counted from the top of the menu's content.
    const entryLine = () => {
      const m = window.quorPage.WordClassMenu;
      const style = getComputedStyle(m.SubCategoryMenu);
      const contentTop = m.SubCategoryMenu.getBoundingClientRect().top + parseFloat(style.paddingTop);
      const top = m.SubCategorySpan[1].getBoundingClientRect().top;
      return Math.floor((top - contentTop) / parseFloat(style.lineHeight));
    };
    await app.eval(openMenu);
    await app.click(category(2));
    assert.equal(await app.eval(entryLine), 0);
    await app.moveTo(200, 900);
    await app.click(category(1));
    const concepts = await app.eval(() => {
      const m = window.quorPage.WordClassMenu;
      return {
        span0: m.SubCategorySpan[0].innerHTML,
        padding: m.SubCategoryMenu.style.paddingTop,
        labels: m.SubCategorySpan.slice(1, 4).map((s) => s.textContent),
        rest: m.SubCategorySpan.slice(4).map((s) => s.innerHTML),
      };
    });
    assert.equal(await app.eval(entryLine), 1);
    assert.equal(concepts.span0, '<br>');
    assert.equal(concepts.padding, '0%');
    assert.deepEqual(concepts.labels, ['extensionals \u00a0 ', 'intensionals \u00a0 ', 'reconceptualizations \u00a0 ']);
    assert.deepEqual(concepts.rest, ['', '', '', '', '', '', '', '']);
    // Extensionals: the concept with the attribute 2 of value w.
    await app.hover(subCategory(1));
    assert.deepEqual(await app.eval(() => window.__coloured().map(([tag, text]) => [tag, text])), [['c-e', 'colors']]);
  });

  it('colours each literal sub-category by what its label names', async () => {
    await app.eval(openMenu);
    await app.click(category(6));
    const coloured = [];
    for (let n = 1; n <= 6; n += 1) {
      await app.hover(subCategory(n));
      coloured.push(await app.eval(() => window.__coloured().map(([tag, text]) => `${tag} ${text}`)));
    }
    const whole = ['l-9 8', 'l-9 16', 'l-t Paris', 'l-p red', 'l-p blue', 'l-s s'];
    assert.deepEqual(coloured, [
      ['l-9 8'], // numerals: v is 8
      whole, // z numerals
      ['l-t Paris'], // textuals
      whole, // booleans
      ['l-p red', 'l-p blue'], // predicatives
      [], // relationals
    ]);
  });

  it('colours nothing for the classes without tags, nor for their sub-categories', { timeout: 180000 }, async () => {
    await app.eval(openMenu);
    for (const n of [7, 8, 9, 10, 12, 13, 14, 15]) {
      await app.hover(category(n));
      assert.deepEqual(await app.eval(() => window.__coloured()), [], `category ${n}`);
    }
    for (const n of [7, 10, 12]) {
      await app.moveTo(200, 900);
      await app.click(category(n));
      const count = await app.eval(() => window.quorPage.WordClassMenu.SubCategorySpan.filter((s) => s.className === 'item' && s.innerHTML !== '').length);
      for (let s = 1; s <= count; s += 1) {
        await app.hover(subCategory(s));
        assert.deepEqual(await app.eval(() => window.__coloured()), [], `category ${n}, sub-category ${s}`);
      }
    }
    // Leaving the category menu while no sub-category menu shows closes it.
    await app.moveTo(200, 900);
    await app.hover(category(0));
    await app.moveTo(200, 900);
    assert.equal(await app.eval(() => window.quorPage.WordClassMenu.CategoryMenu.style.visibility), 'hidden');
    assert.deepEqual(await app.eval(() => window.__errors), []);
  });
});
