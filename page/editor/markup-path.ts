// Paths into a text literal's markup. The literal's inner markup is reduced to
// an encoding in which every opening tag is "•", every closing tag is "/" and
// text stands as its characters; walking that encoding turns a character offset
// into the path of child indexes of the node that holds the character, and the
// offset inside that node. Pure string work: the DOM side lives in selection-wrap.

/** An opening tag in the encoding. */
export const OPEN_MARK = '\u2022';
/** A closing tag in the encoding. */
export const CLOSE_MARK = '/';
/** What a text character that reads like a marker becomes: it still counts as one character. */
const TEXT_STAND_IN = '_';

/** Elements that have no closing tag: each stands as an empty element. */
const VOID_TAGS: ReadonlySet<string> = new Set([
  'area', 'base', 'br', 'col', 'embed', 'hr', 'img', 'input', 'link', 'meta', 'source', 'track', 'wbr',
]);

/** The named entities a serializer writes in text, and the one character each stands for. */
const NAMED_ENTITIES: Readonly<Record<string, string>> = {
  amp: '&',
  lt: '<',
  gt: '>',
  quot: '"',
  apos: "'",
  nbsp: '\u00a0',
};

/** The position after the tag that starts at `start` ("<"), quoted attribute values skipped. */
function tagEnd(markup: string, start: number): number {
  let quote = '';
  for (let i = start + 1; i < markup.length; i += 1) {
    const ch = markup[i];
    if (quote) {
      if (ch === quote) quote = '';
    } else if (ch === '"' || ch === "'") {
      quote = ch;
    } else if (ch === '>') {
      return i + 1;
    }
  }
  return markup.length;
}

/** The entity at `start` ("&") as [its character(s), its length in the markup], or null when it is none. */
function entityAt(markup: string, start: number): [string, number] | null {
  const match = /^&(#[xX][0-9a-fA-F]+|#[0-9]+|[a-zA-Z]+);/.exec(markup.slice(start, start + 12));
  if (!match) return null;
  const name = match[1] as string;
  let text: string | undefined;
  if (name.startsWith('#x') || name.startsWith('#X')) text = String.fromCodePoint(parseInt(name.slice(2), 16));
  else if (name.startsWith('#')) text = String.fromCodePoint(parseInt(name.slice(1), 10));
  else text = NAMED_ENTITIES[name];
  return text === undefined ? null : [text, match[0].length];
}

/** A text character as the encoding holds it: markers in the text must not read as tags. */
function textCharacter(ch: string): string {
  return ch === OPEN_MARK || ch === CLOSE_MARK ? TEXT_STAND_IN : ch;
}

/**
 * The encoding of a literal's inner markup: "•" for every opening tag, "/" for
 * every closing tag (a void element is "•/"), comments dropped, and the text in
 * characters, so that an entity such as "&amp;" counts once, as the caret offsets
 * that are walked through it count it.
 */
export function encodeMarkupPath(markup: string): string {
  let encoding = '';
  let i = 0;
  while (i < markup.length) {
    const ch = markup[i] as string;
    if (ch === '<' && markup.startsWith('<!--', i)) {
      const close = markup.indexOf('-->', i + 4);
      i = close < 0 ? markup.length : close + 3;
    } else if (ch === '<' && /^<\/?[a-zA-Z]/.test(markup.slice(i, i + 3))) {
      const end = tagEnd(markup, i);
      if (markup[i + 1] === '/') {
        encoding += CLOSE_MARK;
      } else {
        const name = (/^<([^\s/>]+)/.exec(markup.slice(i, end)) as RegExpExecArray)[1] as string;
        encoding += VOID_TAGS.has(name.toLowerCase()) ? OPEN_MARK + CLOSE_MARK : OPEN_MARK;
      }
      i = end;
    } else if (ch === '&') {
      const entity = entityAt(markup, i);
      if (entity) {
        encoding += [...entity[0]].map(textCharacter).join('');
        i += entity[1];
      } else {
        encoding += ch;
        i += 1;
      }
    } else {
      encoding += textCharacter(ch);
      i += 1;
    }
  }
  return encoding;
}

/** A node inside a literal: its path of child indexes from the literal, and a character offset in it. */
export interface MarkupPosition {
  readonly path: readonly number[];
  readonly offset: number;
}

/**
 * Walks an encoding to the character `offset`. Tags are not characters, so the
 * limit of the walk grows by one at every tag marker. With `bias` 1 a position
 * exactly at a node boundary moves into the following node (at offset 0), which
 * is what a selection's start wants; with `bias` 0 it stays at the end of the
 * preceding node, which is what a selection's end wants.
 */
export function offsetToPath(encoding: string, offset: number, bias: 0 | 1): MarkupPosition {
  const path: number[] = [];
  let state: 'Open' | 'Close' | 'Text' = 'Open';
  // Text before any tag counts from the literal's own start.
  let lastTag = -1;
  let limit = offset;
  const nextSibling = (): void => {
    if (path.length > 0) path[path.length - 1] = (path[path.length - 1] as number) + 1;
    else path.push(0);
  };
  for (let i = 0; i < limit + bias && i < encoding.length; i += 1) {
    const ch = encoding[i];
    if (ch === OPEN_MARK) {
      if (state === 'Open') path.push(0);
      else nextSibling();
      state = 'Open';
      lastTag = i;
      limit += 1;
    } else if (ch === CLOSE_MARK) {
      // An element closed right after it opened is empty: the path stays on it.
      if (state !== 'Open') path.pop();
      state = 'Close';
      lastTag = i;
      limit += 1;
    } else {
      if (state === 'Open') path.push(0);
      else if (state === 'Close') nextSibling();
      state = 'Text';
    }
  }
  return { path, offset: limit - lastTag - 1 };
}

/** True when `prefix` is a prefix of `path` (equal paths included). */
export function isPathPrefix(prefix: readonly number[], path: readonly number[]): boolean {
  return prefix.length <= path.length && prefix.every((index, i) => path[i] === index);
}
