// The 47 chapter titles, as markup: the title text, an aside span and the note
// marker. The title line shows a title whole; the chapter picker cuts it before
// "<sup", so a marker must stay the last piece of its title.

const GREY = 'color:#707070';
const WARM = 'color:#a48877';
const SAND = 'color:#ccbb88';

/** The note marker: its id is what the note pop-up shows. */
function marker(id: string, colour: string): string {
  return ` <sup id="${id}" style="${colour}">notes</sup>`;
}

/** A grey aside around italic text. */
function aside(text: string): string {
  return `<span style="${GREY}"><i>${text}</i></span>`;
}

/** The empty grey aside of the later chapters. */
const EMPTY_ASIDE = `<span style="${GREY}"></span>`;

/** Every title from chapter 12 on: text, a blank, the empty aside, marker "N10". */
function later(text: string): string {
  return `${text} ${EMPTY_ASIDE}${marker('N10', WARM)}`;
}

const QUIDDITIES_ASIDE = aside('( quiddities : essentials / accidentals ... inalienable/alienable))');

export const ChapterTitles: readonly string[] = [
  /* 0 */ '',
  /* 1 */ `a few simple stuff${marker('N1', WARM)}`,
  /* 2 */ `essences and intensional concepts${marker('N2', WARM)}`,
  /* 3 */ `extensionals and predicatives${marker('N3', WARM)}`,
  /* 4 */ `texts w/ French expressions ${aside('( sporadics / range / stride / pattern (RP:regex) )')}${marker('N4', SAND)}`,
  /* 5 */ `arrays w/ French expressions ${aside('(sporadics / range / stride / pattern (RP:regex))')}${marker('N5', WARM)}`,
  /* 6 */ `quiddities ${QUIDDITIES_ASIDE}${marker('N6', WARM)}`,
  /* 7 */ 'an introductory mix : <span style="font-size:0.7em">' +
    'extensionals, entities, predicates, attributes, attributive indices, dimensions, arrays</span>' +
    marker('N6', SAND),
  // The stray closing tag is part of the stored title; the HTML parser drops it.
  /* 8 */ `new </span>${marker('N6', SAND)}`,
  /* 9 */ `quiddities ${QUIDDITIES_ASIDE}${marker('N6', WARM)}`,
  /* 10 */ `the textual concept${aside(', and its subcategories')}${marker('N10', WARM)}`,
  /* 11 */ `styling of textual data and txting arguments${EMPTY_ASIDE}${marker('N10', WARM)}`,
  /* 12 */ later('quiddity ( essentials/accidentals ) and substantiation/saturation'),
  /* 13 */ later('conditionals'),
  /* 14 */ later('options, bullets'),
  /* 15 */ later('cycles'),
  /* 16 */ later('arrays, dimensionality'),
  /* 17 */ later('patterns'),
  /* 18 */ later('textual array, oco'),
  /* 19 */ later('textual array, French'),
  /* 20 */ later('numeral array, French'),
  /* 21 */ later('objectual arrays, French'),
  /* 22 */ later('bundles'),
  /* 23 */ later('pairs'),
  /* 24 */ later('tuples'),
  /* 25 */ later('records'),
  /* 26 */ later('actions\t\tactive  passive   dx   px\treactions'),
  /* 27 */ later('chaining, cascading and binging'),
  /* 28 */ later('lambda'),
  /* 29 */ later('closure'),
  /* 30 */ later('async'),
  /* 31 */ later('iffy'),
  /* 32 */ later('nonexistentials'),
  /* 33 */ later('semanticals'),
  /* 34 */ later('exported \timported'),
  /* 35 */ later('abstraction\tinheritance\tquiddity, reconceptualization\tor nots'),
  /* 36 */ later('quiddities'),
  /* 37 */ later('generics'),
  /* 38 */ later('dx'),
  /* 39 */ later('px'),
  /* 40 */ later('russells'),
  /* 41 */ later('tokenals'),
  /* 42 */ later('monypes'),
  /* 43 */ later('X3D put, SWG, draw'),
  /* 44 */ later('mathematics'),
  /* 45 */ later('chemistry'),
  /* 46 */ later('biology'),
];
