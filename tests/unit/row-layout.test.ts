// Where the line view's rows stand and how each is drawn, from facts about its line.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { layoutRows, markupFacts, type LineFacts } from '../../page/editor/row-layout';

/** A line from its facts by name: "short", "integral", "bare", "commented"; none is a full, plain line. */
function line(...names: ReadonlyArray<keyof LineFacts>): LineFacts {
  const has = (name: keyof LineFacts): boolean => names.includes(name);
  return { short: has('short'), integral: has('integral'), bare: has('bare'), commented: has('commented') };
}

describe('layoutRows', () => {
  // [case, lines, each row's top in em]
  const tops: ReadonlyArray<readonly [string, readonly LineFacts[], readonly number[]]> = [
    ['no lines, no rows', [], []],
    ['full lines step 1.5em from 2.7em', [line(), line(), line()], [2.7, 4.2, 5.7]],
    ['short lines step half as far', [line('short'), line('short'), line()], [2.7, 3.45, 4.2]],
    ['an integral takes room above and below itself', [line(), line('integral'), line(), line()], [2.7, 4.84, 6.98, 8.48]],
    ['two integrals in a row take room twice between them', [line(), line('integral'), line('integral'), line()], [2.7, 4.84, 7.62, 9.76]],
    ['an integral on the last line takes room only above it', [line(), line('integral')], [2.7, 4.84]],
    ['an integral on the first line takes room below it', [line('integral'), line()], [2.7, 4.84]],
    ['a short line holding an integral', [line('short', 'integral'), line('short')], [2.7, 4.09]],
    // Each top is rounded on its own; the sum they come from is not.
    ['tops to two decimals over many rows', Array.from({ length: 12 }, () => line('short', 'integral')), [
      2.7, 4.73, 6.76, 8.79, 10.82, 12.85, 14.88, 16.91, 18.94, 20.97, 23, 25.03,
    ]],
  ];
  for (const [name, lines, expected] of tops) {
    it(name, () => assert.deepEqual(layoutRows(lines).map((row) => row.top), expected));
  }

  it('draws each row from its own line: height, number size, seed and commented-out look', () => {
    const rows = layoutRows([line('short', 'bare'), line('commented'), line('short'), line()]);
    assert.deepEqual(
      rows.map(({ lineHeight, smallNumber, seed, dimmed }) => ({ lineHeight, smallNumber, seed, dimmed })),
      [
        { lineHeight: 0.75, smallNumber: true, seed: true, dimmed: false },
        { lineHeight: 1.5, smallNumber: false, seed: false, dimmed: true },
        { lineHeight: 0.75, smallNumber: true, seed: false, dimmed: false },
        { lineHeight: 1.5, smallNumber: false, seed: false, dimmed: false },
      ],
    );
  });
});

describe('markupFacts', () => {
  // [markup, short, integral, bare]
  const cases: ReadonlyArray<readonly [string, boolean, boolean, boolean]> = [
    ['<x-></x->', true, false, true],
    ['<x-></x-><t-></t->', true, false, false],
    ['<x-></x-><br>', false, false, false],
    ['<x-></x-><t-><e-n>a</e-n></t->', false, false, false],
    ['<x-></x-><t->∫</t->', true, true, false],
    ['<x-></x-><t-><o->∫</o-><e-n>x</e-n></t->', false, true, false],
  ];
  for (const [markup, short, integral, bare] of cases) {
    it(markup, () => assert.deepEqual(markupFacts(markup), { short, integral, bare }));
  }
});
