// The response line's fixed texts: its five hints and the words whose
// trailing "s" does not make a plural.

/** The hints raiseWarning shows, by index; 0 clears the line. */
export const SuperSubHTML: readonly string[] = [
  '',
  '<sup><font size=-3>super</font></sup>...',
  '<sub><font size=-3>sub</font></sub>...',
  '...<sup><font size=-3>super</font></sup>',
  '...<sub><font size=-3>sub</font></sub>',
];

/** Words ending in "s" that are singular. */
export const SEndings: readonly string[] = ['basis', 'parenthesis', 'felis'];

export type GrammaticalNumber = '!singular' | '!plural';

/** "!singular" for one of `endings` (the whole word, exactly), else "!plural". */
export function checkIfSingular(word: string, endings: readonly string[] = SEndings): GrammaticalNumber {
  return endings.includes(word) ? '!singular' : '!plural';
}
