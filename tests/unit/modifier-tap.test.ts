// Modifier taps from the times of presses and releases.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { detectTap, newModifierTapState, releaseTap, reportsRelease, type ModifierTapState } from '../../page/editor/modifier-tap';

const LETTERS: Readonly<Record<string, string>> = { Shift: 's', Control: 't', Alt: '', Meta: '', Tab: '' };

/** One step: a press ("down Shift @ 100") or a release ("up Shift @ 180"); presses give their reported value. */
type Step = readonly ['down' | 'up', string, number];

function run(steps: readonly Step[], state: ModifierTapState = newModifierTapState(0)): string[] {
  const reported: string[] = [];
  for (const [kind, key, at] of steps) {
    if (kind === 'down') {
      state.DownCount += 1;
      reported.push(detectTap(state, LETTERS[key] ?? '', key, at));
    } else {
      releaseTap(state, at);
    }
  }
  return reported;
}

/** Taps of `key` pressed at each time, each released 40 ms later. */
function taps(key: string, ...times: number[]): Step[] {
  return times.flatMap((t): Step[] => [
    ['down', key, t],
    ['up', key, t + 40],
  ]);
}

describe('detectTap', () => {
  const cases: ReadonlyArray<[string, readonly Step[], string[]]> = [
    ['a single tap', taps('Shift', 1000), ['sF']],
    ['a double tap: the second press within 150 ms of the release', taps('Shift', 1000, 1100), ['sF', 'sF2']],
    ['two taps 150 ms apart from the release: the double is skipped, a triple at once', taps('Shift', 1000, 1200), ['sF', 'sF3']],
    ['two slow taps', taps('Shift', 1000, 1400), ['sF', 'sF']],
    ['a triple tap of Control', taps('Control', 1000, 1100, 1200), ['tF', 'tF2', 'tF3']],
    ['a fourth tap starts again', taps('Control', 1000, 1100, 1200, 1300), ['tF', 'tF2', 'tF3', 'tF']],
    ['a late third tap starts again', taps('Control', 1000, 1100, 1500), ['tF', 'tF2', 'tF']],
    ['Alt, Meta and Tab tap bare', [...taps('Alt', 1000, 1100), ...taps('Tab', 2000)], ['F', 'F2', 'F']],
    ['another modifier starts a new series', [...taps('Control', 1000), ...taps('Shift', 1100)], ['tF', 'sF']],
    [
      'a held Shift reports once; its release opens no window',
      [
        ['down', 'Shift', 1000],
        ['down', 'Shift', 1500],
        ['down', 'Shift', 1530],
        ['up', 'Shift', 1560],
        ['down', 'Shift', 1600],
      ],
      ['sF', '', '', 'sF'],
    ],
    [
      'one auto-repeat is not yet a hold',
      [
        ['down', 'Shift', 1000],
        ['down', 'Shift', 1500],
        ['up', 'Shift', 1520],
        ['down', 'Shift', 1600],
      ],
      ['sF', '', 'sF2'],
    ],
    [
      'a press while another modifier is held',
      [
        ['down', 'Shift', 1000],
        ['down', 'Control', 1100],
        ['up', 'Control', 1150],
        ['up', 'Shift', 1200],
      ],
      ['sF', 'tF'],
    ],
  ];
  for (const [name, steps, expected] of cases) {
    it(name, () => assert.deepEqual(run(steps), expected));
  }

  it('leaves the record as a series ends', () => {
    const state = newModifierTapState(0);
    run(taps('Shift', 1000, 1100, 1200), state);
    assert.deepEqual(state, { DownCount: 2, DoubleTaken: 1, TripleTaken: 1, LastKey: '', LastRelease: 0, HeldTap: '' });
  });

  it('starts with the page start as the last release and no series', () => {
    // A modifier pressed right after the page started is still a single tap.
    assert.deepEqual(run(taps('Shift', 50), newModifierTapState(0)), ['sF']);
  });
});

describe('reportsRelease', () => {
  // [case, HeldTap, letter of the released modifier, released in a writing area, reported]
  const cases: ReadonlyArray<readonly [string, string, string, boolean, boolean]> = [
    ['any release in the lines', '', 's', false, true],
    ['a release in the lines while another modifier is held', 'tF', 's', false, true],
    ['Shift held since the lines saw its press, released in a writing area', 'sF', 's', true, true],
    ['Control held after a double tap, released in a writing area', 'tF2', 't', true, true],
    ['Alt held, released in a writing area', 'F', '', true, true],
    ['a modifier pressed in the writing area itself', '', 's', true, false],
    ['Control released in a writing area while Shift is held', 'sF', 't', true, false],
    ['Shift released in a writing area while Control is held', 'tF3', 's', true, false],
  ];
  for (const [name, heldTap, letter, inWritingArea, expected] of cases) {
    it(name, () => {
      const state = { ...newModifierTapState(0), HeldTap: heldTap };
      assert.equal(reportsRelease(state, letter, inWritingArea), expected);
    });
  }
});
