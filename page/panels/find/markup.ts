// Reading a line's markup for the find box without drawing it: the markup is
// parsed into a small tree (with the HTML parser's main repairs: an end tag
// closes everything opened inside its element, a stray end tag is dropped),
// and the tree becomes pieces: keywords, which draw a table row's word in each
// language, and text (names, literals, comments, signs). Pure string work;
// outside markup only ever becomes text here.
import { parseDecimalInteger } from '../../notation/integer-attribute';
import * as Tables from '../../notation/keyword-tables';
import type { KeywordTable } from '../../notation/keyword-tables';
import { LanguageCount } from '../../languages';
import { Tag } from '../../notation/tag-names';

export interface MarkupElement {
  readonly tag: string;
  readonly attributes: ReadonlyMap<string, string>;
  readonly children: MarkupNode[];
}
export type MarkupNode = MarkupElement | string;

/** What a line draws, in order. */
export type Piece =
  | { readonly kind: 'text'; readonly text: string }
  /** A boundary that reads as a blank (a token group, a spacing element, a keyword's padding). */
  | { readonly kind: 'break' }
  /** words[l]: what the keyword draws in place in language l; tails[l]: what it sends to the line's end. */
  | { readonly kind: 'keyword'; readonly words: readonly string[]; readonly tails: readonly string[] };

/** Elements nest at most this deep; deeper ones stand beside one another, as in the engines' parsers. */
const MAX_DEPTH = 512;

const VOID_TAGS: ReadonlySet<string> = new Set([
  'area', 'base', 'br', 'col', 'embed', 'hr', 'img', 'input', 'link', 'meta', 'source', 'track', 'wbr',
]);

const NAMED_ENTITIES: Readonly<Record<string, string>> = {
  amp: '&', lt: '<', gt: '>', quot: '"', apos: "'", nbsp: '\u00a0',
};

/** Text with its character references replaced; an ampersand that starts none stays. */
export function decodeEntities(text: string): string {
  if (!text.includes('&')) return text;
  return text.replace(/&(#[xX][0-9a-fA-F]{1,6}|#[0-9]{1,7}|[a-zA-Z]{2,6});/g, (whole, name: string) => {
    let code: number | undefined;
    if (name.startsWith('#x') || name.startsWith('#X')) code = parseInt(name.slice(2), 16);
    else if (name.startsWith('#')) code = parseInt(name.slice(1), 10);
    else return NAMED_ENTITIES[name] ?? whole;
    return code > 0 && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff) ? String.fromCodePoint(code) : '\ufffd';
  });
}

function isBlank(ch: string | undefined): boolean {
  return ch === ' ' || ch === '\t' || ch === '\n' || ch === '\r' || ch === '\f';
}

function isAsciiLetter(ch: string | undefined): boolean {
  return ch !== undefined && /^[a-zA-Z]$/.test(ch);
}

interface Tag {
  readonly name: string;
  readonly closing: boolean;
  readonly attributes: Map<string, string>;
  readonly end: number;
}

/** The tag that starts at `start` ("<" followed by a letter, or "</" and a letter). */
function readTag(markup: string, start: number): Tag {
  const closing = markup[start + 1] === '/';
  let i = start + (closing ? 2 : 1);
  let name = '';
  while (i < markup.length && !isBlank(markup[i]) && markup[i] !== '/' && markup[i] !== '>') name += markup[i++];
  const attributes = new Map<string, string>();
  for (;;) {
    while (i < markup.length && (isBlank(markup[i]) || markup[i] === '/')) i += 1;
    if (i >= markup.length) break;
    if (markup[i] === '>') {
      i += 1;
      break;
    }
    // An attribute name may begin with "=" ("==d" is the attribute "=" with the value "d").
    let attribute = markup[i++] as string;
    while (i < markup.length && !isBlank(markup[i]) && !'/>='.includes(markup[i] as string)) attribute += markup[i++];
    while (i < markup.length && isBlank(markup[i])) i += 1;
    let value = '';
    if (markup[i] === '=') {
      i += 1;
      while (i < markup.length && isBlank(markup[i])) i += 1;
      const quote = markup[i];
      if (quote === '"' || quote === "'") {
        const close = markup.indexOf(quote, i + 1);
        const stop = close < 0 ? markup.length : close;
        value = markup.slice(i + 1, stop);
        i = stop + 1;
      } else {
        while (i < markup.length && !isBlank(markup[i]) && markup[i] !== '>') value += markup[i++];
      }
    }
    const key = attribute.toLowerCase();
    if (!attributes.has(key)) attributes.set(key, decodeEntities(value));
  }
  return { name: name.toLowerCase(), closing, attributes, end: Math.min(i, markup.length) };
}

/** The markup as a tree under a root element (tag ""). */
export function parseMarkup(markup: string): MarkupElement {
  const root: MarkupElement = { tag: '', attributes: new Map(), children: [] };
  const open: MarkupElement[] = [root];
  // How many elements of each tag are open: a stray end tag is known at once, however deep the nesting.
  const openCount = new Map<string, number>();
  let text = '';
  const top = (): MarkupElement => open[open.length - 1] as MarkupElement;
  const flush = (): void => {
    if (text !== '') top().children.push(decodeEntities(text));
    text = '';
  };
  let i = 0;
  while (i < markup.length) {
    const ch = markup[i] as string;
    if (ch !== '<') {
      const next = markup.indexOf('<', i + 1);
      const stop = next < 0 ? markup.length : next;
      text += markup.slice(i, stop);
      i = stop;
    } else if (markup.startsWith('<!--', i)) {
      flush();
      const close = markup.indexOf('-->', i + 4);
      i = close < 0 ? markup.length : close + 3;
    } else if (markup[i + 1] === '!' || markup[i + 1] === '?' || (markup[i + 1] === '/' && !isAsciiLetter(markup[i + 2]) && markup[i + 2] !== undefined && markup[i + 2] !== '>')) {
      // A declaration or a bogus comment: dropped up to its ">".
      flush();
      const close = markup.indexOf('>', i + 1);
      i = close < 0 ? markup.length : close + 1;
    } else if (isAsciiLetter(markup[i + 1]) || (markup[i + 1] === '/' && isAsciiLetter(markup[i + 2]))) {
      flush();
      const tag = readTag(markup, i);
      i = tag.end;
      if (tag.closing) {
        if ((openCount.get(tag.name) ?? 0) > 0) {
          // Closes it and everything opened inside it.
          for (let element = open.pop(); element && element !== root; element = open.pop()) {
            openCount.set(element.tag, (openCount.get(element.tag) ?? 1) - 1);
            if (element.tag === tag.name) break;
          }
        }
      } else {
        const element: MarkupElement = { tag: tag.name, attributes: tag.attributes, children: [] };
        top().children.push(element);
        if (!VOID_TAGS.has(tag.name) && open.length <= MAX_DEPTH) {
          open.push(element);
          openCount.set(tag.name, (openCount.get(tag.name) ?? 0) + 1);
        }
      }
    } else if (markup[i + 1] === '/' && markup[i + 2] === '>') {
      i += 3; // "</>" is dropped
    } else {
      text += ch;
      i += 1;
    }
  }
  flush();
  return root;
}

/** The text of a node and everything in it. */
export function textContent(node: MarkupNode): string {
  return typeof node === 'string' ? node : node.children.map(textContent).join('');
}

/** The text a cell of a keyword table draws (cells may carry markup). */
function cellText(cell: string): string {
  return textContent(parseMarkup(cell));
}

type Resolution =
  /** A table row; a missing cell keeps `fallback`; `tail`: the German slash sends the rest to the line's end. */
  | { readonly table: KeywordTable; readonly row: number | null; readonly fallback: string; readonly tail?: boolean }
  /** A sign or text drawn from attributes, the same in every language. */
  | { readonly sign: string }
  /** The element keeps its own content. */
  | null;

function pick<T>(choices: Readonly<Record<string, T>>, key: string | undefined): T | undefined {
  return key !== undefined && Object.hasOwn(choices, key) ? choices[key] : undefined;
}

const AuxiliaryTables: Readonly<Record<string, KeywordTable>> = {
  '1': Tables.AuxiliaryWords, '2': Tables.ConjunctionWords, '3': Tables.AssertionWords,
};
const FormTables: Readonly<Record<string, KeywordTable>> = {
  b: Tables.BeFormWords, h: Tables.HaveFormWords, m: Tables.ModalFormWords,
};
const PhraseTables: Readonly<Record<string, KeywordTable>> = { e: Tables.MustPhraseWords, a: Tables.CouldPhraseWords };
const ConceptKindRows: Readonly<Record<string, number>> = { t: 1, n: 2, l: 3, r: 4 };
const RowTags: Readonly<Record<string, KeywordTable>> = {
  'k-ka': Tables.PluralCopulaWords,
  'k-g': Tables.GenericVerbWords,
  'k-r': Tables.ReferenceWords,
  'k-c': Tables.CollectionKindWords,
  'a-r': Tables.CommandWords,
  'p-r': Tables.ReturnWords,
  'p-e': Tables.ScopeWords,
};
/** Tags that draw the text of their "_" attribute. */
const MarkTags: ReadonlySet<string> = new Set(['k-s', 'j-', 'x-kg']);
/** Tags whose ends read as blanks. */
const BreakTags: ReadonlySet<string> = new Set([
  Tag.TokenGroup,
  Tag.Segment,
  Tag.LineMarker,
  Tag.Comment,
  Tag.Annotation,
  'br',
  'div',
  'p',
]);

function row(element: MarkupElement, name: string): number | null {
  return parseDecimalInteger(element.attributes.get(name) ?? null);
}

/** What a notation tag draws, as its elements do when they attach (see the keyword elements). */
function resolve(element: MarkupElement, contentOf: () => string): Resolution {
  const a = element.attributes;
  const mark = a.get('_');
  const table = RowTags[element.tag];
  if (table) return { table, row: row(element, 'l'), fallback: contentOf() };
  switch (element.tag) {
    case Tag.OperatorKeyword:
      if (mark === 'cpy') return { sign: 'c=' };
      if (mark === 'lt') return { sign: '<' };
      if (mark === 'gt') return { sign: '>' };
      return a.has('l') ? { table: Tables.OperatorWords, row: row(element, 'l'), fallback: contentOf() } : { sign: mark ?? '' };
    case 'k-f': {
      const chosen = pick(AuxiliaryTables, a.get('v'));
      return chosen ? { table: chosen, row: row(element, 'l'), fallback: contentOf() } : null;
    }
    case 'k-a': {
      const chosen = pick(FormTables, a.get('a'));
      return chosen ? { table: chosen, row: row(element, 'l'), fallback: contentOf() } : null;
    }
    case 'k-q':
      return { table: Tables.InfinitiveWords, row: row(element, 'l'), fallback: contentOf(), tail: true };
    case 'k-u': {
      const chosen = pick(PhraseTables, a.get('v'));
      return chosen ? { table: chosen, row: row(element, 'l'), fallback: contentOf(), tail: true } : { sign: '' };
    }
    case 'k-n': {
      const l = row(element, 'l');
      return { table: Tables.NumberWords, row: l === null ? null : l + 3, fallback: contentOf() };
    }
    case 'k-m': {
      const v = a.get('v');
      if (v === 'f' || v === 'r' || v === 'ra' || v === 'fra') return null;
      if (mark !== 'x' && a.has('l')) return { table: Tables.ModifierWords, row: row(element, 'l'), fallback: mark ?? '' };
      return { sign: mark ?? '' };
    }
    case 'c-t': {
      const i = row(element, 'i');
      const chosen = i !== null && i >= 1 && i < Tables.ConceptKindWords.length ? i : pick(ConceptKindRows, a.get('v'));
      return chosen === undefined ? null : { table: Tables.ConceptKindWords, row: chosen, fallback: contentOf() };
    }
    case 'c-m':
      return a.get('d') === 'C' ? { table: Tables.ChemicalClassWords, row: row(element, '#'), fallback: contentOf() } : null;
    case 'g-':
      return { table: Tables.ParticleWords, row: row(element, 'i'), fallback: contentOf() };
    case 'g-b':
      return { table: Tables.ParticleWords, row: 9, fallback: contentOf() };
    case 'g-s':
      return mark === undefined ? { sign: '.' } : { table: Tables.ParticleWords, row: 3, fallback: contentOf() };
    case 'p-':
      if (mark === undefined) return { table: Tables.CopulaWords, row: row(element, 'v'), fallback: contentOf() };
      return { sign: mark === 'c' ? 'c=' : mark };
    case 'k-t':
      return { sign: mark === 't' ? "'" : (mark ?? '') };
    case 'm-m':
      return { sign: mark === 'q' ? "'" : (mark ?? '') };
    case 'k-i':
      return { sign: a.get('v') ?? '' };
    case 'p-1':
      return { sign: '↘' };
    case 'm-i':
      return { sign: '∫' };
    case 'o-':
      if (mark !== undefined) return { sign: mark };
      if (a.has('=')) return { sign: a.get('=') ?? '' };
      return a.get('v') === '∫' ? { sign: '∫' } : null;
    case 'l-m': {
      const entry = row(element, '#');
      const formula = entry !== null && entry >= 0 ? Tables.ChemicalFormulas[entry] : undefined;
      return a.get('d') === 'C' && formula !== undefined ? { sign: cellText(formula) } : null;
    }
    case 'w-': {
      const v = a.get('v');
      return { sign: v === '1' || v === '2' || v === '3' ? '' : ' ' };
    }
    default:
      return MarkTags.has(element.tag) ? { sign: mark ?? '' } : null;
  }
}

/** A table row as a keyword piece, or null when no language has a cell for it. */
function keywordPiece(table: KeywordTable, rowNumber: number | null, fallback: string, tail: boolean): Piece | null {
  const cells = rowNumber === null || rowNumber < 1 ? undefined : table[rowNumber];
  if (!cells || cells.length === 0) return null;
  const words: string[] = [];
  const tails: string[] = [];
  for (let language = 0; language < LanguageCount; language += 1) {
    const cell = cells[language];
    const drawn = cell === undefined ? fallback : cellText(cell);
    const slash = tail && cell !== undefined ? drawn.indexOf('/') : -1;
    words.push(slash < 0 ? drawn : drawn.slice(0, slash));
    tails.push(slash < 0 ? '' : drawn.slice(slash + 1));
  }
  return { kind: 'keyword', words, tails };
}

function appendPieces(node: MarkupNode, pieces: Piece[]): void {
  if (typeof node === 'string') {
    pieces.push({ kind: 'text', text: node });
    return;
  }
  const resolution = node.tag.includes('-') ? resolve(node, () => textContent(node)) : null;
  if (resolution && 'sign' in resolution) {
    pieces.push({ kind: 'break' }, { kind: 'text', text: resolution.sign }, { kind: 'break' });
    return;
  }
  if (resolution) {
    const keyword = keywordPiece(resolution.table, resolution.row, resolution.fallback, resolution.tail === true);
    if (keyword) pieces.push({ kind: 'break' }, keyword, { kind: 'break' });
    else pieces.push({ kind: 'break' }, { kind: 'text', text: resolution.fallback }, { kind: 'break' });
    return;
  }
  const breaks = BreakTags.has(node.tag);
  if (breaks) pieces.push({ kind: 'break' });
  for (const child of node.children) appendPieces(child, pieces);
  if (breaks) pieces.push({ kind: 'break' });
}

/** What a line of markup draws, piece by piece. */
export function linePieces(markup: string): Piece[] {
  const pieces: Piece[] = [];
  appendPieces(parseMarkup(markup), pieces);
  return pieces;
}

/** The plain text of a title's markup, cut before its note marker as the chapter picker cuts it. */
export function titleText(markup: string): string {
  const marker = markup.indexOf('<sup');
  return textContent(parseMarkup(marker < 0 ? markup : markup.slice(0, marker)))
    .replace(/\s+/g, ' ')
    .trim();
}
