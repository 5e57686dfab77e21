// Row numbers and indent steps: only plain decimal integers count.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { parseDecimalInteger } from '../../page/notation/integer-attribute';

describe('parseDecimalInteger', () => {
  const cases: ReadonlyArray<[string | null, number | null]> = [
    ['3', 3],
    [' 12 ', 12],
    ['-2', -2],
    ['+7', 7],
    ['0', 0],
    [null, null],
    ['', null],
    ['2x', null],
    ['1.5', null],
    ['0x3', null],
    ['1e2', null],
  ];
  for (const [value, expected] of cases) {
    it(`${JSON.stringify(value)} gives ${expected}`, () => assert.equal(parseDecimalInteger(value), expected));
  }
});
