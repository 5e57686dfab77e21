// The find index and the search over it. The index is built once from the
// documents' markup (the chapters, and a file when one is open), without
// drawing anything: each line keeps its pieces, its keywords as ids into one
// table of distinct keywords, and the folded text of its names, literals and
// comments. A search is a pure function of the index and the query: a keyword
// matches when the query is one or more whole words it shows in any of the six
// languages; text matches when it holds the query, accents and case aside.
import { fold, foldedWords, foldQuery, foldWithOrigin } from './fold';
import { linePieces, type Piece } from './markup';
import { LanguageCount } from '../../languages';

/** A searchable document: a chapter (its number) or the opened file (null). */
export interface FindDocument {
  readonly chapter: number | null;
  readonly title: string;
  readonly lines: readonly string[];
}

export type FindKind = 'keyword' | 'text';

/** One found line: `line` is its number as the line view prints it (from 1). */
export interface FoundLine {
  readonly chapter: number | null;
  readonly line: number;
  readonly kind: FindKind;
}

/** A piece of an indexed line: text, a blank, or a keyword by id. */
export type IndexedPiece =
  | { readonly kind: 'text'; readonly text: string }
  | { readonly kind: 'break' }
  | { readonly kind: 'keyword'; readonly id: number };

export interface IndexedKeyword {
  readonly words: readonly string[];
  readonly tails: readonly string[];
  /** Per language, the folded words padded with blanks (" must be "), so whole words are found with includes. */
  readonly padded: readonly string[];
}

export interface IndexedLine {
  readonly chapter: number | null;
  /** The line's number as printed. */
  readonly line: number;
  readonly pieces: readonly IndexedPiece[];
  readonly keywordIds: readonly number[];
  /** The folded text runs between keywords, joined by a line feed, which no folded query holds. */
  readonly text: string;
}

export interface FindIndex {
  readonly lines: readonly IndexedLine[];
  readonly keywords: readonly IndexedKeyword[];
}

function padWords(text: string): string {
  return ` ${foldedWords(fold(text)).join(' ')} `;
}

/** Builds the index of `documents`, in their order. */
export function buildFindIndex(documents: readonly FindDocument[]): FindIndex {
  const keywords: IndexedKeyword[] = [];
  const keywordIds = new Map<string, number>();
  const idOf = (piece: Extract<Piece, { kind: 'keyword' }>): number => {
    const key = JSON.stringify([piece.words, piece.tails]);
    let id = keywordIds.get(key);
    if (id === undefined) {
      id = keywords.length;
      keywordIds.set(key, id);
      const padded = piece.words.map((word, language) => padWords(`${word} ${piece.tails[language] ?? ''}`));
      keywords.push({ words: piece.words, tails: piece.tails, padded });
    }
    return id;
  };

  const lines: IndexedLine[] = [];
  for (const document of documents) {
    document.lines.forEach((markup, index) => {
      const pieces: IndexedPiece[] = [];
      const ids: number[] = [];
      const runs: string[] = [''];
      for (const piece of linePieces(markup)) {
        if (piece.kind === 'keyword') {
          const id = idOf(piece);
          pieces.push({ kind: 'keyword', id });
          if (!ids.includes(id)) ids.push(id);
          runs.push('');
        } else {
          pieces.push(piece);
          runs[runs.length - 1] += piece.kind === 'text' ? piece.text : ' ';
        }
      }
      const text = runs.map((run) => fold(run).trim()).join('\n');
      lines.push({ chapter: document.chapter, line: index + 1, pieces, keywordIds: ids, text });
    });
  }
  return { lines, keywords };
}

/** The ids of the keywords that show the query's words, whole, in some language. */
export function matchingKeywords(index: FindIndex, folded: string): ReadonlySet<number> {
  const found = new Set<number>();
  const words = foldedWords(folded);
  if (words.length === 0) return found;
  const needle = ` ${words.join(' ')} `;
  index.keywords.forEach((keyword, id) => {
    if (keyword.padded.some((padded) => padded.includes(needle))) found.add(id);
  });
  return found;
}

/** Every line that matches `query`, in index order, with its indexed line; a line found through a keyword is of kind "keyword". */
export function findIndexedLines(index: FindIndex, query: string): { found: FoundLine; line: IndexedLine }[] {
  const folded = foldQuery(query);
  if (folded === '') return [];
  const keywordIds = matchingKeywords(index, folded);
  const found: { found: FoundLine; line: IndexedLine }[] = [];
  for (const line of index.lines) {
    let kind: FindKind | null = null;
    if (keywordIds.size > 0 && line.keywordIds.some((id) => keywordIds.has(id))) kind = 'keyword';
    else if (line.text.includes(folded)) kind = 'text';
    if (kind !== null) found.push({ found: { chapter: line.chapter, line: line.line, kind }, line });
  }
  return found;
}

/** Every line that matches `query`, in index order. */
export function findInIndex(index: FindIndex, query: string): FoundLine[] {
  return findIndexedLines(index, query).map((entry) => entry.found);
}

/** A line as drawn in one language, with the stretches a query matches. */
export interface DrawnLine {
  readonly text: string;
  /** [start, end) in `text`, in order, not overlapping. */
  readonly marks: readonly (readonly [number, number])[];
}

/** Builds drawn text with blanks collapsed, remembering which characters came from text. */
class DrawnTextBuilder {
  text = '';
  fromText: boolean[] = [];
  private pendingBlank = false;

  blank(): void {
    this.pendingBlank = this.text !== '';
  }

  append(part: string, isText: boolean): [number, number] {
    let start = -1;
    for (const ch of part) {
      if (/\s|\u200b/u.test(ch)) {
        this.pendingBlank = this.text !== '';
        continue;
      }
      if (this.pendingBlank) {
        this.text += ' ';
        this.fromText.push(isText);
        this.pendingBlank = false;
      }
      if (start < 0) start = this.text.length;
      this.text += ch;
      for (let k = 0; k < ch.length; k += 1) this.fromText.push(isText);
    }
    return start < 0 ? [this.text.length, this.text.length] : [start, this.text.length];
  }
}

/** Where the folded query occurs in the stretches of `text` that came from text pieces. */
function textMarks(text: string, fromText: readonly boolean[], folded: string): [number, number][] {
  const marks: [number, number][] = [];
  let i = 0;
  while (i < text.length) {
    if (!fromText[i]) {
      i += 1;
      continue;
    }
    let end = i;
    while (end < text.length && fromText[end]) end += 1;
    const run = foldWithOrigin(text.slice(i, end));
    let at = run.text.indexOf(folded);
    while (at >= 0) {
      marks.push([i + (run.origin[at] as number), i + (run.origin[at + folded.length] as number)]);
      at = run.text.indexOf(folded, at + folded.length);
    }
    i = end;
  }
  return marks;
}

/** `line` as drawn in `language`, with the matches of `query` marked (whole keywords, or stretches of text). */
export function drawLine(
  index: FindIndex,
  line: IndexedLine,
  language: number,
  query: string,
  matched?: ReadonlySet<number>,
): DrawnLine {
  const folded = foldQuery(query);
  // `matched`: matchingKeywords(index, query), when the caller draws many lines for one query.
  const keywordIds = folded === '' ? new Set<number>() : (matched ?? matchingKeywords(index, folded));
  const builder = new DrawnTextBuilder();
  const keywordMarks: [number, number][] = [];
  const tails: number[] = [];
  const column = Math.min(Math.max(0, Math.trunc(language)), LanguageCount - 1);
  for (const piece of line.pieces) {
    if (piece.kind === 'break') builder.blank();
    else if (piece.kind === 'text') builder.append(piece.text, true);
    else {
      const keyword = index.keywords[piece.id];
      if (!keyword) continue;
      builder.blank();
      const span = builder.append(keyword.words[column] ?? '', false);
      builder.blank();
      if (keywordIds.has(piece.id) && span[1] > span[0]) keywordMarks.push(span);
      if ((keyword.tails[column] ?? '') !== '') tails.push(piece.id);
    }
  }
  // The second halves of split keywords ("um/zu sein") stand at the line's end.
  for (const id of tails) {
    const keyword = index.keywords[id] as IndexedKeyword;
    builder.blank();
    const span = builder.append(keyword.tails[column] ?? '', false);
    if (keywordIds.has(id) && span[1] > span[0]) keywordMarks.push(span);
  }
  const marks = folded === '' ? [] : [...keywordMarks, ...textMarks(builder.text, builder.fromText, folded)];
  marks.sort((a, b) => a[0] - b[0]);
  return { text: builder.text, marks };
}
