// What each pick of the text palette applies to the selected characters.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import type { AuxDetail } from '../../page/bus';
import { chosenStyle } from '../../page/editor/palette-items';

describe('chosenStyle', () => {
  const cases: ReadonlyArray<[AuxDetail, ReturnType<typeof chosenStyle>]> = [
    [{ IconId: 'f00', Sender: 'SVGIcon' }, { property: 'color', value: '#f00' }],
    [{ IconId: '07f', Sender: 'SVGIcon' }, { property: 'color', value: '#07f' }],
    [{ IconId: 'increase', Sender: 'TextIcon' }, { property: 'font-size', value: '1.3rem' }],
    [{ IconId: 'decrease', Sender: 'TextIcon' }, { property: 'font-size', value: '0.8rem' }],
    [{ IconId: 'font', Sender: 'TextIcon' }, { property: 'font-family', value: 'Courier' }],
    [{ IconId: 'bold', Sender: 'TextIcon' }, { property: 'font-weight', value: '700' }],
    [{ IconId: 'italic', Sender: 'TextIcon' }, { property: 'font-style', value: 'italic' }],
    [{ IconId: 'underline', Sender: 'TextIcon' }, { property: 'text-decoration', value: 'underline' }],
    [{ IconId: 'dots', Sender: 'TextIcon' }, null],
    [{ IconId: 'toString', Sender: 'TextIcon' }, null],
    [{ IconId: 'unknown', Sender: 'TextIcon' }, null],
  ];
  for (const [detail, style] of cases) {
    it(`${detail.Sender} ${detail.IconId}`, () => assert.deepEqual(chosenStyle(detail), style));
  }
});
