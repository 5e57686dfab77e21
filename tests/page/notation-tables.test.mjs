// @ts-check
// Every keyword table in all six languages: each row is drawn through its
// element in each language and compared with the words below, transcribed here
// cell for cell (NONE: the row has no word for that language, so the element
// keeps its own content, "KEEP"). A German phrase with a slash draws its head in
// place and its tail at the end of the line; both are read back and rejoined.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { openApp } from './lib/app.mjs';
import { installProbe } from './fixtures/notation-probe.mjs';

const NONE = null;
const Languages = ['English', 'Spanish', 'French', 'German', 'Italian', 'Czech'];

const Tables = {
  OperatorWords: {
    markup: (r) => `<k-o L=${r}>KEEP</k-o>`,
    rows: [
      ['is', 'es', 'est', 'ist', 'è', 'je'],
      ['has', 'tiene', 'a', 'hat', 'ha', 'má'],
      ['does', 'sí', '', '', '', ''],
      ['are', 'son', 'sont', 'sind', 'sono', 'jsoud'],
      ['have', 'tienen', 'ont', 'haben', 'hanno', 'mají'],
      ['do', 'sí', '?do', 'haben doch', '?do', '?do'],
    ],
  },
  AuxiliaryWords: {
    markup: (r) => `<k-f v=1 L=${r}>KEEP</k-f>`,
    rows: [
      ['are', 'son', 'sont', 'sind', 'sono', 'jsoud'],
      ['have', 'tienen', 'ont', 'haben', 'hanno', 'mají'],
      ['can', 'pued', 'peuv', 'können', 'potr', 'mohou'],
      ['are', 'son', 'sont', 'sind', 'sono', 'jsoud'],
    ],
  },
  ConjunctionWords: {
    markup: (r) => `<k-f v=2 L=${r}>KEEP</k-f>`,
    rows: [
      ['as', '', '', '', '', ''],
      ['as', '', '', '', '', ''],
      ['when', '', '', '', '', ''],
      ['when having', '', '', '', '', ''],
      ['MIwhen/...ing', '', '', '', '', ''],
      ['with', 'con', 'avec', 'mit', 'con', 's'],
      ['w/o', 'sin', 'sans', 'ohne', 'senza', 'bez'],
    ],
  },
  AssertionWords: {
    markup: (r) => `<k-f v=3 L=${r}>KEEP</k-f>`,
    rows: [
      ['is', 'es', 'est', 'ist', 'è', 'je'],
      ['has', 'tiene', 'a', 'hat', 'ha', 'má'],
      ['does', 'sí', '', '', '', ''],
      ['are', 'son', 'sont', 'sind', 'sono', 'jsoud'],
      ['have', 'tienen', 'ont', 'haben', 'hanno', 'mají'],
      ['do', 'sí', '?do', 'haben doch', '?do', '?do'],
    ],
  },
  BeFormWords: {
    markup: (r) => `<k-a a=b L=${r}>KEEP</k-a>`,
    rows: [
      ['is', 'es', 'est', 'ist', 'è', 'je'],
      ['are', 'son', 'sont', 'sind', 'sono', 'jsoud'],
      ['to be', 'ser', 'être', 'sein', 'essere', 'byl'],
      ['being', 'ellas son', 'ils sont', 'sie/sind', 'se sono', 'jsou'],
      ['to be', 'para ser', 'pour être', 'um/zu sein', 'per essere', 'aby byl'],
    ],
  },
  HaveFormWords: {
    markup: (r) => `<k-a a=h L=${r}>KEEP</k-a>`,
    rows: [
      ['has', 'tiene', 'a de', 'hat', 'ha', 'má'],
      ['have', 'tienen', 'ont', 'haben', 'hanno', 'mají'],
      ['having', 'tienen', 'ils ont', 'sie/haben', 'hanno', 'mají'],
      ['to have', 'para tener', 'pour avoir', 'um/zu haben', 'per avere', 'aby měl'],
    ],
  },
  ModalFormWords: {
    markup: (r) => `<k-a a=m L=${r}>KEEP</k-a>`,
    rows: [
      ['must', 'debe', 'doit', 'muss', 'deve', 'musí'],
      ['must', 'deben', 'doivent', 'müssen/sein', 'devono', 'musí'],
      ['could', 'podría', 'pourrai', 'könnte/sein', 'potrebbe', 'mohlo'],
      ['could', 'podrían', 'purraient', 'könnten/sein', 'potrebbero', 'mohli'],
    ],
  },
  PluralCopulaWords: {
    markup: (r) => `<k-ka L=${r}>KEEP</k-ka>`,
    rows: [
      ['are', 'son', 'sont', 'sind', 'sono', 'jsoud'],
    ],
  },
  InfinitiveWords: {
    markup: (r) => `<k-q L=${r}>KEEP</k-q>`,
    rows: [
      ['to be', 'para ser', 'pour être', 'um/zu sein', 'per essere', 'aby byl'],
      ['to be', 'para ser', 'pour être', 'um/zu sein', 'per essere', 'aby byl'],
      ['to have', 'para tener', 'pour avoir', 'um/zu haben', 'per avere', 'aby měl'],
      ['to', 'para', 'pour', 'um zu', 'per', 'aby'],
    ],
  },
  MustPhraseWords: {
    markup: (r) => `<k-u v=e L=${r}>KEEP</k-u>`,
    rows: [
      ['must be', 'deben ser', 'doivent être', 'müssen/sein', 'devono essere', 'musí být'],
      ['must have', 'deben tener', 'doivent avoir', 'müssen/haben', 'devono avere', 'musí mít'],
      ['must', 'deben', 'doivent', 'müssen', 'devono', 'musí'],
    ],
  },
  CouldPhraseWords: {
    markup: (r) => `<k-u v=a L=${r}>KEEP</k-u>`,
    rows: [
      ['could be', 'podrían ser', 'purraient être', 'könnten/sein', 'potrebbero essere', 'mohou být'],
      ['could have', 'podrían tener', 'pourraient avoir', 'könnten/haben', 'potrebbero avere', 'mohli mít'],
      ['could ', 'podrían', 'pourraient', 'könnten', 'potrebbero', 'mohli'],
    ],
  },
  GenericVerbWords: {
    markup: (r) => `<k-g L=${r}>KEEP</k-g>`,
    rows: [
      ['are', 'son', 'sont', 'sind', 'sono', 'jsou'],
      ['may be', 'pued ser', 'peuv être', 'können/sein', 'potr essere', 'mohou být'],
      ['refs to', 'ref a', 'réf à', 'ref auf', 'rif allo', 'odk na '],
      ['must', 'spanish', 'doit', 'musste/sein', 'italian', 'czech'],
    ],
  },
  ReferenceWords: {
    markup: (r) => `<k-r L=${r}>KEEP</k-r>`,
    rows: [
      ['refs to', 'ref a', 'réf à', 'ref auf', 'rif allo', 'odk na'],
    ],
  },
  CollectionKindWords: {
    markup: (r) => `<k-c L=${r}>KEEP</k-c>`,
    rows: [
      ['array', 'n/y', 'n/y', 'n/y', 'n/y', 'n/y'],
      ['tuple', 'n/y', 'n/y', 'n/y', 'n/y', 'n/y'],
    ],
  },
  NumberWords: {
    markup: (r) => `<k-n L=${r - 3}>KEEP</k-n>`,
    rows: [
      ['one', 'uno', 'un', 'ein', 'uno', 'jedna'],
      ['more', 'más', 'de plus de', 'mehr', 'di più', 'více'],
      ['many', 'muchass', 'de plusiers', 'viele', 'di molti', 'mnoho'],
      ['one', 'uno', 'un', 'ein', 'uno', 'jedna'],
      ['two', 'dos', 'deux', 'zwei', 'due', 'dva'],
      ['three', 'tres', 'trois', 'drei', 'tre', 'tři'],
      ['four', 'cuatro', 'quatre', 'vier', 'quattro', 'čtyři'],
      ['five', 'cinco', 'cinque', 'fünf', 'cinque', 'pĕt'],
      ['six', 'seis', 'six', 'sechs', 'sei', 'šest'],
      ['seven', 'siete', 'sept', 'sieben', 'sette', 'sedm'],
      ['eight', 'ocho', 'huit', 'acht', 'otto', 'osm'],
      ['nine', 'nueve', 'neuf', 'neun', 'nove', 'devĕt'],
      ['ten', 'diez', 'dix', 'zehn', 'dieci', 'deset'],
      ['eleven', 'once', 'onze', 'elf', 'undici', 'jedenáct'],
      ['twelve', 'doce', 'douze', 'zwölf', 'dodici', 'dvanáct'],
      ['hundred', 'ciento', 'cent', 'hundert', 'cento', 'sto'],
    ],
  },
  ModifierWords: {
    // k-m first draws the text of _, which a failed lookup leaves
    markup: (r) => `<k-m _=KEEP L=${r}></k-m>`,
    rows: [
      ['named', 'nombrado', 'nommé', 'benannte', 'nominato', 'pojmenované'],
      ['ordered', 'ordenado', 'ordonné', 'geordnete', 'ordinato', 'objednané'],
    ],
  },
  ConceptKindWords: {
    markup: (r) => `<c-t i=${r}>KEEP</c-t>`,
    rows: [
      ['textual', 'textual', 'textuel', 'textuel', 'testuale', 'textový'],
      ['textuals', 'textuales', 'textuelles', 'textuelle', 'testuali', 'textů'],
      ['nomen', 'nomen', 'nomen', 'nomen', 'nomen', 'nomen'],
      ['nomina', 'nomina', 'nomina', 'nomina', 'nomina', 'nomina'],
      ['lexical', 'léxica', 'lexicale', 'lexical', 'lessicale', 'lexikální'],
      ['lexical', 'léxica', 'lexicale', 'lexical', 'lessical1', 'lexikální'],
      ['recital', 'recital', 'récital', 'rezital', 'recitale', 'recitál'],
      ['recitals', 'recitales', 'récitals', 'rezitale', 'recitali', 'recitál'],
    ],
  },
  ChemicalClassWords: {
    markup: (r) => `<c-m d=C #=${r}>KEEP</c-m>`,
    rows: [
      ['acid', 'ref a', 'réf à', 'saure', 'rif allo', 'odk na '],
      ['base', 'ref a', 'réf à', 'saure', 'rif allo', 'odk na '],
    ],
  },
  CommandWords: {
    markup: (r) => `<a-r L=${r}>KEEP</a-r>`,
    rows: [
      ['?', '?', '?', '?', '?', '?'],
      ['txt', 'txt', 'txt', 'txt', 'txt', 'txt'],
      ['put', 'put', 'put', 'put', 'put', 'put'],
    ],
  },
  ParticleWords: {
    markup: (r) => `<g- i=${r}>KEEP</g->`,
    rows: [
      ['they', '', '', '', '', ''],
      ['their', '', '', '', '', ''],
      ['s', '', '', 's', '', ''],
      ['may be', 'pued ser', 'peuv être', 'können/sein', 'potr essere', 'mohou být'],
      ['refs to', 'ref a', 'réf à', 'ref auf', 'rif allo', 'odk na '],
      ['meta', '', '', '', '', ''],
      ['qua', '', '', '', '', ''],
      ['herein', '', '', '', '', ''],
      ['being', 'ref a', 'réf à', 'sei', 'rif allo', 'odk na'],
    ],
  },
  CopulaWords: {
    markup: (r) => `<p- v=${r}>KEEP</p->`,
    rows: [
      ['is', 'es', 'est', 'ist', 'è', 'je'],
      ['are', 'son', 'sont', 'sind', 'sono', 'jsoud'],
      ['copies', 'son', 'sont', 'sind', 'sono', 'jsoud'],
    ],
  },
  ReturnWords: {
    markup: (r) => `<p-r L=${r}>KEEP</p-r>`,
    rows: [
      ['return', 'devuelve', 'retourne', 'liefert', 'ritórna', 'vrátit'],
      ['rets', 'dev', 'ret', 'liefert', 'rit', 'vrát'],
    ],
  },
  ScopeWords: {
    markup: (r) => `<p-e L=${r}>KEEP</p-e>`,
    rows: [
      ['local', 'local', 'lokal', 'locale', 'local', 'local'],
      ['then keep', NONE, NONE, NONE, NONE, NONE],
      ['once ad lib', NONE, NONE, NONE, NONE, NONE],
    ],
  },
};

/** What the element of `table` draws for rows 0 to one past the end, in `language`. */
function drawnRows(table, language) {
  return app.eval(
    (markups, language) =>
      markups.map((markup) => {
        const div = window.__notation.draw(`<x-></x->${markup}`, language);
        const element = div.children[1];
        const tail = div.lastElementChild.hasAttribute('tail') ? div.lastElementChild.textContent : null;
        return tail === null ? element.textContent : `${element.textContent}/${tail}`;
      }),
    Array.from({ length: table.rows.length + 2 }, (_, r) => table.markup(r)),
    language,
  );
}

let app;

describe('keyword tables', () => {
  before(async () => {
    app = await openApp();
    await installProbe(app);
  });
  after(async () => {
    await app?.eval(() => window.__notation.setLanguage(0));
    await app?.close();
  });

  for (const [name, table] of Object.entries(Tables)) {
    it(`${name} draws its words in all six languages, and nothing for row 0 or past the end`, async () => {
      for (const [language, label] of Languages.entries()) {
        const expected = ['KEEP', ...table.rows.map((row) => row[language] ?? 'KEEP'), 'KEEP'];
        assert.deepEqual(await drawnRows(table, language), expected, `${name} in ${label}`);
      }
    });
  }
});
