// The element kinds every notation tag derives from. A kind styles the element
// once, when it is created; the tag's own rules (attach) run on every connect.
//
// Lines are set with innerHTML, so their elements are upgraded on insertion and
// already sit in the tree (with their attributes) when the constructor runs:
// the kind styling goes there. document.createElement constructs a bare element
// and forbids the constructor to add attributes, so such elements take their
// kind styling at the start of their first connect instead.
import { raise } from '../bus';
import { notationConstants } from './constants';

/** True while drawn markup is set back in place: elements neither style their kind nor draw. */
let settingDrawnMarkup = false;

/**
 * Sets markup serialized from drawn elements (a line as it was shown) into
 * `target` exactly as it reads: the elements are created, so their events
 * work, but they neither style their kind nor draw themselves again, which
 * would redraw keywords from the tables over what the line showed.
 */
export function setDrawnMarkup(target: Element, markup: string): void {
  settingDrawnMarkup = true;
  try {
    target.innerHTML = markup;
  } finally {
    settingDrawnMarkup = false;
  }
}

/** Kinds without styling or events (t-, x-, s-, ss-, k-): only their attach rules. */
export abstract class PlainElement extends HTMLElement {
  connectedCallback(): void {
    if (settingDrawnMarkup) return;
    this.attach();
  }

  protected attach(): void {}
}

export abstract class NotationElement extends HTMLElement {
  #kindStyled = false;
  #presentationOnly = false;
  /** The content the markup gave, kept while a language's word stands in its place. */
  #ownContent: string | null = null;

  constructor() {
    super();
    this.addEventListener('click', () => {
      if (!this.#presentationOnly) raise('QUORETTE', { Element: this, Operator: 'click' });
    });
    // Drawn markup already holds the kind's styling.
    if (settingDrawnMarkup) this.#kindStyled = true;
    else if (this.parentNode !== null || this.hasAttributes()) this.#styleKindOnce();
  }

  connectedCallback(): void {
    if (this.#presentationOnly || settingDrawnMarkup) return;
    this.#styleKindOnce();
    this.attach();
  }

  /**
   * Draws again, in place, the words the current language decides (a keyword's
   * table word); every other node is kept. Tags that draw no such words do nothing.
   */
  redrawWords(): void {
    if (!this.#presentationOnly) this.drawWords();
  }

  /** The language's words: run by attach and by redrawWords. */
  protected drawWords(): void {}

  /**
   * Draws a found table cell (cells may carry markup). A cell not found keeps
   * the content the markup gave, as a first drawing would; nothing is written
   * when the element already shows what it would draw.
   */
  protected drawCell(cell: string | undefined): void {
    if (cell === undefined) {
      if (this.#ownContent !== null) {
        this.innerHTML = this.#ownContent;
        this.#ownContent = null;
      }
      return;
    }
    this.#ownContent ??= this.firstChild === null ? '' : this.innerHTML;
    if (/[<&]/.test(cell)) this.innerHTML = cell;
    else this.drawText(cell);
  }

  /** Sets the element's text, unless it is already exactly that one text. */
  protected drawText(text: string): void {
    const only = this.firstChild;
    const same = text === '' ? only === null : only instanceof Text && only.nextSibling === null && only.data === text;
    if (!same) this.textContent = text;
  }

  /** Makes this element a drawing only: no kind styling, attach rules or events. Call before inserting it. */
  markPresentationOnly(): void {
    this.#presentationOnly = true;
  }

  protected get presentationOnly(): boolean {
    return this.#presentationOnly;
  }

  #styleKindOnce(): void {
    if (this.#kindStyled) return;
    this.#kindStyled = true;
    this.styleKind();
  }

  protected styleKind(): void {
    this.style.position = 'relative';
  }

  protected attach(): void {}
}

export abstract class KeywordElement extends NotationElement {
  protected override styleKind(): void {
    super.styleKind();
    this.classList.add('sKW');
    this.style.fontFamily = notationConstants().SansFont;
    this.style.fontSize = '0.82rem';
    this.style.paddingLeft = '0.1em';
    this.style.paddingRight = '0.1em';
  }
}

export abstract class ReservedWordElement extends NotationElement {
  protected override styleKind(): void {
    super.styleKind();
    this.classList.add('sRW');
    this.style.fontFamily = notationConstants().SansFont;
    this.style.fontSize = '0.82rem';
  }
}

export abstract class OrdinaryWordElement extends NotationElement {
  protected override styleKind(): void {
    super.styleKind();
    this.classList.add('sOW');
    this.style.fontFamily = notationConstants().SansFont;
    this.style.fontSize = '1.0rem';
  }
}

export abstract class MathWordElement extends NotationElement {
  protected override styleKind(): void {
    super.styleKind();
    this.style.fontFamily = notationConstants().MathSerifFont;
    this.style.fontSize = '1.0em';
    this.style.fontStyle = 'italic';
  }
}

/** Padding-right from the parent group's GpR, or none when the parent has no GpR. */
export function padRightFromGroup(element: HTMLElement): void {
  element.style.paddingRight = element.parentElement?.getAttribute('GpR') ?? '';
}

/** Replaces the ordinary-word look by the keyword look (c-e, c-i). */
export function useKeywordLook(element: HTMLElement): void {
  element.classList.replace('sOW', 'sKW');
  element.style.fontSize = '0.82rem';
}
