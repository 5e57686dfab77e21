// Paths into a literal's markup: the encoding of tags and text, and the walk that
// turns a character offset into a node path and an offset inside that node.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { encodeMarkupPath, isPathPrefix, offsetToPath } from '../../page/editor/markup-path';

describe('encodeMarkupPath', () => {
  const cases: ReadonlyArray<[string, string, string]> = [
    ['segments', '<s->Comme</s-><s-> ci,</s->', '•Comme/• ci,/'],
    ['attributes, quoted ">" included', '<s- v="1">a</s-><ss- style="color:#f00" title="a>b">b</ss->', '•a/•b/'],
    ['empty elements', '<s->ab</s-><s-></s-><k-t _="t"></k-t>', '•ab/•/•/'],
    ['nested elements', '<s->ab<ss->cd</ss->ef</s->', '•ab•cd/ef/'],
    ['entities count as the one character they stand for', '<s->a&amp;b&lt;c&gt;d&nbsp;e</s->', '•a&b<c>d\u00a0e/'],
    ['numeric entities', 'x&#8203;y&#x41;', 'x\u200byA'],
    ['an ampersand that starts no entity', 'a & b', 'a & b'],
    ['markers in the text do not read as tags', '<s->1/2 • 3</s->', '•1_2 _ 3/'],
    ['void elements are empty elements', '<s->a<br>b</s->', '•a•/b/'],
    ['comments are dropped', '<s->a<!-- b -->c</s->', '•ac/'],
    ['text before any tag', 'ab<s->cd</s->', 'ab•cd/'],
    ['no markup', '', ''],
  ];
  for (const [name, markup, encoding] of cases) {
    it(name, () => assert.equal(encodeMarkupPath(markup), encoding));
  }
});

describe('offsetToPath', () => {
  // [what, markup, offset, bias, path, offset inside the node]
  const cases: ReadonlyArray<[string, string, number, 0 | 1, number[], number]> = [
    ['a start at 0 enters the first segment', '<s->Comme</s-><s-> ci,</s->', 0, 1, [0, 0], 0],
    ['an end inside the first segment', '<s->Comme</s-><s-> ci,</s->', 3, 0, [0, 0], 3],
    ['an end exactly at a segment end stays in it', '<s->Comme</s-><s-> ci,</s->', 5, 0, [0, 0], 5],
    ['a start exactly at a segment end moves into the next', '<s->Comme</s-><s-> ci,</s->', 5, 1, [1, 0], 0],
    ['a start inside the second segment', '<s->Comme</s-><s-> ci,</s->', 7, 1, [1, 0], 2],
    ['an end at the very end', '<s->Comme</s-><s-> ci,</s->', 9, 0, [1, 0], 4],
    ['an entity before the start counts once', '<s->a&amp;b</s-><s->cd</s->', 3, 1, [1, 0], 0],
    ['an entity before the end counts once', '<s->a&amp;b</s-><s->cd</s->', 4, 0, [1, 0], 1],
    ['a no-break space', '<s->x&nbsp;y</s-><s->z</s->', 3, 0, [0, 0], 3],
    ['a start skips an empty element', '<s->ab</s-><s-></s-><s->cd</s->', 2, 1, [2, 0], 0],
    ['an end before an empty element', '<s->ab</s-><s-></s-><s->cd</s->', 2, 0, [0, 0], 2],
    ['text after an empty element inside a segment', '<s-><k-t></k-t>ab</s->', 1, 0, [0, 1], 1],
    ['a start at the empty element inside a segment', '<s-><k-t></k-t>ab</s->', 0, 1, [0, 1], 0],
    ['a start before a nested piece enters it', '<s->ab<ss->cd</ss->ef</s->', 2, 1, [0, 1, 0], 0],
    ['an end before a nested piece stays before it', '<s->ab<ss->cd</ss->ef</s->', 2, 0, [0, 0], 2],
    ['an end inside a nested piece', '<s->ab<ss->cd</ss->ef</s->', 4, 0, [0, 1, 0], 2],
    ['an end after a nested piece', '<s->ab<ss->cd</ss->ef</s->', 5, 0, [0, 2], 1],
    ['a piece left by an earlier pick', '<s-><ss->Com</ss->me</s->', 3, 0, [0, 0, 0], 3],
    ['text before any tag', 'ab<s->cd</s->', 1, 0, [0], 1],
    ['a start in text before any tag', 'ab<s->cd</s->', 0, 1, [0], 0],
    ['a start after text before any tag', 'ab<s->cd</s->', 2, 1, [1, 0], 0],
    ['a slash in the text is a character', '<s->1/2</s-><s->x</s->', 3, 1, [1, 0], 0],
    ['a void element inside a segment', '<s->a<br>b</s->', 2, 0, [0, 2], 1],
  ];
  for (const [name, markup, offset, bias, path, inside] of cases) {
    it(name, () => assert.deepEqual(offsetToPath(encodeMarkupPath(markup), offset, bias), { path, offset: inside }));
  }
});

describe('isPathPrefix', () => {
  const cases: ReadonlyArray<[number[], number[], boolean]> = [
    [[0, 0], [0, 0], true],
    [[0], [0, 1], true],
    [[], [2], true],
    [[0, 1], [0], false],
    [[1, 0], [0, 0], false],
  ];
  for (const [prefix, path, expected] of cases) {
    it(`${JSON.stringify(prefix)} of ${JSON.stringify(path)}: ${expected}`, () =>
      assert.equal(isPathPrefix(prefix, path), expected));
  }
});
