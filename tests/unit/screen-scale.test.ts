// The bar's image widths follow the screen width: full size above 1919 pixels,
// then two smaller steps.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { scaledImageWidth, screenScaleFor } from '../../page/panels/screen-scale';

describe('ScreenScale and the bar image widths', () => {
  // [screen width, scale, logo width (36 at full size), switch width (32 at full size)]
  const cases: ReadonlyArray<readonly [number, number, number, number]> = [
    [3840, 1, 36, 32],
    [1920, 1, 36, 32],
    [1919, 1.25, 28, 25],
    [1536, 1.25, 28, 25],
    [1535, 1.5, 24, 21],
    [1280, 1.5, 24, 21],
    [800, 1.5, 24, 21],
  ];
  for (const [width, scale, logo, sun] of cases) {
    it(`a screen ${width} pixels wide: scale ${scale}, logo ${logo}, switch ${sun}`, () => {
      const actual = screenScaleFor(width);
      assert.equal(actual, scale);
      assert.equal(scaledImageWidth(36, actual), logo);
      assert.equal(scaledImageWidth(32, actual), sun);
    });
  }
});
