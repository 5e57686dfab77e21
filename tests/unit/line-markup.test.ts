// Typed text written into a line's markup stays text.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { escapeMarkupText } from '../../page/editor/line-markup';

describe('escapeMarkupText', () => {
  const cases: ReadonlyArray<[string, string]> = [
    ['a', 'a'],
    ['<', '&lt;'],
    ['>', '&gt;'],
    ['<b>', '&lt;b&gt;'],
    ['&nbsp;', '&amp;nbsp;'],
    ['"\'', '&quot;&#39;'],
    ['=+-', '=+-'],
  ];
  for (const [text, markup] of cases) it(JSON.stringify(text), () => assert.equal(escapeMarkupText(text), markup));
});
