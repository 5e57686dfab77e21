// The response line's number check: a few singular words end in "s".
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { checkIfSingular } from '../../page/panels/response-hints';

describe('checkIfSingular', () => {
  const cases: ReadonlyArray<[string, string]> = [
    ['basis', '!singular'],
    ['parenthesis', '!singular'],
    ['felis', '!singular'],
    ['', '!plural'],
    ['bases', '!plural'],
    ['parentheses', '!plural'],
    ['Parenthesis', '!plural'],
    [' basis', '!plural'],
    ['hypothesis', '!plural'],
    ['is', '!plural'],
  ];
  for (const [word, expected] of cases) {
    it(`${JSON.stringify(word)} is ${expected}`, () => assert.equal(checkIfSingular(word), expected));
  }

  it('checks against the list it is given', () => {
    assert.equal(checkIfSingular('axis', ['axis']), '!singular');
    assert.equal(checkIfSingular('basis', []), '!plural');
  });
});
