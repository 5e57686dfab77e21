// Word-class patterns: pieces of markup, and name=value patterns that ask for an
// attribute with a value.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { matchesClassPattern, parsePattern } from '../../page/panels/class-pattern';
import type { ClassPattern } from '../../page/panels/word-classes';

describe('parsePattern', () => {
  const cases: ReadonlyArray<[string, ReturnType<typeof parsePattern>]> = [
    ['"v=8"', { kind: 'attribute', name: 'v', value: '8' }],
    ['2=w', { kind: 'attribute', name: '2', value: 'w' }],
    ['p="1"', { kind: 'markup', piece: 'p="1"' }],
    ['v="16"', { kind: 'markup', piece: 'v="16"' }],
    ['▐', { kind: 'markup', piece: '▐' }],
    ['l-t', { kind: 'markup', piece: 'l-t' }],
    ['collection(INDEX, array, set, list, ...)', { kind: 'markup', piece: 'collection(INDEX, array, set, list, ...)' }],
    ['a = b', { kind: 'markup', piece: 'a = b' }],
    ['"', { kind: 'markup', piece: '"' }],
  ];
  for (const [pattern, parsed] of cases) {
    it(pattern, () => assert.deepEqual(parsePattern(pattern), parsed));
  }
});

/** A subject from its markup; its attributes are read off the opening tag as a serializer writes them. */
function subject(markup: string) {
  const tag = /^<[^>]*>/.exec(markup)?.[0] ?? '';
  const attributes = new Map([...tag.matchAll(/\s([^\s=>]+)(?:="([^"]*)")?/g)].map((m) => [m[1], m[2] ?? '']));
  return { markup, attribute: (name: string) => attributes.get(name) ?? null };
}

describe('matchesClassPattern', () => {
  const constant: ClassPattern = ['p="1"', 'p="1s"'];
  const cases: ReadonlyArray<[string, string, ClassPattern, boolean]> = [
    ['numerals: v is 8', '<l-9 v="8">3</l-9>', '"v=8"', true],
    ['numerals: v is 8▐, not 8', '<l-9 v="8▐">234</l-9>', '"v=8"', false],
    ['numerals: v is 16', '<l-9 v="16">3</l-9>', '"v=8"', false],
    ['extensionals: attribute 2 is w', '<c-e 2="w">colors</c-e>', '2=w', true],
    ['extensionals: no attribute 2', '<c-e>colors</c-e>', '2=w', false],
    ['extensionals: the text alone does not count', '<c-e>x2=w</c-e>', '2=w', false],
    ['constant: p="1"', '<e-n p="1">y</e-n>', constant, true],
    ['constant: p="1s"', '<e-n p="1s">y</e-n>', constant, true],
    ['constant: p="12"', '<e-n p="12">y</e-n>', constant, false],
    ['coronal: only p="1s"', '<e-n p="1">y</e-n>', 'p="1s"', false],
    ['ordinary: an attribute named ▐', '<e-n ▐="">k</e-n>', '▐', true],
    ['ordinary: none', '<e-n>k</e-n>', '▐', false],
    ['passive: v="16"', '<l-p v="16">blue</l-p>', 'v="16"', true],
    ['textuals: every text literal', '<l-t><s->Paris</s-></l-t>', 'l-t', true],
    ['textuals: not a numeral', '<l-9>3</l-9>', 'l-t', false],
    ['a label that names no markup', '<e-n>bundles</e-n>', 'in structures', false],
  ];
  for (const [name, markup, pattern, expected] of cases) {
    it(name, () => assert.equal(matchesClassPattern(subject(markup), pattern), expected));
  }
});
