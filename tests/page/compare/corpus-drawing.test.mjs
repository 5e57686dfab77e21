// @ts-check
// Every line of the corpus draws on the real program where Chromium draws it. The
// page suite's run on each engine records where it draws every line
// (tests/page/corpus-drawing.test.mjs); once both runs are over, this compares the
// two records. Needs no browser:
//   node --test tests/page/compare/
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { assertNone, drawingRecordPath, LANGUAGE_NAMES } from '../lib/corpus-drawing.mjs';
import { furthestMovedToken, lineDistance } from '../lib/line-geometry.mjs';

/**
 * How far (CSS px) a line's drawn box may lie from Chromium's. Both engines
 * draw the same font files at the same sizes, so across the corpus every line
 * lies within 1 px: glyphs are placed with sub-pixel differences, and WebKit
 * rounds the boxes of a text that wraps to whole pixels. The tolerance leaves
 * room for such differences to add up along a long line, while a fraction or
 * a script at another size, or a group moved by the engine's own spacing,
 * moves a line by 4 to 10 px.
 */
const CROSS_ENGINE_TOLERANCE = 3;

function drawingOf(engine) {
  const path = drawingRecordPath(engine);
  assert.ok(existsSync(path), `no drawing of the corpus from ${engine} at ${path}: run the page suite on ${engine} first (node tests/page/run.mjs ${engine})`);
  return JSON.parse(readFileSync(path, 'utf8'));
}

describe('the corpus on both engines', () => {
  it('draws every line on the real program where Chromium does, within a few pixels', (t) => {
    const reference = drawingOf('chromium');
    const own = drawingOf('webkit');
    assert.equal(
      own.page,
      reference.page,
      'both drawings are of the same build of the page: run the page suite on both engines again after a build',
    );
    assert.deepEqual(own.viewport, reference.viewport, 'both engines show the page in the same viewport');
    const differing = [];
    let compared = 0;
    let withinOnePixel = 0;
    for (const [language, { lines: chapters }] of reference.languages.entries()) {
      for (const [index, { chapter, lines }] of chapters.entries()) {
        for (const [n, theirs] of lines.entries()) {
          const ours = own.languages[language].lines[index].lines[n];
          const distance = lineDistance(theirs, ours);
          compared += 1;
          if (distance <= 1) withinOnePixel += 1;
          if (distance > CROSS_ENGINE_TOLERANCE) {
            const moved = furthestMovedToken(theirs, ours);
            const token = moved ? `, most of all «${moved.text.trim().slice(0, 40)}» by ${moved.move.toFixed(1)} px` : '';
            differing.push(`chapter ${chapter} line ${theirs.line} (${LANGUAGE_NAMES[language]}): ${distance.toFixed(1)} px from Chromium${token}`);
          }
        }
      }
    }
    t.diagnostic(`${compared} lines compared: ${withinOnePixel} within 1 px of Chromium, ${differing.length} beyond ${CROSS_ENGINE_TOLERANCE} px`);
    assertNone(differing);
  });
});
