// A line's source form: the notation's markup reduced to its own vocabulary.
// Lines read from a file are input from anyone, so they are parsed here by a
// small tokenizer of our own (never by the document), reduced to the elements
// and attributes the notation defines and the examples use, and written back
// in one canonical form that the document's parser reads as the same tree.

export interface SourceText {
  readonly kind: 'text';
  readonly text: string;
}

export interface SourceElement {
  readonly kind: 'element';
  readonly tag: string;
  readonly attributes: readonly (readonly [string, string])[];
  readonly children: readonly SourceNode[];
}

export type SourceNode = SourceText | SourceElement;

/** The tags a line may hold, each with the attribute names it may carry. */
export interface LineVocabulary {
  readonly tags: ReadonlyMap<string, ReadonlySet<string>>;
}

/** Deeper nesting than this is flattened: no line of the notation comes near it. */
export const MaxNesting = 64;

/** Elements that hold no content. */
const VoidTags: ReadonlySet<string> = new Set([
  'area', 'base', 'br', 'col', 'embed', 'hr', 'img', 'input', 'keygen', 'link', 'meta', 'param', 'source', 'track', 'wbr',
]);

/** Elements whose content is text up to their end tag, never markup. */
const RawTextTags: ReadonlySet<string> = new Set([
  'script', 'style', 'xmp', 'iframe', 'noembed', 'noframes', 'noscript', 'textarea', 'title', 'plaintext',
]);

/**
 * Document elements that load, run, submit or change how the rest of a line is
 * parsed: never part of a line, even if an example held one.
 */
const NeverAllowedTags: ReadonlySet<string> = new Set([
  ...VoidTags, ...RawTextTags,
  'a', 'applet', 'audio', 'body', 'button', 'canvas', 'datalist', 'details', 'dialog', 'div', 'fieldset', 'form',
  'foreignobject', 'frame', 'frameset', 'head', 'html', 'image', 'label', 'legend', 'li', 'math', 'object',
  'ol', 'optgroup', 'option', 'p', 'picture', 'portal', 'pre', 'select', 'slot', 'svg', 'table', 'tbody', 'td',
  'template', 'tfoot', 'th', 'thead', 'tr', 'ul', 'video', 'frame', 'marquee', 'menu', 'output', 'progress',
]);

/** Attributes that name something to load or submit to. */
const UrlAttributes: ReadonlySet<string> = new Set([
  'href', 'src', 'srcset', 'action', 'formaction', 'poster', 'data', 'codebase', 'background', 'ping', 'manifest',
  'lowsrc', 'xlink:href', 'xmlns', 'xmlns:xlink', 'is', 'srcdoc', 'cite', 'longdesc', 'usemap',
]);

/** An attribute value that reads as an address or a script. */
const AddressValue = /(?:[a-z][a-z0-9+.-]*:\/\/|javascript:|vbscript:|data:|url\s*\(|expression\s*\()/i;

/**
 * The properties the text palette sets on the characters it styles (a unit test
 * holds this to the palette's own table). No other property, such as a position
 * that could lay a line over the window, comes in from a file.
 */
export const StyledTextProperties: ReadonlySet<string> = new Set([
  'color', 'font-size', 'font-family', 'font-weight', 'font-style', 'text-decoration',
]);

/**
 * One declaration: a property and a value of words, numbers and colours. A
 * colour may be an rgb() or rgba() of numbers, the form in which an engine
 * writes back the colour a pick gave.
 */
const StyleDeclaration = /^\s*([a-z-]+)\s*:\s*(?:[#a-z0-9 .,%-]|rgba?\([0-9 .,%/]*\))+\s*$/i;

function isSafeStyle(value: string): boolean {
  return value.split(';').every((declaration) => {
    if (declaration.trim() === '') return true;
    const match = StyleDeclaration.exec(declaration);
    return match !== null && StyledTextProperties.has((match[1] as string).toLowerCase());
  });
}

function isAllowedAttribute(name: string, value: string): boolean {
  if (name.startsWith('on') || UrlAttributes.has(name)) return false;
  if (AddressValue.test(value)) return false;
  if (name === 'style') return isSafeStyle(value);
  return true;
}

/** A tag the examples use outside the notation's own is kept only when it is plain phrasing or an element name of no definition. */
function isPlainTagName(tag: string): boolean {
  return /^[a-z][a-z0-9]*(?:-[a-z0-9]*)*$/.test(tag) && !NeverAllowedTags.has(tag);
}

/**
 * The vocabulary of lines: the notation's own tags, the other plain tags the
 * examples use, and for each tag the attribute names the examples give it.
 */
export function buildVocabulary(notationTags: readonly string[], exampleLines: readonly string[]): LineVocabulary {
  const tags = new Map<string, Set<string>>();
  for (const tag of notationTags) tags.set(tag.toLowerCase(), new Set());
  const visit = (nodes: readonly SourceNode[]): void => {
    for (const node of nodes) {
      if (node.kind !== 'element') continue;
      if (!tags.has(node.tag) && isPlainTagName(node.tag)) tags.set(node.tag, new Set());
      const names = tags.get(node.tag);
      if (names) for (const [name, value] of node.attributes) if (isAllowedAttribute(name, value)) names.add(name);
      visit(node.children);
    }
  };
  for (const line of exampleLines) visit(parseLineMarkup(line));
  return { tags };
}

// ---------------------------------------------------------------- character references

const NamedReferences: Readonly<Record<string, string>> = {
  amp: '&', lt: '<', gt: '>', quot: '"', apos: "'", nbsp: '\u00a0', thinsp: '\u2009', ensp: '\u2002',
  emsp: '\u2003', zwj: '\u200d', zwnj: '\u200c', shy: '\u00ad', ndash: '\u2013', mdash: '\u2014',
  hellip: '\u2026', lsquo: '\u2018', rsquo: '\u2019', ldquo: '\u201c', rdquo: '\u201d', laquo: '\u00ab',
  raquo: '\u00bb', copy: '\u00a9', deg: '\u00b0', times: '\u00d7', divide: '\u00f7', middot: '\u00b7',
  bull: '\u2022', euro: '\u20ac', minus: '\u2212', le: '\u2264', ge: '\u2265', ne: '\u2260', infin: '\u221e',
  forall: '\u2200', exist: '\u2203', isin: '\u2208', sum: '\u2211', int: '\u222b', radic: '\u221a',
};

/** The code points 0x80 to 0x9F of a numeric reference, as a document parser maps them. */
const Windows1252: readonly number[] = [
  0x20ac, 0x81, 0x201a, 0x192, 0x201e, 0x2026, 0x2020, 0x2021, 0x2c6, 0x2030, 0x160, 0x2039, 0x152, 0x8d, 0x17d,
  0x8f, 0x90, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014, 0x2dc, 0x2122, 0x161, 0x203a, 0x153, 0x9d,
  0x17e, 0x178,
];

function codePointText(code: number): string {
  if (code === 0 || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return '\ufffd';
  if (code >= 0x80 && code <= 0x9f) return String.fromCodePoint(Windows1252[code - 0x80] as number);
  return String.fromCodePoint(code);
}

const Reference = /&(?:#([0-9]{1,8});?|#[xX]([0-9a-fA-F]{1,8});?|([a-zA-Z][a-zA-Z0-9]{1,15});)/y;

/** Decodes the character references of `text`; an unknown name stays as written. */
function decodeReferences(text: string): string {
  if (!text.includes('&')) return text.replace(/\0/g, '\ufffd');
  let out = '';
  let i = 0;
  while (i < text.length) {
    const amp = text.indexOf('&', i);
    if (amp < 0) {
      out += text.slice(i);
      break;
    }
    out += text.slice(i, amp);
    Reference.lastIndex = amp;
    const match = Reference.exec(text);
    if (match === null) {
      out += '&';
      i = amp + 1;
    } else if (match[1] !== undefined) {
      out += codePointText(parseInt(match[1], 10));
      i = Reference.lastIndex;
    } else if (match[2] !== undefined) {
      out += codePointText(parseInt(match[2], 16));
      i = Reference.lastIndex;
    } else {
      const named = NamedReferences[match[3] as string];
      if (named !== undefined && Object.hasOwn(NamedReferences, match[3] as string)) {
        out += named;
        i = Reference.lastIndex;
      } else {
        out += '&';
        i = amp + 1;
      }
    }
  }
  return out.replace(/\0/g, '\ufffd');
}

// ---------------------------------------------------------------- tokenizer and tree

interface OpenElement {
  tag: string;
  attributes: (readonly [string, string])[];
  children: SourceNode[];
}

const Space = /[\t\n\f\r ]/;

/** Parses one line of markup into a tree, as leniently as a document parser, without running anything. */
export function parseLineMarkup(markup: string): SourceNode[] {
  const root: OpenElement = { tag: '', attributes: [], children: [] };
  const stack: OpenElement[] = [root];
  const top = (): OpenElement => stack[stack.length - 1] as OpenElement;
  const addText = (text: string): void => {
    if (text === '') return;
    const siblings = top().children;
    const last = siblings[siblings.length - 1];
    if (last !== undefined && last.kind === 'text') siblings[siblings.length - 1] = { kind: 'text', text: last.text + text };
    else siblings.push({ kind: 'text', text });
  };
  const closeTo = (index: number): void => {
    while (stack.length > index) {
      const element = stack.pop() as OpenElement;
      top().children.push({ kind: 'element', tag: element.tag, attributes: element.attributes, children: element.children });
    }
  };

  const n = markup.length;
  let i = 0;
  let textStart = 0;
  const flushText = (end: number): void => addText(decodeReferences(markup.slice(textStart, end)));

  while (i < n) {
    if (markup[i] !== '<') {
      i += 1;
      continue;
    }
    const next = markup[i + 1] ?? '';
    if (/[a-zA-Z]/.test(next)) {
      const tag = readTag(markup, i + 1);
      if (tag === null) {
        // A tag cut off by the end of the line is dropped, as a document parser does.
        flushText(i);
        top().children.push(CommentMark);
        textStart = n;
        i = n;
        break;
      }
      flushText(i);
      i = tag.end;
      textStart = i;
      if (RawTextTags.has(tag.name)) {
        const close = findRawTextEnd(markup, i, tag.name);
        const content = markup.slice(i, close.contentEnd);
        top().children.push({ kind: 'element', tag: tag.name, attributes: tag.attributes, children: content === '' ? [] : [{ kind: 'text', text: content.replace(/\0/g, '\ufffd') }] });
        i = close.end;
        textStart = i;
      } else if (VoidTags.has(tag.name)) {
        top().children.push({ kind: 'element', tag: tag.name, attributes: tag.attributes, children: [] });
      } else if (stack.length > MaxNesting) {
        // Too deep: the element is left out, its content stays where it stands.
        top().children.push(CommentMark);
      } else {
        stack.push({ tag: tag.name, attributes: tag.attributes, children: [] });
      }
    } else if (next === '/') {
      const after = markup[i + 2] ?? '';
      if (/[a-zA-Z]/.test(after)) {
        const tag = readTag(markup, i + 2);
        flushText(i);
        if (tag === null) {
          textStart = n;
          i = n;
          break;
        }
        i = tag.end;
        textStart = i;
        for (let k = stack.length - 1; k > 0; k -= 1) {
          if ((stack[k] as OpenElement).tag === tag.name) {
            closeTo(k);
            break;
          }
        }
      } else if (after === '>') {
        flushText(i);
        i += 3;
        textStart = i;
      } else if (after === '') {
        i += 2;
      } else {
        flushText(i);
        i = skipBogusComment(markup, i + 2, stack);
        textStart = i;
      }
    } else if (next === '!' || next === '?') {
      flushText(i);
      if (markup.startsWith('<!--', i)) {
        const end = markup.indexOf('-->', i + 4);
        i = end < 0 ? n : end + 3;
      } else {
        i = markup.indexOf('>', i + 2);
        i = i < 0 ? n : i + 1;
      }
      top().children.push(CommentMark);
      textStart = i;
    } else {
      i += 1;
    }
  }
  flushText(n);
  closeTo(1);
  return root.children;
}

/** Stands where a comment was: no element, but something left out. */
const CommentMark: SourceElement = { kind: 'element', tag: '!--', attributes: [], children: [] };

function skipBogusComment(markup: string, from: number, stack: OpenElement[]): number {
  const end = markup.indexOf('>', from);
  (stack[stack.length - 1] as OpenElement).children.push(CommentMark);
  return end < 0 ? markup.length : end + 1;
}

function findRawTextEnd(markup: string, from: number, tag: string): { contentEnd: number; end: number } {
  const lower = markup.toLowerCase();
  let at = from;
  for (;;) {
    const found = lower.indexOf('</' + tag, at);
    if (found < 0 || tag === 'plaintext') return { contentEnd: markup.length, end: markup.length };
    const after = markup[found + 2 + tag.length] ?? '';
    if (after === '' || after === '>' || after === '/' || Space.test(after)) {
      const close = markup.indexOf('>', found);
      return { contentEnd: found, end: close < 0 ? markup.length : close + 1 };
    }
    at = found + 1;
  }
}

interface TagToken {
  name: string;
  attributes: (readonly [string, string])[];
  end: number;
}

/** Reads a tag from its name at `from` to its ">"; null when the line ends inside it. */
function readTag(markup: string, from: number): TagToken | null {
  const n = markup.length;
  let i = from;
  while (i < n && !Space.test(markup[i] as string) && markup[i] !== '/' && markup[i] !== '>') i += 1;
  const name = markup.slice(from, i).toLowerCase().replace(/\0/g, '\ufffd');
  const attributes: (readonly [string, string])[] = [];
  const seen = new Set<string>();
  for (;;) {
    while (i < n && (Space.test(markup[i] as string) || markup[i] === '/')) i += 1;
    if (i >= n) return null;
    if (markup[i] === '>') return { name, attributes, end: i + 1 };
    // An attribute name; a leading "=" belongs to it.
    const nameStart = i;
    i += 1;
    while (i < n && !Space.test(markup[i] as string) && !'/>='.includes(markup[i] as string)) i += 1;
    const attributeName = markup.slice(nameStart, i).toLowerCase().replace(/\0/g, '\ufffd');
    while (i < n && Space.test(markup[i] as string)) i += 1;
    let value = '';
    if (markup[i] === '=') {
      i += 1;
      while (i < n && Space.test(markup[i] as string)) i += 1;
      const quote = markup[i];
      if (quote === '"' || quote === "'") {
        const close = markup.indexOf(quote, i + 1);
        if (close < 0) return null;
        value = markup.slice(i + 1, close);
        i = close + 1;
      } else {
        const valueStart = i;
        while (i < n && !Space.test(markup[i] as string) && markup[i] !== '>') i += 1;
        value = markup.slice(valueStart, i);
      }
      value = decodeReferences(value);
    }
    // The first of two attributes with the same name counts.
    if (!seen.has(attributeName)) {
      seen.add(attributeName);
      attributes.push([attributeName, value]);
    }
  }
}

// ---------------------------------------------------------------- reducing and writing

export interface SanitizedLine {
  /** The line in canonical source form. */
  readonly markup: string;
  /** Whether anything of the line (an element, an attribute, a comment) was left out. */
  readonly leftOut: boolean;
}

/** Reduces parsed nodes to the vocabulary: other elements give way to their text, other attributes are dropped. */
export function reduceToVocabulary(nodes: readonly SourceNode[], vocabulary: LineVocabulary): { nodes: SourceNode[]; leftOut: boolean } {
  let leftOut = false;
  const reduce = (list: readonly SourceNode[], depth: number): SourceNode[] => {
    const out: SourceNode[] = [];
    for (const node of list) {
      if (node.kind === 'text') {
        out.push(node);
        continue;
      }
      const allowed = vocabulary.tags.get(node.tag);
      if (allowed === undefined || depth >= MaxNesting) {
        leftOut = true;
        out.push(...reduce(node.children, depth));
        continue;
      }
      const attributes = node.attributes.filter(([name, value]) => allowed.has(name) && isAllowedAttribute(name, value));
      if (attributes.length !== node.attributes.length) leftOut = true;
      out.push({ kind: 'element', tag: node.tag, attributes, children: reduce(node.children, depth + 1) });
    }
    return out;
  };
  return { nodes: reduce(nodes, 0), leftOut };
}

const TextEscapes: Readonly<Record<string, string>> = {
  '&': '&amp;',
  '<': '&lt;',
  '>': '&gt;',
  '"': '&quot;',
  '\u00a0': '&nbsp;',
  '\u200b': '&#8203;',
};

/** Characters written as references: markup signs, the invisible blanks, and control characters (so a line stays one line). */
const TextEscaped = /[&<>\u00a0\u200b\u0000-\u0008\u000a-\u001f\u007f]/g;
const ValueEscaped = /[&<>"\u00a0\u200b\u0000-\u0008\u000a-\u001f\u007f]/g;

function escapeCharacter(c: string): string {
  return TextEscapes[c] ?? `&#${c.charCodeAt(0)};`;
}

/** Writes nodes in canonical form: every element closed, every value double-quoted. */
export function writeSourceNodes(nodes: readonly SourceNode[]): string {
  let out = '';
  for (const node of nodes) {
    if (node.kind === 'text') {
      out += node.text.replace(TextEscaped, escapeCharacter);
      continue;
    }
    out += '<' + node.tag;
    for (const [name, value] of node.attributes) out += ` ${name}="${value.replace(ValueEscaped, escapeCharacter)}"`;
    out += '>' + writeSourceNodes(node.children) + `</${node.tag}>`;
  }
  return out;
}

/** Parses a line, reduces it to the vocabulary and writes it in canonical form. */
export function sanitizeLine(markup: string, vocabulary: LineVocabulary): SanitizedLine {
  const reduced = reduceToVocabulary(parseLineMarkup(markup), vocabulary);
  return { markup: writeSourceNodes(reduced.nodes), leftOut: reduced.leftOut };
}

/** The text a line's markup shows, such as a title's: references decoded, elements gone. */
export function markupText(markup: string): string {
  const collect = (nodes: readonly SourceNode[]): string =>
    nodes.map((node) => (node.kind === 'text' ? node.text : RawTextTags.has(node.tag) ? '' : collect(node.children))).join('');
  return collect(parseLineMarkup(markup));
}
