// The start settings the shell hands over are outside input: every field is
// checked and a bad one takes its default; a change goes back to the shell in
// the words of its settings file.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import {
  readStartSettings,
  settingsWriteArguments,
  steppedTextSize,
  type StartSettingsRecord,
} from '../../page/start-settings';

const DEFAULTS: StartSettingsRecord = { Language: 0, DaytimeMode: '--n', MasterFontSize: 16, Kept: false };

describe('readStartSettings', () => {
  const cases: ReadonlyArray<readonly [string, unknown, StartSettingsRecord]> = [
    ['nothing given (a browser)', undefined, DEFAULTS],
    ['null', null, DEFAULTS],
    ['a string', 'Language: 3', DEFAULTS],
    ['an empty record', {}, DEFAULTS],
    ['every setting', { Language: 5, DaytimeMode: '--d', MasterFontSize: 40, Kept: true }, { Language: 5, DaytimeMode: '--d', MasterFontSize: 40, Kept: true }],
    ['the smallest text', { MasterFontSize: 8, Kept: true }, { ...DEFAULTS, MasterFontSize: 8, Kept: true }],
    ['a language out of range', { Language: 6, DaytimeMode: '--d' }, { ...DEFAULTS, DaytimeMode: '--d' }],
    ['a language that is not a whole number', { Language: 1.5 }, DEFAULTS],
    ['a language as text', { Language: '2' }, DEFAULTS],
    ['an unknown mode', { DaytimeMode: '--x', Language: 2 }, { ...DEFAULTS, Language: 2 }],
    ['a text size too small', { MasterFontSize: 7 }, DEFAULTS],
    ['a text size too large', { MasterFontSize: 41 }, DEFAULTS],
    ['a text size with a unit', { MasterFontSize: '18px' }, DEFAULTS],
    ['a text size that is not a number', { MasterFontSize: Number.NaN }, DEFAULTS],
    ['Kept only when exactly true', { Kept: 'true' }, DEFAULTS],
  ];
  for (const [name, given, expected] of cases) {
    it(name, () => assert.deepEqual(readStartSettings(given), expected));
  }
});

describe('settingsWriteArguments', () => {
  it('names the language by its code and the mode by its word', () => {
    const codes = ['en', 'es', 'fr', 'de', 'it', 'cs'];
    codes.forEach((code, language) => {
      assert.deepEqual(settingsWriteArguments({ Language: language, DaytimeMode: '--n', MasterFontSize: 16 }), {
        language: code,
        dayNight: 'night',
        textSize: 16,
      });
    });
    assert.deepEqual(settingsWriteArguments({ Language: 3, DaytimeMode: '--d', MasterFontSize: 22 }), {
      language: 'de',
      dayNight: 'day',
      textSize: 22,
    });
  });
});

describe('steppedTextSize', () => {
  const cases: ReadonlyArray<readonly [number, 1 | -1, number]> = [
    [16, 1, 17],
    [16, -1, 15],
    [8, -1, 8],
    [40, 1, 40],
    [39, 1, 40],
  ];
  for (const [size, step, expected] of cases) {
    it(`${size} ${step > 0 ? '+' : '-'} 1 gives ${expected}`, () => assert.equal(steppedTextSize(size, step), expected));
  }
});
