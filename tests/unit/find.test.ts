// The find box's search: folding (accents, case, blanks), reading line markup
// into keywords and text without drawing it, the keyword and text matches over
// the whole corpus, the lines as drawn in a language with their marks, the
// opened file as a searchable document, and odd or open-ended queries.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { ChapterLines } from '../../page/chapters/corpus/lines';
import { fold, foldQuery, foldWithOrigin } from '../../page/panels/find/fold';
import { buildFindIndex, drawLine, findInIndex, type FindIndex } from '../../page/panels/find/search-index';
import { titleText } from '../../page/panels/find/markup';
import { findLines, setSearchableFile } from '../../page/panels/find/documents';
import { generator } from '../page/lib/seeded-random.mjs';

const corpus: FindIndex = buildFindIndex(ChapterLines.map((lines, chapter) => ({ chapter, title: '', lines })));
const refs = (query: string, kind?: 'keyword' | 'text'): string[] =>
  findInIndex(corpus, query)
    .filter((found) => kind === undefined || found.kind === kind)
    .map((found) => `${found.chapter}:${found.line}`);

/** One line of markup as drawn in `language`, with what `query` marks. */
function drawn(markup: string, language: number, query = ''): { text: string; marked: string[] } {
  const index = buildFindIndex([{ chapter: 0, title: '', lines: [markup] }]);
  const line = drawLine(index, index.lines[0]!, language, query);
  return { text: line.text, marked: line.marks.map(([start, end]) => line.text.slice(start, end)) };
}

describe('folding', () => {
  const cases: ReadonlyArray<[string, string, string]> = [
    ['accents and case go', 'Égalité MÜSSEN Musí', 'egalite mussen musi'],
    ['decomposed accents as well', 'e\u0301galite\u0301', 'egalite'],
    ['blanks of every kind are one blank', 'a \t\u00a0\u200b b', 'a b'],
    ['a capital that lowers to a letter and a mark', 'İSTANBUL', 'istanbul'],
    ['signs stay', '<&>.*[]', '<&>.*[]'],
  ];
  for (const [name, source, folded] of cases) it(name, () => assert.equal(fold(source), folded));

  it('keeps where every folded character came from', () => {
    const source = 'Ça\u0301 é';
    const { text, origin } = foldWithOrigin(source);
    assert.equal(text, 'ca e');
    // The combining acute (index 2) adds nothing; "é" (index 4) folds to "e".
    assert.deepEqual(origin, [0, 1, 3, 4, source.length]);
  });

  it('a query loses its blanks at both ends', () => assert.equal(foldQuery('  Égal  Ité \t'), 'egal ite'));
});

describe('lines read from markup, as drawn', () => {
  // [what, markup, language, drawn text]
  const cases: ReadonlyArray<[string, string, number, string]> = [
    ['a table keyword in English', '<x-></x-><t-><e-n>x</e-n></t->&#8203;<t-><k-o L=1></k-o></t->', 0, 'x is'],
    ['the same keyword in Italian', '<x-></x-><t-><e-n>x</e-n></t->&#8203;<t-><k-o L=1></k-o></t->', 4, 'x è'],
    ['a German phrase sends its second half to the end', '<x-></x-><t-><c-e>planets</c-e></t-><t-><k-u v=e L=1></k-u></t-><t-><l-p>round</l-p></t->', 3, 'planets müssen round sein'],
    ['a failed lookup keeps the content', '<x-></x-><k-o L=99>kept</k-o>', 0, 'kept'],
    ['a row without a cell for the language keeps the content', '<x-></x-><p-e L=2>own</p-e>', 3, 'own'],
    ['that row in English', '<x-></x-><p-e L=2>own</p-e>', 0, 'then keep'],
    ['signs drawn from attributes', '<x-></x-><e-n>a</e-n><k-o _=cpy></k-o><e-n>b</e-n><k-o _=lt></k-o><k-t _=t></k-t><l-t>P</l-t>', 0, "a c= b < ' P"],
    ['unquoted attributes that begin with "="', '<x-></x-><j- _== d=M></j-><o- ==d r=d></o->', 0, '= d'],
    ['entities', '<x-></x-><z-c>a &lt; b &amp; c&nbsp;d &amp</z-c>', 0, 'a < b & c d &amp'],
    ['a run-on closing tag and a stray one', '<x-></x-><t-><e-n>System</e-n</t-></div><t->on</t->', 0, 'System on'],
    ['a k-u of another variant draws nothing', '<x-></x-><e-n>a</e-n><k-u v=z L=1>gone</k-u><e-n>b</e-n>', 0, 'a b'],
    ['a chemical formula', '<x-></x-><l-m d=C #=1></l-m>', 0, 'H2SO4'],
    ['an empty line', '', 0, ''],
    ['text that is not markup; "</" and a blank opens a bogus comment, as in HTML', 'a < b <3 </ c> d', 0, 'a < b <3 d'],
  ];
  for (const [name, markup, language, text] of cases) it(name, () => assert.equal(drawn(markup, language).text, text));

  it('markup from outside, however deep or broken, reads without overflowing the stack', () => {
    const deep = '<e-n>'.repeat(100000) + 'core' + '</e-n>'.repeat(100000);
    assert.equal(drawn(deep, 0).text, 'core');
    const stray = '<x-></x-><e-n>a</e-n>' + '</k-o>'.repeat(100000) + '<z-c>tail</z-c>';
    assert.equal(drawn(stray, 0).text, 'a tail');
    const keywords = '<k-g L=1>'.repeat(50000) + 'x';
    assert.equal(drawn(keywords, 2).text, 'sont');
    const index = buildFindIndex([{ chapter: null, title: 'big', lines: [deep, stray, keywords] }]);
    assert.deepEqual(findInIndex(index, 'CORE'), [{ chapter: null, line: 1, kind: 'text' }]);
  });

  it('a title as plain text, cut before its note marker', () => {
    assert.equal(titleText('texts w/ French <span style="color:#707070"><i>( range )</i></span> <sup id="N4">notes</sup>'), 'texts w/ French ( range )');
  });
});

describe('keywords in any language', () => {
  // A keyword row, its word in each of the six languages, and the lines of the corpus it stands in.
  const rows: ReadonlyArray<[string, readonly string[], readonly string[]]> = [
    ['k-o L=1', ['is', 'es', 'est', 'ist', 'è', 'je'], ['1:1', '4:2', '4:3', '4:4', '4:5', '4:8', '4:12', '4:13', '4:14', '4:15', '4:18', '4:19', '6:6', '7:15', '8:1', '9:6', '10:2', '10:9', '10:16', '10:23', '10:30', '11:15', '12:22', '12:23', '12:24', '12:27', '12:33', '44:1']],
    ['k-u v=e L=1', ['must be', 'deben ser', 'doivent être', 'müssen sein', 'devono essere', 'musí být'], ['6:1', '9:2', '9:17', '9:26', '12:2', '12:4', '12:18', '12:43']],
    ['k-u v=a L=2', ['could have', 'podrían tener', 'pourraient avoir', 'könnten haben', 'potrebbero avere', 'mohli mít'], ['6:4', '9:10', '9:12', '9:19', '12:10', '12:12', '12:13', '12:17', '12:42']],
    ['k-q L=1', ['to be', 'para ser', 'pour être', 'um zu sein', 'per essere', 'aby byl'], ['9:22']],
    ['k-n L=3', ['three', 'tres', 'trois', 'drei', 'tre', 'tři'], ['8:2']],
    ['k-m L=1', ['named', 'nombrado', 'nommé', 'benannte', 'nominato', 'pojmenované'], ['10:13']],
    ['c-t i=5', ['lexical', 'léxica', 'lexicale', 'lexical', 'lessicale', 'lexikální'], ['10:16']],
    ['k-f v=2 L=7', ['w/o', 'sin', 'sans', 'ohne', 'senza', 'bez'], ['11:23', '12:45']],
  ];
  for (const [row, words, lines] of rows) {
    it(`${row}: its word in each language finds the same lines`, () => {
      for (const word of words) assert.deepEqual(refs(word, 'keyword'), lines, word);
    });
  }

  it('a word that several keywords show finds the lines of all of them', () => {
    // "must" and "musí" are also the English and Czech of k-a a=m L=1 (line 12:6), whose Spanish is
    // "debe" and German "muss"; "deben" and "müssen" show only in the must phrases.
    const phrases = ['6:1', '6:3', '9:2', '9:3', '9:4', '9:5', '9:17', '9:26', '12:2', '12:3', '12:4', '12:5', '12:16', '12:18', '12:43'];
    const withModal = [...phrases.slice(0, 12), '12:6', ...phrases.slice(12)];
    assert.deepEqual(refs('deben', 'keyword'), phrases);
    assert.deepEqual(refs('müssen', 'keyword'), phrases);
    assert.deepEqual(refs('musí', 'keyword'), withModal);
    assert.deepEqual(refs('must', 'keyword'), withModal);
    assert.deepEqual(refs('debe'), ['12:6']);
    assert.deepEqual(refs('muss'), ['12:6']);
  });

  it('matches whole words only, and a line found through a keyword is of kind "keyword"', () => {
    assert.deepEqual(refs('mus', 'keyword'), []);
    assert.deepEqual(refs('deb', 'keyword'), []);
    assert.deepEqual(findInIndex(corpus, 'deben ser')[0], { chapter: 6, line: 1, kind: 'keyword' });
  });

  it('draws a found line in the language asked for, the keyword marked whole', () => {
    const line = corpus.lines.find((l) => l.chapter === 12 && l.line === 2)!;
    const english = drawLine(corpus, line, 0, 'müssen');
    assert.equal(english.text, 'planets must be round no planet without it');
    assert.deepEqual(english.marks, [[8, 15]]);
    const german = drawLine(corpus, line, 3, 'deben');
    assert.deepEqual(german.marks.map(([s, e]) => german.text.slice(s, e)), ['müssen', 'sein']);
  });
});

describe('text of names, literals and comments', () => {
  const cases: ReadonlyArray<[string, readonly string[], readonly string[]]> = [
    ['accents and case', ['egalite', 'ÉGALITÉ', 'Égalité', 'égalite'], ['4:2', '4:22']],
    ['a name', ['paris', 'PARIS'], ['1:4']],
    ['blanks inside a name', ['a = 0', 'a  =  0'], ['44:6', '44:9']],
    ['a sign', ['<'], ['11:10']],
    ['regular-expression characters are plain text', ['.*', '$^', '|'], []],
    ['parentheses', ['('], ['4:21', '11:1', '11:7']],
    ['a backslash', ['\\'], ['11:8', '11:9', '11:22']],
    ['nothing there', ['&', 'zzqx', '"'], []],
  ];
  for (const [name, queries, lines] of cases) {
    it(name, () => {
      for (const query of queries) assert.deepEqual(refs(query, 'text'), lines, query);
    });
  }

  it('marks every occurrence in the drawn line, in its accents and case', () => {
    assert.deepEqual(drawn('<x-></x-><z-c>Égalité et egalité</z-c>', 0, 'EGALITE').marked, ['Égalité', 'egalité']);
    assert.deepEqual(drawn('<x-></x-><z-c>a.b a*b</z-c>', 0, '*').marked, ['*']);
  });

  it('a blank or empty query finds nothing', () => {
    for (const query of ['', ' ', '\t\u00a0\u200b']) assert.deepEqual(findInIndex(corpus, query), []);
  });

  it('a very long query finds nothing and takes no special path', () => {
    assert.deepEqual(findInIndex(corpus, 'a'.repeat(10000)), []);
    assert.deepEqual(findInIndex(corpus, 'must '.repeat(2000)), []);
  });
});

describe('odd and open-ended queries', () => {
  const ALPHABET = ['a', 'e', 'é', 'M', 'ü', ' ', '\u00a0', '\u200b', '<', '>', '&', ';', '#', '.', '*', '+', '?', '(', ')', '[', ']', '\\', '$', '^', '|', '/', '\u0301', '\ud83d\ude00', '\ud800'];
  const chapterLengths = ChapterLines.map((lines) => lines.length);

  it('never throws, and every result is a line that exists, once, in order, with a mark where it shows', () => {
    const { next } = generator(20261216);
    for (let round = 0; round < 400; round += 1) {
      const length = Math.floor(next() * 8) + 1;
      let query = '';
      for (let k = 0; k < length; k += 1) query += ALPHABET[Math.floor(next() * ALPHABET.length)];
      const found = findInIndex(corpus, query);
      const seen = new Set<string>();
      let previous = -1;
      for (const result of found) {
        const chapter = result.chapter as number;
        assert.ok(Number.isInteger(chapter) && chapter >= 0 && chapter < chapterLengths.length, JSON.stringify(query));
        assert.ok(Number.isInteger(result.line) && result.line >= 1 && result.line <= (chapterLengths[chapter] as number));
        const key = `${chapter}:${result.line}`;
        assert.ok(!seen.has(key));
        seen.add(key);
        const order = chapter * 1000 + result.line;
        assert.ok(order > previous);
        previous = order;
        const line = corpus.lines.find((l) => l.chapter === chapter && l.line === result.line)!;
        const marks = drawLine(corpus, line, Math.floor(next() * 6), query).marks;
        if (result.kind === 'text') assert.ok(marks.length > 0, `a text match shows a mark: ${JSON.stringify(query)} in ${key}`);
      }
    }
  });

  it('any stretch of a name, literal or comment finds its line', () => {
    const { next } = generator(47);
    for (let round = 0; round < 400; round += 1) {
      const line = corpus.lines[Math.floor(next() * corpus.lines.length)]!;
      // The text between two keywords, as the markup holds it (entities read, blanks of any kind).
      const runs = [''];
      for (const piece of line.pieces) {
        if (piece.kind === 'keyword') runs.push('');
        else runs[runs.length - 1] += piece.kind === 'text' ? piece.text : ' ';
      }
      const run = runs[Math.floor(next() * runs.length)] as string;
      const start = Math.floor(next() * run.length);
      const query = run.slice(start, start + 1 + Math.floor(next() * 12));
      if (foldQuery(query) === '') continue; // blanks alone are no query
      const found = findInIndex(corpus, query).some((f) => f.chapter === line.chapter && f.line === line.line);
      assert.ok(found, `${JSON.stringify(query)} finds ${line.chapter}:${line.line}`);
    }
  });
});

describe('the opened file', () => {
  it('is searched first, its lines without a chapter; setting none removes it', () => {
    setSearchableFile({ title: 'orbits.quor', lines: ['<x-></x-><e-n>Ceres</e-n>', '<x-></x-><t-><k-u v=e L=3></k-u></t->'] });
    assert.deepEqual(findLines('ceres'), [{ chapter: null, line: 1, kind: 'text' }]);
    assert.deepEqual(findLines('müssen').slice(0, 2), [
      { chapter: null, line: 2, kind: 'keyword' },
      { chapter: 6, line: 1, kind: 'keyword' },
    ]);
    setSearchableFile(null);
    assert.deepEqual(findLines('ceres'), []);
  });

  it('is copied when handed over, and odd lines count as empty', () => {
    const lines = ['<x-></x-><e-n>Vesta</e-n>', 7 as unknown as string];
    setSearchableFile({ title: 't', lines });
    lines[0] = '<x-></x-><e-n>Pallas</e-n>';
    assert.deepEqual(findLines('vesta'), [{ chapter: null, line: 1, kind: 'text' }]);
    assert.deepEqual(findLines('pallas'), []);
    setSearchableFile(null);
  });
});
