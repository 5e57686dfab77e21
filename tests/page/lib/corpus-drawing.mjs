// @ts-check
// What the corpus drawing tests share: where the run of the page suite on each
// engine records how it draws every line of the corpus (corpus-drawing.test.mjs)
// for the comparison of the two engines once both runs are over
// (tests/page/compare/), and how their faults are reported.
import assert from 'node:assert/strict';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
const build = resolve(process.env.QUOR_BUILD_DIR ?? join(root, 'build'));

export const LANGUAGE_NAMES = ['English', 'Spanish', 'French', 'German', 'Italian', 'Czech'];

/** The record of `engine` ("chromium" or "webkit"). */
export function drawingRecordPath(engine) {
  return join(build, 'page-drawing', `${engine}-lines.json`);
}

/** Fails with the faults found, one a line (the first fifty of them). */
export function assertNone(faults) {
  const shown = faults.slice(0, 50).join('\n');
  const more = faults.length > 50 ? `\n... and ${faults.length - 50} more` : '';
  assert.equal(faults.length, 0, `${faults.length} fault(s):\n${shown}${more}`);
}
