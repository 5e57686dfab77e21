// Folding text for the find box: accents and case do not count, and every run of
// blanks (tabs, no-break and zero-width spaces included) counts as one blank.
// The folded text keeps, for each of its characters, where it came from, so a
// match found in folded text can be marked in the text as drawn.

/** Blanks that separate words; the zero-width space stands between token groups. */
const BLANK = /[\s\u200b\u200c\u200d\u2060\ufeff]/u;
/** Combining marks, which decomposition splits off letters. */
const MARKS = /\p{M}/gu;

export interface FoldedText {
  /** The folded text. */
  readonly text: string;
  /** origin[i]: the index in the source of the character that folded character i came from; origin[text.length] = source length. */
  readonly origin: readonly number[];
}

/** Code points folded so far: a text repeats few of them. */
const foldedCodePoints = new Map<string, string>();

/** One source character (a code point) folded: decomposed, lower case, without marks. */
function foldCodePoint(ch: string): string {
  const code = ch.charCodeAt(0);
  if (code < 0x80) return code >= 0x41 && code <= 0x5a ? String.fromCharCode(code + 32) : ch;
  let folded = foldedCodePoints.get(ch);
  if (folded === undefined) {
    // Lower case first: a capital may lower to a letter and a combining mark ("İ").
    folded = ch.normalize('NFD').toLowerCase().normalize('NFD').replace(MARKS, '');
    foldedCodePoints.set(ch, folded);
  }
  return folded;
}

/** `source` folded, with the origin of every folded character. */
export function foldWithOrigin(source: string): FoldedText {
  let text = '';
  const origin: number[] = [];
  let index = 0;
  for (const ch of source) {
    if (BLANK.test(ch)) {
      if (!text.endsWith(' ')) {
        text += ' ';
        origin.push(index);
      }
    } else {
      const folded = foldCodePoint(ch);
      for (let k = 0; k < folded.length; k += 1) origin.push(index);
      text += folded;
    }
    index += ch.length;
  }
  origin.push(source.length);
  return { text, origin };
}

/** `source` folded. */
export function fold(source: string): string {
  return foldWithOrigin(source).text;
}

/** A query as it is searched for: folded, without blanks at its ends. */
export function foldQuery(query: string): string {
  return fold(query).trim();
}

/** The words of folded text, split at blanks and slashes ("müssen/sein" shows two words). */
export function foldedWords(folded: string): string[] {
  return folded.split(/[ /]+/).filter((word) => word !== '');
}
