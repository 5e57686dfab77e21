// @ts-check
// The example corpus as the page holds it: titles and lines, their counts, the
// tags the lines parse into, the fixed chapters character for character, the
// well-formedness of the written chapters, and their keywords in six languages.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { openApp } from './lib/app.mjs';

// The 72 tags the notation defines.
const NOTATION_TAGS = [
  'k-a', 'k-ka', 'k-e', 'k-f', 'k-m', 'k-n', 'k-o', 'k-q', 'k-r', 'k-s', 'k-t', 'k-u', 'k-g', 'k-c', 'k-i', 'c-t',
  'a-r', 'g-', 'g-b', 'g-s', 'j-', 'o-', 'p-', 'p-r', 'p-e', 'p-1', 'm-m', 'h-', 'gold-', 'x-kg', 'x-q', 'z-',
  'color-', 'r-s', 'r-h', 'r-3', 'c-m', 'c-e', 'c-i', 'e-n', 'e-r', 'e-x', 'a-', 'l-', 'l-9', 'l-t', 'l-p', 'l-e',
  'l-s', 'l-m', 'q-', 'u-', 'f-', 'y-', 'ppp-', 'e-m', 'm-n', 'm-t', 'm-9', 'm-f', 'm-i', 'p-s', 'tempf-', 'tempo-',
  'x-anno', 'z-c', 'w-', 't-', 'x-', 's-', 'ss-', 'k-',
];
// Tags the corpus may write that no element defines; they stay plain inline elements.
const UNDEFINED_TAGS = ['a-k', 'k-qe', 'ts-', 'i-', 'k-ois', 'x-test', 't'];
const PLAIN_HTML = ['i', 'b', 'u', 'em', 'strong', 'sup', 'sub', 'span', 'div', 'p', 'br', 'font'];
const VOID_TAGS = new Set(['br', 'hr', 'img', 'wbr']);

// Lines per chapter, 0 to 46.
const LINE_COUNTS = [
  1, 6, 2, 3, 24, 18, 6, 22, 3, 27, 40, 23, 45, // 0-12
  1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, // 13-26
  16, // 27
  1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, // 28-41
  5, 1, 13, 1, 1, // 42-46
];
const WRITTEN_CHAPTERS = [2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 27];
const ONE_LINERS = [...Array(47).keys()].filter((k) => (k >= 13 && k <= 41 && k !== 27) || [43, 45, 46].includes(k));

// The title text of each chapter, its aside text and its note marker.
const N10 = ['N10', '#a48877'];
const TITLES = [
  null,
  ['a few simple stuff', null, 'N1', '#a48877'],
  ['essences and intensional concepts', null, 'N2', '#a48877'],
  ['extensionals and predicatives', null, 'N3', '#a48877'],
  ['texts w/ French expressions', ' ( sporadics / range / stride / pattern (RP:regex) )', 'N4', '#ccbb88'],
  ['arrays w/ French expressions', ' (sporadics / range / stride / pattern (RP:regex))', 'N5', '#a48877'],
  ['quiddities', ' ( quiddities : essentials / accidentals ... inalienable/alienable))', 'N6', '#a48877'],
  ['an introductory mix :', ' extensionals, entities, predicates, attributes, attributive indices, dimensions, arrays',
    'N6', '#ccbb88'],
  ['new', ' ', 'N6', '#ccbb88'],
  ['quiddities', ' ( quiddities : essentials / accidentals ... inalienable/alienable))', 'N6', '#a48877'],
  ['the textual concept', ', and its subcategories', ...N10],
  ['styling of textual data and txting arguments', '', ...N10],
  ['quiddity ( essentials/accidentals ) and substantiation/saturation', ' ', ...N10],
  ...['conditionals', 'options, bullets', 'cycles', 'arrays, dimensionality', 'patterns', 'textual array, oco',
    'textual array, French', 'numeral array, French', 'objectual arrays, French', 'bundles', 'pairs', 'tuples',
    'records', 'actions\t\tactive  passive   dx   px\treactions', 'chaining, cascading and binging', 'lambda',
    'closure', 'async', 'iffy', 'nonexistentials', 'semanticals', 'exported \timported',
    'abstraction\tinheritance\tquiddity, reconceptualization\tor nots', 'quiddities', 'generics', 'dx', 'px',
    'russells', 'tokenals', 'monypes', 'X3D put, SWG, draw', 'mathematics', 'chemistry', 'biology',
  ].map((text) => [text, ' ', ...N10]),
];

// Lines of the fixed chapters that are easy to get wrong, transcribed.
/** @type {[number, number, string][]} */
const FIXED_LINES = [
  [1, 1, '<x-></x-><t-><k-m _=. p=1></k-m><e-n m=c>k</e-n></t->&#8203;<t-><k-o L=1></k-o></t->&#8203;<t-><l-9 v=8▐>234</l-9></t-></t->'],
  [1, 3, '<x-></x->&nbsp;'],
  [1, 6, '<x-></x->xArea<k-o _=≝></k-o> radius * π\t<w- ></w-> 234<k-o _=+>+</k-o>456'],
  [3, 1, '<x-></x-><t-><e-n>System</e-n</t->'],
  [42, 1, '<x-></x-><t->'],
  [42, 4, '<x-></x-><t-><t-><e-n v=i>TestAcid</e-n><g-s _=s></g-s><e-n>Concentration</e-n></t->&#8203;<t-><p- _==></p-></t->&#8203;<t-><l->80</l-><u->%</u-></t->'],
  [44, 1, '<x-></x-><t-><e-n>MyArray</e-n><k-t _=A></k-t></t->&#8203;<t-><k-o _=∀ p=e></k-o><k-i v=es></k-i></t->&#8203;<t-><k-o L=1></k-o></t->&#8203;<t-><k-t _=t></k-t><l-t>uv</l-t></t->'],
  [44, 7, "<x-></x-><t-><e-n d=M>y</e-n></t->&#8203;<t-><j- _== d=M></j-></t->&#8203;<t-><l-s>a</l-s><o- v=.></o-><e-n d=M>x</e-n><o- v=e>2</o-></t->&#8203;<t-><o- _=+></o-></t->&#8203;<t-><l-s>b</l-s><o- v=.></o-><e-n d=M>x</e-n></t->&#8203;<t-><o- _=+></o-></t->&#8203;<e-n>c</e-n></t-><z-c v=a>please examine the quorette encoding below; it's not a mere presentation...</z-c>"],
  [44, 8, '<x- d=M></x-><t-><e-n>t</e-n></t->&#8203;<t- o=∫><o- v=∫></o-><e-n r=Lp>u</e-n><l- r=Up>-1</l-><e-n>y</e-n><o- ==d r=d></o-><e-n r=v>x</e-n></t-><z-c v=a>ab ovo quor native mathematical symbol editing</z-c> '],
  [44, 13, '<x-></x-><t-><t id="root"></t>'],
];

/** The tags of a markup string in source order, or a description of the first imbalance. */
function scanTags(markup) {
  const stack = [];
  let opened = 0;
  for (const [, close, name] of markup.matchAll(/<(\/?)([^\s/>]+)[^>]*>/g)) {
    const tag = name.toLowerCase();
    if (VOID_TAGS.has(tag)) {
      opened += 1;
      continue;
    }
    if (!close) {
      stack.push(tag);
      opened += 1;
    } else if (stack.at(-1) === tag) {
      stack.pop();
    } else {
      return { fault: `</${tag}> closes <${stack.at(-1) ?? 'nothing'}>`, opened };
    }
  }
  return { fault: stack.length ? `<${stack.at(-1)}> is never closed` : null, opened };
}

describe('example corpus data', () => {
  let app;
  let titles;
  let lines;
  before(async () => {
    app = await openApp();
    ({ titles, lines } = await app.eval(() => ({
      titles: window.quorPage.ChapterTitles ?? null,
      lines: window.quorPage.ChapterLines ?? null,
    })));
    assert.ok(titles && lines, 'the page publishes ChapterTitles and ChapterLines');
  });
  after(async () => {
    await app?.close();
  });

  it('holds 47 titles and 285 lines, chapter by chapter', () => {
    assert.equal(titles.length, 47);
    assert.equal(lines.length, 47);
    assert.deepEqual(
      lines.map((chapter) => chapter.length),
      LINE_COUNTS,
    );
    assert.equal(lines.flat().length, 285);
    assert.deepEqual(lines[0], ['']);
    for (const k of ONE_LINERS) assert.deepEqual(lines[k], ['<x-></x-><t->'], `chapter ${k}`);
    for (const [k, chapter] of lines.entries()) {
      if (k === 0) continue;
      for (const [i, line] of chapter.entries()) assert.ok(line.startsWith('<x-'), `chapter ${k} line ${i + 1}`);
    }
  });

  it('keeps the fixed chapters character for character', () => {
    for (const [k, n, markup] of FIXED_LINES) assert.equal(lines[k][n - 1], markup, `chapter ${k} line ${n}`);
  });

  it('parses every line into notation tags, the few undefined ones, and plain HTML', async () => {
    const found = await app.eval((chapters) => {
      const template = document.createElement('template');
      const tags = new Map();
      const firstElements = [];
      chapters.forEach((chapter, k) =>
        chapter.forEach((line, i) => {
          template.innerHTML = line;
          firstElements.push([k, i + 1, template.content.firstElementChild?.localName ?? null]);
          for (const element of template.content.querySelectorAll('*')) {
            const where = tags.get(element.localName) ?? `chapter ${k} line ${i + 1}`;
            tags.set(element.localName, where);
          }
        }),
      );
      return {
        firstElements,
        tags: [...tags].map(([tag, where]) => ({ tag, where, defined: customElements.get(tag) !== undefined })),
      };
    }, lines);

    for (const [k, n, first] of found.firstElements) {
      assert.equal(first, k === 0 ? null : 'x-', `chapter ${k} line ${n} begins with its marker`);
    }
    for (const { tag, where, defined } of found.tags) {
      if (NOTATION_TAGS.includes(tag)) assert.ok(defined, `<${tag}> (${where}) is a defined notation element`);
      else if (UNDEFINED_TAGS.includes(tag)) assert.ok(!defined, `<${tag}> (${where}) has no element`);
      else assert.ok(PLAIN_HTML.includes(tag), `<${tag}> (${where}) is a known tag`);
    }
  });

  it('writes its own chapters as well-formed markup that the parser keeps as written', async () => {
    const written = WRITTEN_CHAPTERS.flatMap((k) => lines[k].map((line, i) => ({ k, n: i + 1, line })));
    const parsed = await app.eval((lines) => {
      const template = document.createElement('template');
      return lines.map((line) => {
        template.innerHTML = line;
        return template.content.querySelectorAll('*').length;
      });
    }, written.map((w) => w.line));
    for (const [j, { k, n, line }] of written.entries()) {
      const { fault, opened } = scanTags(line);
      assert.equal(fault, null, `chapter ${k} line ${n}: ${line}`);
      assert.equal(parsed[j], opened, `chapter ${k} line ${n}: the parser repaired it`);
    }
  });

  it('dims exactly one line, in chapter 12', () => {
    const dimmed = lines.flatMap((chapter, k) =>
      chapter.flatMap((line, i) => (/^<x-[^>]*><\/x->--/.test(line) ? [`${k}:${i + 1}`] : [])),
    );
    assert.equal(dimmed.length, 1);
    assert.match(dimmed[0], /^12:/);
  });

  it('gives every title its text, its aside and its note marker last', async () => {
    assert.equal(titles[0], '');
    const parsed = await app.eval((titles) => {
      const template = document.createElement('template');
      return titles.map((title) => {
        template.innerHTML = title;
        const root = template.content;
        const sup = root.querySelectorAll('sup');
        const span = root.querySelector('span');
        return {
          text: root.textContent,
          sups: sup.length,
          lastIsMarker: root.lastElementChild?.localName === 'sup' && root.lastChild === root.lastElementChild,
          id: sup[0]?.id ?? null,
          colour: sup[0]?.style.color ?? null,
          marker: sup[0]?.textContent ?? null,
          span: span && { colour: span.style.color, size: span.style.fontSize, italic: !!span.querySelector('i') },
        };
      });
    }, titles);

    const grey = 'rgb(112, 112, 112)';
    const colour = { '#a48877': 'rgb(164, 136, 119)', '#ccbb88': 'rgb(204, 187, 136)' };
    for (let k = 1; k < 47; k += 1) {
      const [text, aside, id, markerColour] = /** @type {(string | null)[]} */ (TITLES[k]);
      const got = parsed[k];
      const expected = aside === null ? `${text} notes` : `${text}${aside} notes`;
      assert.equal(got.text, expected, `title ${k}`);
      assert.deepEqual(
        [got.sups, got.lastIsMarker, got.id, got.colour, got.marker],
        [1, true, id, colour[markerColour], 'notes'],
        `title ${k} marker`,
      );
      // The picker shows the title cut before its marker, which must then say nothing of notes.
      assert.ok(!titles[k].slice(0, titles[k].indexOf('<sup')).includes('notes'), `title ${k} cut`);
      let span;
      if (k <= 3 || k === 8) span = null;
      else if (k === 7) span = { colour: '', size: '0.7em', italic: false };
      else if (k <= 10) span = { colour: grey, size: '', italic: true };
      else span = { colour: grey, size: '', italic: false };
      assert.deepEqual(got.span, span, `title ${k} aside`);
    }
    assert.match(titles[8], /^new\s*<\/span>/, 'title 8 keeps its stray closing tag');
  });

  it('draws every table keyword of every line in all six languages, with at most one tail a line', async () => {
    const result = await app.eval((chapters) => {
      const setLanguage = (index) =>
        document.dispatchEvent(
          new CustomEvent('MI', { detail: { Category: 'LANGUAGEchangedCUSTOMELEMENTS!', Arg1: index, Arg2: '', Arg3: '' } }),
        );
      // Keywords that take their word from a table; g-s is left out, as its word is empty in four languages.
      const keywords =
        'k-o[l], k-f, k-a, k-ka, k-q, k-u, k-g, k-r, k-c, k-n, k-m[l], c-t, c-m, a-r, g-, g-b, p-:not([_]), p-r, p-e';
      const host = document.createElement('div');
      host.style.cssText = 'position:absolute; left:-20000px; top:0; width:1500px; visibility:hidden';
      document.body.append(host);
      const blank = [];
      const tails = [];
      const languages = [];
      try {
        for (let language = 0; language < 6; language += 1) {
          setLanguage(language);
          languages.push(window.quorPage.ElementLanguageIndex);
          chapters.forEach((chapter, k) =>
            chapter.forEach((line, i) => {
              host.innerHTML = line;
              for (const element of host.querySelectorAll(keywords)) {
                if (element.textContent.trim() === '') blank.push(`${language}: chapter ${k} line ${i + 1} <${element.localName}>`);
              }
              const count = host.querySelectorAll(':scope > t-[tail]').length;
              if (count > 1) tails.push(`${language}: chapter ${k} line ${i + 1} has ${count} tails`);
            }),
          );
        }
      } finally {
        setLanguage(0);
        host.remove();
      }
      return { blank, tails, languages };
    }, lines);
    assert.deepEqual(result.languages, [0, 1, 2, 3, 4, 5]);
    assert.deepEqual(result.blank, []);
    assert.deepEqual(result.tails, []);
  });
});
