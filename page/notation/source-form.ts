// The source form of a shown line: its elements with the attributes that are
// written, keyword elements without the words they draw, names and literals as
// typed. Everything the elements add when they attach (inline styles, classes,
// drawn words, spacing attributes, glyphs, a keyword's tail) is left behind.
import { LanguageCount } from '../languages';
import { drawingInLanguage } from './language';
import { type LineVocabulary, type SourceNode, writeSourceNodes } from './line-source';
import { ThirdElement } from './sign-elements';
import { Tag } from './tag-names';

/** What an element draws from its tag and attributes alone, by language: found by drawing a copy. */
const drawnContent = new Map<string, string>();

function drawnFromAttributes(host: HTMLElement, element: SourceNode & { kind: 'element' }, language: number): string {
  const markup = writeSourceNodes([element]);
  const key = `${language}\u0000${markup}`;
  let drawn = drawnContent.get(key);
  if (drawn === undefined) {
    drawn = drawingInLanguage(language, () => {
      // The copy is written from the reduced form, so only vocabulary reaches the parser.
      host.innerHTML = markup;
      const copy = host.firstElementChild;
      const content = copy === null ? '' : copy.innerHTML;
      host.replaceChildren();
      return content;
    });
    drawnContent.set(key, drawn);
  }
  return drawn;
}

/** A keyword's tail drawn at the end of its line, made again when the line is drawn. */
function isDrawnTail(element: Element): boolean {
  return element.hasAttribute('tail');
}

/** The red "--" that marks a commented-out line inside its start marker. */
function isCommentMark(node: Node | null): node is HTMLElement {
  return node instanceof HTMLSpanElement && node.textContent === '--' && node.parentElement?.localName === Tag.LineMarker;
}

/** A token group rewritten as a fraction keeps its own markup in a hidden paragraph before the drawing. */
function fractionSource(element: Element): Node[] | null {
  if (element.localName !== Tag.TokenGroup || element.firstElementChild?.localName !== 'p') return null;
  const kept = Array.from((element.firstElementChild as Element).childNodes);
  const last = kept[kept.length - 1];
  if (last instanceof Text && last.data === '...MathML') kept.pop();
  return kept;
}

/** m-f draws its content as the numerator of a third. */
function thirdSource(element: Element): Node[] | null {
  if (!(element instanceof ThirdElement)) return null;
  const numerator = element.querySelector('math > mfrac > mn');
  return numerator === null ? null : Array.from(numerator.childNodes);
}

class SourceReader {
  constructor(
    private readonly words: LineVocabulary,
    private readonly host: HTMLElement,
  ) {}

  nodes(list: Iterable<Node>): SourceNode[] {
    const out: SourceNode[] = [];
    for (const node of list) {
      if (node instanceof Text) out.push({ kind: 'text', text: node.data });
      else if (node instanceof Element) {
        const element = this.element(node);
        if (element !== null) out.push(element);
      }
    }
    return out;
  }

  private element(element: Element): SourceNode | null {
    const tag = element.localName;
    const allowed = this.words.tags.get(tag);
    // Seeds, glyphs, drawn signs and other additions are no part of the source.
    if (allowed === undefined || isDrawnTail(element) || isCommentMark(element)) return null;
    const attributes = Array.from(element.attributes)
      .filter((attribute) => allowed.has(attribute.name))
      .map((attribute) => [attribute.name, attribute.value] as const);
    const bare = { kind: 'element', tag, attributes, children: [] } as const;
    const kept = fractionSource(element) ?? thirdSource(element);
    if (kept !== null) return { ...bare, children: this.nodes(kept) };
    if (customElements.get(tag) === undefined) return { ...bare, children: this.nodes(element.childNodes) };
    if (this.drawsItsContent(element, bare)) return bare;
    const typed = { ...bare, children: this.nodes(element.childNodes) };
    // An element that draws the same from its attributes whatever it holds (a sign
    // typed into) would drop that content when the file opens: the file holds what
    // opening shows, so that it saves back to the same text.
    return this.ignoresItsContent(typed, bare) ? bare : typed;
  }

  private ignoresItsContent(typed: SourceNode & { kind: 'element' }, bare: SourceNode & { kind: 'element' }): boolean {
    return typed.children.length > 0 && drawnFromAttributes(this.host, typed, 0) === drawnFromAttributes(this.host, bare, 0);
  }

  /** Whether the element's content is what it draws from its attributes, in any language. */
  private drawsItsContent(element: Element, bare: SourceNode & { kind: 'element' }): boolean {
    const shown = Array.from(element.childNodes)
      .filter((child) => !isCommentMark(child))
      .map((child) => (child instanceof Element ? child.outerHTML : child instanceof Text ? escapeText(child.data) : ''))
      .join('');
    if (shown === '') return false;
    for (let language = 0; language < LanguageCount; language += 1) {
      if (drawnFromAttributes(this.host, bare, language) === shown) return true;
    }
    return false;
  }
}

/** Text as the document serializes it inside an element. */
function escapeText(text: string): string {
  return text.replace(/&/g, '&amp;').replace(/\u00a0/g, '&nbsp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

/** The source nodes of a shown line's text cell, reduced to `vocabulary`. */
export function lineSourceNodes(cell: Element, vocabulary: LineVocabulary): SourceNode[] {
  const host = document.createElement('div');
  host.style.display = 'none';
  document.body.append(host);
  try {
    const nodes = new SourceReader(vocabulary, host).nodes(cell.childNodes);
    // A commented-out line shows its "--" inside the start marker: in the source it follows it.
    const marker = cell.firstElementChild;
    if (marker?.localName === Tag.LineMarker && isCommentMark(marker.lastChild)) {
      const at = nodes.findIndex((node) => node.kind === 'element' && node.tag === Tag.LineMarker);
      nodes.splice(at + 1, 0, { kind: 'text', text: '--' });
    }
    return nodes;
  } finally {
    host.remove();
  }
}

/** A shown line in canonical source form, reduced to `vocabulary`. */
export function lineSourceMarkup(cell: Element, vocabulary: LineVocabulary): string {
  return writeSourceNodes(lineSourceNodes(cell, vocabulary));
}
