// BASE's top under the wheel and the page keys, in percent.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { pageDownTop, pageUpTop, topMovedUpBy, wheelScrollTop } from '../../page/editor/scroll-steps';
import { wheelNotchDelta } from '../../page/editor/wheel-notch';

/** The tops that repeated wheel turns of `delta` pass through, from `top`. */
function wheel(top: number, delta: number, turns: number): number[] {
  const tops: number[] = [];
  for (let i = 0; i < turns; i += 1) {
    top = wheelScrollTop(top, delta) ?? top;
    tops.push(top);
  }
  return tops;
}

describe('wheelScrollTop', () => {
  it('takes a first notch down from 8', () => assert.deepEqual(wheel(10, 100, 2), [6, 4]));
  it('stops once the top has gone below -85', () => {
    assert.deepEqual(wheelScrollTop(-85, 100), -87);
    assert.equal(wheelScrollTop(-86, 100), null);
    assert.equal(wheelScrollTop(-87, 100), null);
    assert.equal(Math.min(...wheel(10, 100, 80)), -86);
  });
  it('goes up to 10 and stays there', () => assert.deepEqual(wheel(6, -100, 3), [8, 10, 10]));
  it('scrolls up from any depth', () => assert.equal(wheelScrollTop(-200, -100), -198));
  it('ignores every delta that is not a whole number of notches', () => {
    for (const delta of [50, -50, 105, 120, 150, -250, 0]) assert.equal(wheelScrollTop(0, delta), null, `delta ${delta}`);
  });

  // One event that carries several notches scrolls as many single notches would, one after the other.
  // [case, top, delta, top after]
  const notches: ReadonlyArray<readonly [string, number, number, number | null]> = [
    ['two notches down from the start', 10, 200, 4],
    ['three notches down', 4, 300, -2],
    ['two notches up', -2, -200, 2],
    ['up to 10 and no further', 6, -300, 10],
    ['up at 10 stays at 10', 10, -200, 10],
    ['down stops once below -85', -82, 300, -86],
    ['down from the floor moves nothing', -86, 200, null],
    ['up from any depth', -200, -200, -196],
    ['ten notches down', 10, 1000, -12],
  ];
  for (const [name, top, delta, expected] of notches) {
    it(name, () => assert.equal(wheelScrollTop(top, delta), expected));
  }
  it('several notches at once end where the same notches one by one end', () => {
    for (const top of [10, 8, 3, 0, -40, -84, -85, -86, -300]) {
      for (const n of [2, 3, 5, -2, -3, -5]) {
        const single = wheel(top, Math.sign(n) * 100, Math.abs(n)).at(-1);
        assert.equal(wheelScrollTop(top, n * 100) ?? top, single, `top ${top}, ${n} notches`);
      }
    }
  });
});

describe('page keys', () => {
  it('page down has no lower bound', () => {
    assert.equal(pageDownTop(10), -10);
    assert.equal(pageDownTop(-10), -30);
    assert.equal(pageDownTop(-500), -520);
  });
  it('page up returns to 10 from anywhere above -10', () => {
    assert.equal(pageUpTop(-30), -10);
    assert.equal(pageUpTop(-10), 10);
    assert.equal(pageUpTop(4), 10);
    assert.equal(pageUpTop(10), 10);
  });
});

describe('wheelNotchDelta', () => {
  const cases: ReadonlyArray<[string, number, number | undefined, number]> = [
    ['a notch down in WebKitGTK', 105, -120, 100],
    ['a notch up in WebKitGTK', -105, 120, -100],
    ['a notch down at 100', 100, -120, 100],
    ['two notches at once in WebKitGTK', 210, -240, 200],
    ['two notches at once in Chromium, whose legacy delta counts one', 200, -120, 200],
    ['three notches up in Chromium', -300, 120, -300],
    ['a touchpad step', 50, -60, 50],
    ['no legacy delta', 105, undefined, 105],
    ['a legacy delta of the other sign', 100, 120, 100],
    ['a horizontal turn', 0, 0, 0],
  ];
  for (const [name, deltaY, wheelDeltaY, expected] of cases) {
    it(name, () => assert.equal(wheelNotchDelta(deltaY, wheelDeltaY), expected));
  }
});

describe('topMovedUpBy', () => {
  const cases: ReadonlyArray<[string, number, number, number, number]> = [
    ['the document scrolled down 126 px of 1080', 10, 126, 1080, -1.67],
    ['from a scrolled top', -30, 108, 1080, -40],
    ['scrolled up', -30, -54, 1080, -25],
    ['nothing scrolled', 10, 0, 1080, 10],
    ['a window of no height', 10, 126, 0, 10],
    ['a scroll that is no number', 10, Number.NaN, 1080, 10],
  ];
  for (const [name, top, scrolled, height, expected] of cases) {
    it(name, () => assert.equal(topMovedUpBy(top, scrolled, height), expected));
  }
});
