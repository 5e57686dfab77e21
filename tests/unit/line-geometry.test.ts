// The rules the page suite holds every drawn line of the corpus to, on made-up
// measurements: overlap, word spacing, scripts, whole-word keywords, lines that
// run into the next, and the distance between two engines' drawings of a line.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import {
  furthestMovedToken,
  keywordFaults,
  lineDistance,
  neighbourFaults,
  overlapFaults,
  overlaps,
  scriptFaults,
  scriptLevel,
  separationFaults,
} from '../page/lib/line-geometry.mjs';

interface Box {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

/** A token of text `text` from x `left` to `right`, on a line whose baseline is 16 px down. */
function token(text: string, left: number, right: number, more: Record<string, unknown> = {}) {
  const fontSize = (more.fontSize as number | undefined) ?? 16;
  const baseline = more.baseline === undefined ? 16 : (more.baseline as number | null);
  const box: Box = { left, right, top: (baseline ?? 16) - fontSize, bottom: (baseline ?? 16) + fontSize * 0.4 };
  return {
    tag: 'e-n',
    text,
    box,
    ink: { top: box.top + 2, bottom: box.bottom - 2 },
    baseline,
    fontSize,
    role: null,
    base: null,
    fraction: null,
    comment: false,
    ...more,
  };
}

describe('overlaps', () => {
  const a: Box = { left: 0, top: 0, right: 10, bottom: 10 };
  const cases: ReadonlyArray<[string, Box, boolean]> = [
    ['apart', { left: 12, top: 0, right: 20, bottom: 10 }, false],
    ['touching', { left: 10, top: 0, right: 20, bottom: 10 }, false],
    ['sharing 1.2 px, as a tucked-in script does', { left: 8.8, top: 0, right: 20, bottom: 10 }, false],
    ['sharing 3 px', { left: 7, top: 0, right: 20, bottom: 10 }, true],
    ['sharing 3 px across but 1 px down', { left: 7, top: 9, right: 20, bottom: 20 }, false],
    ['inside', { left: 2, top: 2, right: 8, bottom: 8 }, true],
  ];
  for (const [what, b, expected] of cases) it(`${what}: ${expected}`, () => assert.equal(overlaps(a, b), expected));
});

describe('overlapFaults', () => {
  it('reports two tokens drawn on top of each other ("A" under "ordered")', () => {
    const tokens = [token('Cafés', 0, 40), token('A', 41, 47, { role: 'raised', base: 0, fontSize: 10.6 }), token('ordered', 42, 90)];
    assert.deepEqual(overlapFaults(tokens), ['«A» and «ordered» overlap']);
  });
  it('lets a limit stand by its integral sign, and a fraction’s parts meet across the bar', () => {
    const sign = token('', 8, 27, { tag: 'o-', baseline: null });
    const lower = token('u', 18, 24, { role: 'lower limit', base: 0, fontSize: 10 });
    const top = token('some', 4, 39, { baseline: null, fraction: { id: 0, part: 0 } });
    const bottom = token('3', 17, 26, { baseline: null, fraction: { id: 0, part: 1 } });
    bottom.box = { ...bottom.box, top: top.box.bottom - 4, bottom: top.box.bottom + 12 };
    assert.deepEqual(overlapFaults([sign, lower]), []);
    assert.deepEqual(overlapFaults([top, bottom]), []);
  });
  it('still compares two tokens in the same part of a fraction', () => {
    const a = token('x', 0, 10, { baseline: null, fraction: { id: 0, part: 0 } });
    const b = token('y', 5, 15, { baseline: null, fraction: { id: 0, part: 0 } });
    assert.equal(overlapFaults([a, b]).length, 1);
  });
});

describe('separationFaults', () => {
  const cases: ReadonlyArray<[string, ReturnType<typeof token>[], number]> = [
    ['two words 0.6 px apart read as one ("catnamed")', [token('cat', 0, 20), token('named', 20.6, 60)], 1],
    ['two words a space apart', [token('cat', 0, 20), token('named', 24, 60)], 0],
    ['a word and a sign', [token('Montant', 0, 50), token('=', 51, 58), token('42.5', 59, 80)], 0],
    ['a word and the punctuation after it', [token('Prénom', 0, 50), token(', ça va ?', 50, 90)], 0],
    ['an apostrophe right after a word opens the next text too close', [token('cœur', 0, 30), token("'", 31.3, 34, { tag: 'k-t' }), token('Sous', 35, 60)], 1],
    ['an apostrophe and the text it opens', [token("'", 0, 3, { tag: 'k-t' }), token('Paris', 3.5, 40)], 0],
    ['a word and its script', [token('Devise', 0, 45), token('1', 44, 50, { role: 'lowered', base: 0, fontSize: 12 })], 0],
    ['words on different baselines', [token('t', 0, 5), token('u', 5.2, 10, { baseline: 34 })], 0],
    ['a word and a comment', [token('Earth', 0, 40), token('a note', 40.5, 80, { comment: true })], 0],
  ];
  for (const [what, tokens, count] of cases) {
    it(`${what}: ${count} fault(s)`, () => assert.equal(separationFaults(tokens).length, count));
  }
});

describe('scriptLevel', () => {
  const base = token('Devise', 0, 45);
  const cases: ReadonlyArray<[string, Record<string, unknown>, string]> = [
    ['a script 4.9 px lower', { baseline: 20.9 }, 'lowered'],
    ['a script 3.2 px higher', { baseline: 12.8 }, 'raised'],
    ['a script on the base line', { baseline: 16.5 }, 'level'],
    ['a MathML script above by its box', { baseline: null, box: { left: 45, right: 50, top: -2, bottom: 8 } }, 'raised'],
  ];
  for (const [what, more, expected] of cases) {
    it(`${what}: ${expected}`, () => assert.equal(scriptLevel(token('1', 45, 50, { fontSize: 12, ...more }), base), expected));
  }
  it('places a limit by the centre of its box, not by a baseline', () => {
    const sign = token('', 8, 27, { baseline: null, box: { left: 8, right: 27, top: -6, bottom: 33 } });
    const lower = token('u', 18, 24, { role: 'lower limit', baseline: 34, box: { left: 18, right: 24, top: 26, bottom: 36 } });
    assert.equal(scriptLevel(lower, sign), 'lowered');
  });
});

describe('scriptFaults', () => {
  const script = (more: Record<string, unknown>) => token('red', 50, 70, { role: 'lowered', base: 0, baseline: 20.9, ...more });
  const cases: ReadonlyArray<[string, number, Record<string, unknown>, number]> = [
    ['a predicate script at full size under a keyword-look concept', 13.1, { fontSize: 16 }, 1],
    ['a numeral script as large as its name', 16, { fontSize: 16 }, 1],
    ['a script at 0.76em under a keyword-look concept', 13.1, { fontSize: 12.2 }, 0],
    ['a script drawn small but not lowered', 16, { fontSize: 12.2, baseline: 16 }, 1],
    ['a range separator in a script, level with its base', 16, { text: '⠤', fontSize: 10.3, baseline: 16 }, 0],
    ['a range separator drawn larger than its base', 16, { text: '.', fontSize: 18.6, baseline: 16 }, 1],
  ];
  for (const [what, baseSize, more, count] of cases) {
    it(`${what}: ${count} fault(s)`, () => assert.equal(scriptFaults([token('berries', 0, 45, { fontSize: baseSize }), script(more)]).length, count));
  }
  it('leaves a script without a base alone', () => assert.deepEqual(scriptFaults([script({ base: null, fontSize: 30 })]), []));
});

describe('keywordFaults', () => {
  const german = new Set(['ist', 'können', 'könnten/haben', 'um/zu sein', 'haben', '']);
  const spanish = new Set(['pued', 'tienen', 'pued ser', 'podrían tener', 'n/y', '']);
  const cases: ReadonlyArray<[string, Set<string>, { tag: string; text: string }[], string[], number]> = [
    ['a whole cell', german, [{ tag: 'k-o', text: 'ist' }], [], 0],
    ['an empty cell', german, [{ tag: 'k-f', text: '' }], [], 0],
    ['the head of a split cell with its tail at the end of the line', german, [{ tag: 'k-u', text: 'könnten' }], ['haben'], 0],
    ['a head whose tail is missing', german, [{ tag: 'k-q', text: 'um' }], [], 1],
    ['two heads sharing one tail', german, [{ tag: 'k-q', text: 'um' }, { tag: 'k-q', text: 'um' }], ['zu sein'], 1],
    ['a drawn text that no cell holds', german, [{ tag: 'k-o', text: 'is' }], [], 1],
    ['a cut-off stem ("pued tienen")', spanish, [{ tag: 'k-f', text: 'pued' }, { tag: 'k-a', text: 'tienen' }], [], 1],
    ['a cut-off stem inside a phrase', spanish, [{ tag: 'k-g', text: 'pued ser' }], [], 1],
    ['a placeholder', spanish, [{ tag: 'k-c', text: 'n/y' }], [], 1],
    ['a phrase of whole words', spanish, [{ tag: 'k-u', text: 'podrían tener' }], [], 0],
  ];
  for (const [what, cells, keywords, tails, count] of cases) {
    it(`${what}: ${count} fault(s)`, () => assert.equal(keywordFaults(keywords, tails, cells).length, count));
  }
});

describe('neighbourFaults', () => {
  const line = (n: number, top: number, tokens: ReturnType<typeof token>[]) => ({ line: n, top, left: 0, tokens, keywords: [], tails: [] });
  it('passes lines whose text boxes meet but whose glyphs do not', () => {
    const a = token('Earth', 0, 40, { ink: { top: 4, bottom: 20 } });
    const b = token('Mars', 0, 40, { ink: { top: 4, bottom: 20 } });
    assert.ok(overlaps({ ...a.box, top: a.box.top, bottom: a.box.bottom }, { ...b.box, top: b.box.top + 20, bottom: b.box.bottom + 20 }));
    assert.deepEqual(neighbourFaults(line(1, 0, [a]), line(2, 24, [b])), []);
  });
  it('reports a comment whose second row runs into the next line', () => {
    const comment = token('each line starts again', 787, 1180, { comment: true, ink: { top: 4, bottom: 34 } });
    const next = token('a cascade inside', 787, 1100, { comment: true, ink: { top: 4, bottom: 14 } });
    assert.deepEqual(neighbourFaults(line(11, 100, [comment]), line(12, 124, [next])), ['«each line starts again» runs into «a cascade inside» of line 12']);
  });
});

describe('lineDistance and furthestMovedToken', () => {
  const line = (top: number, tokens: ReturnType<typeof token>[]) => ({ line: 1, top, left: 0, tokens, keywords: [], tails: [] });
  const x = token('x', 1, 10);
  const a = token('a', 1.3, 9.7);
  it('is the largest move of the cell or of an edge of the drawn box', () => {
    assert.equal(lineDistance(line(10, [x, a]), line(10, [x, a])), 0);
    assert.equal(lineDistance(line(10, [x]), line(12.5, [x])), 2.5);
    assert.equal(lineDistance(line(10, [x]), line(10, [token('x', 1, 14)])), 4);
  });
  it('compares empty lines by their place only, and an empty line with a drawn one as apart', () => {
    assert.equal(lineDistance(line(10, []), line(11, [])), 1);
    assert.equal(lineDistance(line(10, []), line(10, [x])), Infinity);
  });
  it('names the token that moved most', () => {
    const moved = furthestMovedToken(line(0, [x, a]), line(0, [x, token('a', 1.3, 15)]));
    assert.equal(moved?.text, 'a');
    assert.ok(Math.abs((moved?.move ?? 0) - 5.3) < 1e-9);
  });
});
