// The lines file and a line's source form: reading, refusing, reducing hostile
// markup to the notation's vocabulary, and writing back the same text.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { ChapterLines } from '../../page/chapters/corpus/lines';
import { buildVocabulary, markupText, sanitizeLine, StyledTextProperties, type LineVocabulary } from '../../page/notation/line-source';
import { ColourIcons, TextItemStyles } from '../../page/editor/palette-items';
import { readLinesFile, writeLinesFile, MaxLinesFileBytes, MaxLinesFileLines } from '../../page/notation/lines-file';
import { generator } from '../page/lib/seeded-random.mjs';

/** The page takes the notation's tags from its element registry; here every hyphenated tag the examples use stands in for it. */
const NotationTagNames = [...new Set(ChapterLines.flat().flatMap((line) => [...line.matchAll(/<([a-z0-9]*-[a-z0-9-]*)/gi)].map((m) => (m[1] as string).toLowerCase())))];
const words: LineVocabulary = buildVocabulary(NotationTagNames, ChapterLines.flat());

/** What opening a file and saving it at once writes: every line reduced to the vocabulary. */
function openAndSave(text: string): string | null {
  const reading = readLinesFile(text);
  if (!reading.ok) return null;
  return writeLinesFile(reading.title, reading.lines.map((line) => sanitizeLine(line, words).markup));
}

describe('readLinesFile refuses what is not a lines file', () => {
  const big = 'quor-lines 1\ntitle: t\n' + 'x'.repeat(MaxLinesFileBytes);
  const cases: ReadonlyArray<[string, string, string]> = [
    ['empty', '', 'no-header'],
    ['no header', 'title: t\n<x-></x->\n', 'no-header'],
    ['another program', '#!/bin/sh\necho\n', 'no-header'],
    ['header with a blank after it', 'quor-lines 1 \ntitle: t\n', 'no-header'],
    ['version 0', 'quor-lines 0\ntitle: t\n', 'no-header'],
    ['a later version', 'quor-lines 2\ntitle: t\n<x-></x->\n', 'later-version'],
    ['a much later version', 'quor-lines 999\ntitle: t\n', 'later-version'],
    ['no title line', 'quor-lines 1\n', 'no-title'],
    ['title line without its prefix', 'quor-lines 1\ntitle:t\n', 'no-title'],
    ['larger than 1 MiB', big, 'too-large'],
    ['more than 10,000 lines', 'quor-lines 1\ntitle: t\n' + '\n'.repeat(MaxLinesFileLines + 1), 'too-many-lines'],
    ['a lone surrogate', 'quor-lines 1\ntitle: \ud800\n', 'not-utf8'],
  ];
  for (const [name, text, refusal] of cases) {
    it(name, () => {
      const reading = readLinesFile(text);
      assert.equal(reading.ok, false);
      if (!reading.ok) assert.equal(reading.refusal, refusal);
    });
  }
  it('accepts exactly 10,000 lines and a multi-byte character at the size limit', () => {
    assert.equal(readLinesFile('quor-lines 1\ntitle: t\n' + '\n'.repeat(MaxLinesFileLines)).ok, true);
    const head = 'quor-lines 1\ntitle: ';
    const fits = head + 'é'.repeat((MaxLinesFileBytes - head.length) / 2);
    assert.equal(readLinesFile(fits).ok, true);
    assert.equal(readLinesFile(fits + 'a').ok, false);
  });
});

describe('readLinesFile reads lines', () => {
  const cases: ReadonlyArray<[string, string, string, string[]]> = [
    ['LF', 'quor-lines 1\ntitle: T\n<x-></x->\n\nb\n', 'T', ['<x-></x->', '', 'b']],
    ['CRLF', 'quor-lines 1\r\ntitle: T\r\na\r\n\r\n', 'T', ['a', '']],
    ['no LF after the last line', 'quor-lines 1\ntitle: T\na', 'T', ['a']],
    ['no lines', 'quor-lines 1\ntitle: \n', '', []],
    ['a byte order mark', '\ufeffquor-lines 1\ntitle: T\n', 'T', []],
    ['a title with markup stays text', 'quor-lines 1\ntitle: <b>x</b>\n', '<b>x</b>', []],
  ];
  for (const [name, text, title, lines] of cases) {
    it(name, () => assert.deepEqual(readLinesFile(text), { ok: true, title, lines }));
  }
  it('writes what it reads', () => {
    const text = writeLinesFile('A title', ['<x-></x->', '', '<x-></x-><t-></t->']);
    assert.equal(text, 'quor-lines 1\ntitle: A title\n<x-></x->\n\n<x-></x-><t-></t->\n');
    assert.deepEqual(readLinesFile(text), { ok: true, title: 'A title', lines: ['<x-></x->', '', '<x-></x-><t-></t->'] });
  });
  it('keeps a written title or line on one line', () => {
    assert.equal(writeLinesFile('a\nb', ['c\r\nd']), 'quor-lines 1\ntitle: a b\nc d\n');
  });
});

describe('sanitizeLine keeps the notation', () => {
  const cases: ReadonlyArray<[string, string]> = [
    ['<x-></x-><t->', '<x-></x-><t-></t->'],
    ['<x-></x-><t-><k-g L=1></k-g></t->', '<x-></x-><t-><k-g l="1"></k-g></t->'],
    ['<t-><p- _==></p-></t->', '<t-><p- _="="></p-></t->'],
    ['<t-><o- ==d r=d></o-></t->', '<t-><o- =="d" r="d"></o-></t->'],
    ['<c-m d=C #=1>acid</c-m>', '<c-m d="C" #="1">acid</c-m>'],
    ['<l-t><s-><ss- style="font-weight:700">vivre</ss-></s-></l-t>', '<l-t><s-><ss- style="font-weight:700">vivre</ss-></s-></l-t>'],
    ['a&#8203;b&nbsp;c &amp; &lt;d&gt;', 'a&#8203;b&nbsp;c &amp; &lt;d&gt;'],
    ['<e-n>x < y</e-n>', '<e-n>x &lt; y</e-n>'],
    ['&unknown; &amp', '&amp;unknown; &amp;amp'],
    ['<E-N>Caps</E-N>', '<e-n>Caps</e-n>'],
    ['<e-n>open', '<e-n>open</e-n>'],
    ['</t->stray end', 'stray end'],
    ['<e-n v="a" v="b">first wins</e-n>', '<e-n v="a">first wins</e-n>'],
    ['<l-t>&#13;&#10;&#0;</l-t>', '<l-t>&#13;&#10;\ufffd</l-t>'],
    ['<l-t>&#150;</l-t>', '<l-t>\u2013</l-t>'],
  ];
  for (const [markup, canonical] of cases) {
    it(markup, () => assert.deepEqual(sanitizeLine(markup, words), { markup: canonical, leftOut: false }));
  }
  it('every line of the examples keeps all it holds', () => {
    for (const line of ChapterLines.flat()) assert.equal(sanitizeLine(line, words).leftOut, false, line);
  });
});

describe('sanitizeLine leaves out what is not the notation and keeps its text', () => {
  const cases: ReadonlyArray<[string, string]> = [
    ['<script>alert(1)</script>', 'alert(1)'],
    ['<x-></x-><script>document.title="x"</script><e-n>a</e-n>', '<x-></x->document.title="x"<e-n>a</e-n>'],
    ['<style>body{background:url(http://e.x/)}</style>', 'body{background:url(http://e.x/)}'],
    ['<iframe src="http://e.x/"></iframe>', ''],
    ['<img src=x onerror=alert(1)>', ''],
    ['<object data="x"></object><embed src="y">', ''],
    ['<a href="javascript:alert(1)">link</a>', 'link'],
    ['<link rel=stylesheet href="http://e.x/s.css"><meta http-equiv=refresh content="0;url=http://e.x/">', ''],
    ['<form action="http://e.x/"><input name=a><button>go</button></form>', 'go'],
    ['<svg><script>alert(1)</script><foreignObject><e-n>n</e-n></foreignObject></svg>', 'alert(1)<e-n>n</e-n>'],
    ['<e-n onclick="alert(1)" onmouseover=x>name</e-n>', '<e-n>name</e-n>'],
    ['<e-n style="color:red">name</e-n>', '<e-n>name</e-n>'],
    ['<ss- style="background:url(http://e.x/)">t</ss->', '<ss->t</ss->'],
    ['<ss- style="color:#f00;background-image:url(x)">t</ss->', '<ss->t</ss->'],
    ['<ss- style="position:fixed; top:0; left:0; width:100%; height:100%">over all</ss->', '<ss->over all</ss->'],
    ['<ss- style="color:#f00; z-index:99">t</ss->', '<ss->t</ss->'],
    ['<ss- style="color: rgb(url(x))">t</ss->', '<ss->t</ss->'],
    ['<ss- style="color: rgb(0, 0, 0) url(x)">t</ss->', '<ss->t</ss->'],
    ['<ss- style="color: rgb(0, 0, var(--x))">t</ss->', '<ss->t</ss->'],
    ['<ss- style="color: attr(x)">t</ss->', '<ss->t</ss->'],
    ['<ss- style="color: rgb(1, 2, 3">t</ss->', '<ss->t</ss->'],
    ['<e-n v="http://e.x/">name</e-n>', '<e-n>name</e-n>'],
    ['<e-n v="javascript:alert(1)">name</e-n>', '<e-n>name</e-n>'],
    ['<!-- a comment --><e-n>n</e-n>', '<e-n>n</e-n>'],
    ['<!DOCTYPE html><?xml ?><e-n>n</e-n>', '<e-n>n</e-n>'],
    ['<template><e-n>n</e-n></template>', '<e-n>n</e-n>'],
    ['<div><p>para</p></div>', 'para'],
    ['<textarea><e-n>as text</e-n></textarea>', '&lt;e-n&gt;as text&lt;/e-n&gt;'],
    ['<noscript><img src=x></noscript>', '&lt;img src=x&gt;'],
    ['<e-n id="CONTROLBAR">n</e-n>', '<e-n>n</e-n>'],
    ['<e-n', ''],
  ];
  for (const [markup, canonical] of cases) {
    it(markup, () => assert.deepEqual(sanitizeLine(markup, words), { markup: canonical, leftOut: true }));
  }
  it('flattens nesting deeper than any line needs', () => {
    const deep = '<t->'.repeat(5000) + 'x';
    const result = sanitizeLine(deep, words);
    assert.equal(result.leftOut, true);
    assert.equal(sanitizeLine(result.markup, words).markup, result.markup);
  });
});

describe('styled text', () => {
  it('keeps every style the text palette gives', () => {
    const given = [...Object.values(TextItemStyles).flatMap((style) => (style ? [style] : [])), ...ColourIcons.map((icon) => ({ property: 'color', value: icon.colour }))];
    for (const { property, value } of given) {
      assert.ok(StyledTextProperties.has(property), property);
      const markup = `<l-t><s-><ss- style="${property}: ${value};">t</ss-></s-></l-t>`;
      assert.deepEqual(sanitizeLine(markup, words), { markup, leftOut: false });
    }
  });

  it('keeps a style as an engine writes it back: colours as rgb() or rgba(), several picks in one', () => {
    for (const style of [
      'color: rgb(255, 119, 0);',
      'color: rgba(0, 119, 255, 0.5);',
      'color: rgb(255 119 0 / 50%);',
      'color: rgb(255, 0, 0); font-weight: 700; text-decoration: underline;',
      'font-size: 1.3rem; font-family: Courier; font-style: italic;',
    ]) {
      const markup = `<l-t><s-><ss- style="${style}">t</ss-></s-></l-t>`;
      assert.deepEqual(sanitizeLine(markup, words), { markup, leftOut: false }, style);
    }
  });
});

describe('markupText', () => {
  it('reads a title as text', () => {
    assert.equal(markupText('the textual concept<span style="color:#707070"><i>, and its subcategories</i></span> '), 'the textual concept, and its subcategories ');
    assert.equal(markupText('a &amp; b <script>x</script>'), 'a & b ');
  });
});

const Pieces = [
  '<', '>', '</', '/>', '=', '"', "'", '&', ';', '#', '&#', '&#x', '\n', '\r', '\r\n', ' ', '\t', '\0', '--', '<!--', '-->',
  '<x->', '</x->', '<t->', '</t->', '<e-n>', '</e-n>', '<k-g L=1>', '<script>', '</script>', '<svg>', '<style>', '<a href=x>',
  '<ss- style="color:#f00">', 'on', 'click', 'javascript:', 'url(', '\u200b', '\u00a0', 'é', '\ud83d\ude00', '\ufeff', 'quor-lines 1',
  'title: ', 'quor-lines 2', '&nbsp;', '&#8203;', '&amp;', '<textarea>', '<plaintext>', '<!', '<?', '==', 'L', '_',
];

describe('the reader never throws, and what it accepts saves back to the same text', () => {
  const corpusFile = writeLinesFile('corpus', ChapterLines.flat().map((line) => sanitizeLine(line, words).markup));
  it('a saved file of every example line saves back to the same text', () => {
    assert.equal(openAndSave(corpusFile), corpusFile);
  });
  for (let seed = 1; seed <= 300; seed += 1) {
    it(`seed ${seed}`, () => {
      const random = generator(seed).next;
      const pick = <T>(list: readonly T[]): T => list[Math.floor(random() * list.length)] as T;
      let text: string;
      if (seed % 2 === 0) {
        // A random file after a valid header.
        text = 'quor-lines 1\ntitle: ' + Array.from({ length: 1 + Math.floor(random() * 60) }, () => pick(Pieces)).join('');
      } else {
        // A saved file with a few random cuts and insertions.
        const chars = [...corpusFile.slice(0, 4000)];
        for (let k = 0; k < 1 + Math.floor(random() * 8); k += 1) {
          const at = Math.floor(random() * chars.length);
          if (random() < 0.5) chars.splice(at, Math.floor(random() * 20));
          else chars.splice(at, 0, pick(Pieces));
        }
        text = chars.join('');
      }
      const saved = openAndSave(text);
      if (saved === null) return;
      assert.equal(openAndSave(saved), saved, `seed ${seed}`);
    });
  }
});
