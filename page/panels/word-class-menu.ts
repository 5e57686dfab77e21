// The word-class menu: control-bar item 7 opens a menu of categories; pointing at
// one colours every element of the shown program that belongs to that word class,
// and a click opens its sub-categories, which colour only the class's elements
// that carry their pattern. Leaving an entry takes the colour off again.
import { listen, type ControlBarDetail } from '../bus';
import { styledElement as styled } from '../styled-element';
import { isWholeClass, matchesClassPattern } from './class-pattern';
import { holdsFormulaPart, holdsPlainFormulaPart, plainFormulaParts, restoreFormulaParts } from './formula-parts';
import {
  FIRST_LINE_MIN,
  SUB_CATEGORY_GAP,
  SUB_CATEGORY_SPANS,
  WordClasses,
  type ClassPattern,
} from './word-classes';
import { slot } from '../slot';

/** The control-bar item that opens the menu. */
const WORD_CLASSES_ITEM = '7';
/** Keyword-coloured tags: leaving gives them the keyword colour back. */
const KEYWORD_TAGS: ReadonlySet<string> = new Set(['C-K', 'A-K']);
const ENTRY_CLASS = 'item';
/** The sub-category menu's top padding when its entries stand on its first line. */
const FIRST_LINE_PADDING = '1.6%';
const SECOND_LINE_PADDING = '0.0%';

export class WordClassMenu {
  CategoryMenu: HTMLDivElement;
  SubCategoryMenu: HTMLDivElement;
  SubCategorySpan: HTMLSpanElement[];
  SubCategory: readonly (readonly string[])[];
  Tag: readonly (readonly string[])[];
  Attribute: readonly (readonly ClassPattern[])[];
  Styles: CSSStyleDeclaration;
  /** The colours given back on leaving, read when the menu is built. */
  KWColor: string;
  OWColor: string;
  /** The highlight colour. */
  WordClassesColor: string;
  /** The sub-category menu is open: leaving the category menu for it keeps the category menu. */
  private subCategoryMenuShown = false;

  constructor() {
    this.CategoryMenu = this.createCategoryMenu();
    this.SubCategoryMenu = this.createSubCategoryMenu();
    this.SubCategorySpan = this.createSubCategorySpans();
    this.SubCategory = WordClasses.map((c) => c.subCategories);
    this.Tag = WordClasses.map((c) => c.tags);
    this.Attribute = WordClasses.map((c) => c.patterns);
    this.Styles = getComputedStyle(document.documentElement);
    // Neither is set on the root yet while the page starts: both are empty, and
    // giving back an empty colour removes the inline one, so the theme shows again.
    this.KWColor = this.Styles.getPropertyValue('--dnKWColor').trim();
    this.OWColor = this.Styles.getPropertyValue('--dnOWColor').trim();
    this.WordClassesColor = this.Styles.getPropertyValue('--WordClassesColor').trim();
  }

  createCategoryMenu(): HTMLDivElement {
    const menu = styled(
      'div',
      'z-index:48; top:5%; left:50.8%; width:24.0%; height:11.6%; padding:1.6%;',
      'sCONTROLBARMENU sBoxShadow2',
    );
    WordClasses.forEach((wordClass, index) => {
      const entry = styled('span', '', ENTRY_CLASS);
      entry.innerHTML = wordClass.label;
      entry.addEventListener('mouseenter', () =>
        this.highlightCategory(this.Tag[index] ?? [], '', this.WordClassesColor),
      );
      entry.addEventListener('mouseleave', () => this.highlightCategory(this.Tag[index] ?? [], '', this.OWColor));
      entry.addEventListener('click', (event) => this.processSelectedCategory(event, index));
      menu.append(entry);
    });
    menu.addEventListener('mouseleave', () => {
      if (!this.subCategoryMenuShown) menu.style.visibility = 'hidden';
    });
    document.body.append(menu);
    return menu;
  }

  createSubCategoryMenu(): HTMLDivElement {
    const menu = styled(
      'div',
      'z-index:49; top:10.8%; left:52.6%; width:24%; height:10.5%; padding:1.6%; padding-top:0.6%;',
      'sCONTROLBARMENU sCONTROLBARSUBMENU sBoxShadow3',
    );
    menu.addEventListener('mouseleave', () => {
      this.subCategoryMenuShown = false;
      menu.style.visibility = 'hidden';
      this.CategoryMenu.style.visibility = 'visible';
    });
    document.body.append(menu);
    return menu;
  }

  createSubCategorySpans(): HTMLSpanElement[] {
    const spans = Array.from({ length: SUB_CATEGORY_SPANS }, () => document.createElement('span'));
    this.SubCategoryMenu.append(...spans);
    return spans;
  }

  /** Colours (or, with another colour, uncolours) the elements of `tags` that match `pattern`. */
  highlightCategory(tags: string | readonly string[], pattern: ClassPattern, colour: string): void {
    const highlighting = colour === this.WordClassesColor;
    for (const tag of typeof tags === 'string' ? [tags] : tags) {
      // A static copy: restoring formula parts must not disturb the walk.
      for (const element of [...document.getElementsByTagName(tag)] as HTMLElement[]) {
        if (isWholeClass(pattern)) {
          if (highlighting) {
            if (holdsFormulaPart(element)) plainFormulaParts(element);
            element.style.setProperty('color', colour, 'important');
          } else {
            if (holdsPlainFormulaPart(element)) restoreFormulaParts(element);
            const given = KEYWORD_TAGS.has(element.tagName) ? this.KWColor : colour;
            element.style.setProperty('color', given, 'important');
          }
        } else if (matchesClassPattern({ markup: element.outerHTML, attribute: (n) => element.getAttribute(n) }, pattern)) {
          element.style.setProperty('color', colour, 'important');
        }
      }
    }
  }

  /** A click on category `index`: its elements stay coloured and its sub-categories open. */
  processSelectedCategory(event: Event, index: number): void {
    event.stopPropagation();
    const tags = this.Tag[index] ?? [];
    this.highlightCategory(tags, '', this.WordClassesColor);
    for (const span of this.SubCategorySpan) span.innerHTML = '';
    const labels = (this.SubCategory[index] ?? []).map((label) => label + SUB_CATEGORY_GAP);
    const first = this.SubCategorySpan[0] as HTMLSpanElement;
    if (labels.length < FIRST_LINE_MIN) {
      first.innerHTML = '<br/>';
      this.SubCategoryMenu.style.paddingTop = SECOND_LINE_PADDING;
    } else {
      this.SubCategoryMenu.style.paddingTop = FIRST_LINE_PADDING;
    }
    this.subCategoryMenuShown = true;
    this.SubCategoryMenu.style.visibility = 'visible';
    labels.forEach((label, i) => {
      const span = this.SubCategorySpan[i + 1];
      if (!span) return;
      const pattern = this.Attribute[index]?.[i] ?? '';
      span.innerHTML = label;
      span.className = ENTRY_CLASS;
      span.onmouseenter = () => this.highlightCategory(tags, pattern, this.WordClassesColor);
      span.onmouseleave = () => this.highlightCategory(tags, pattern, this.OWColor);
    });
  }

  /** CONTROLBAR listener: item 7 opens the category menu. */
  showOnControlBar(detail: ControlBarDetail): void {
    if (detail.Category === WORD_CLASSES_ITEM) this.CategoryMenu.style.visibility = 'visible';
  }
}

const menu = slot<WordClassMenu>('WordClassMenu');

export function createWordClassMenu(): WordClassMenu {
  return menu.set(new WordClassMenu());
}

export const wordClassMenu: () => WordClassMenu = menu;

/** CONTROLBAR listener 2, registered before the menu is built; it reaches the menu when an item is clicked. */
export function listenWordClassMenu(): void {
  listen('CONTROLBAR', (detail) => wordClassMenu().showOnControlBar(detail));
}
