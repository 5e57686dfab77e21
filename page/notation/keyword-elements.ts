// Keyword elements: fixed words of the notation drawn from the keyword tables in
// the current language, and the small signs and markers drawn from attributes.
import { notationConstants } from './constants';
import { applyIndentStep } from './indent-steps';
import { parseDecimalInteger } from './integer-attribute';
import { keywordCell, keywordCellAt } from './keyword-lookup';
import { splitKeywordTail } from './keyword-tail';
import * as Tables from './keyword-tables';
import type { KeywordTable } from './keyword-tables';
import { KeywordElement, NotationElement, ReservedWordElement } from './kinds';
import { Tag } from './tag-names';

type StyleValues = Readonly<Partial<Record<'top' | 'fontSize' | 'fontWeight' | 'paddingLeft' | 'paddingRight' | 'color', string>>>;

function setStyle(element: HTMLElement, values: StyleValues): void {
  Object.assign(element.style, values);
}

function setPadding(element: HTMLElement, left: string, right: string): void {
  element.style.paddingLeft = left;
  element.style.paddingRight = right;
}

/** The text of an attribute, or nothing when it is absent. */
function attributeText(element: HTMLElement, name: string): string {
  return element.getAttribute(name) ?? '';
}

/** A keyword whose German form may carry a tail ("um/zu sein"): the head is drawn in place. */
abstract class TailKeywordElement extends KeywordElement {
  protected drawWithTail(cell: string | undefined): void {
    if (cell === undefined) {
      this.drawCell(cell);
      return;
    }
    const head = splitKeywordTail(cell, this);
    if (head !== null) this.drawCell(head);
  }
}

/** A tag that draws one table's row L and sets a fixed padding. */
function rowKeyword(table: KeywordTable, padding?: string): CustomElementConstructor {
  return class extends KeywordElement {
    protected override drawWords(): void {
      this.drawCell(keywordCellAt(table, this.getAttribute('L')));
    }
    protected override attach(): void {
      this.drawWords();
      if (padding !== undefined) setPadding(this, padding, padding);
    }
  };
}

// k-o's own position codes (not the script position codes).
const OperatorPositions: Readonly<Record<string, StyleValues>> = {
  '1': { top: '-0.55em', fontSize: '0.70em' },
  '1s': { top: '-0.50em', fontSize: '0.60em' },
  '2': { top: '-0.30em', fontSize: '0.80em', paddingRight: '0.05em' },
  // The keyword colour of the current theme.
  e: { top: '-0.25em', fontSize: '0.80em', paddingRight: '0.00em', color: 'var(--dnKWColor)' },
  '-': { top: '-0.45em', fontSize: '0.60em' },
};

const CopySign =
  '<span style="position:relative;top:-0.50em;font-size:0.60em;color:#787878">c</span>' +
  '<span style="font-size:0.90em;color:#787878">=</span>';

/** k-o marks drawn as a sign whatever the row and the language. */
const OperatorSigns: Readonly<Record<string, string>> = { lt: '<', gt: '>' };

export class OperatorKeywordElement extends KeywordElement {
  protected override drawWords(): void {
    const mark = this.getAttribute('_');
    if (mark === 'cpy') {
      if (this.innerHTML !== CopySign) this.innerHTML = CopySign;
    } else if (mark !== null && Object.hasOwn(OperatorSigns, mark)) this.drawText(OperatorSigns[mark] as string);
    else if (this.hasAttribute('L')) this.drawCell(keywordCellAt(Tables.OperatorWords, this.getAttribute('L')));
    else this.drawText(mark ?? '');
  }

  protected override attach(): void {
    const mark = this.getAttribute('_');
    this.drawWords();
    setPadding(this, '0.10em', '0.10em');
    if (mark === '∧' || mark === '∨') setStyle(this, { top: '-0.55em', fontSize: '0.70em' });
    else if (mark === '´') this.style.fontWeight = '700';
    const p = this.getAttribute('p');
    if (p !== null && Object.hasOwn(OperatorPositions, p)) setStyle(this, OperatorPositions[p] as StyleValues);
  }
}

const AuxiliaryTables: Readonly<Record<string, KeywordTable>> = {
  '1': Tables.AuxiliaryWords,
  '2': Tables.ConjunctionWords,
  '3': Tables.AssertionWords,
};

export class AuxiliaryKeywordElement extends KeywordElement {
  protected override drawWords(): void {
    const table = pick(AuxiliaryTables, this.getAttribute('v'));
    if (table) this.drawCell(keywordCellAt(table, this.getAttribute('L')));
  }

  protected override attach(): void {
    this.drawWords();
    applyIndentStep(this, this.getAttribute('t'));
  }
}

const FormTables: Readonly<Record<string, KeywordTable>> = {
  b: Tables.BeFormWords,
  h: Tables.HaveFormWords,
  m: Tables.ModalFormWords,
};

export class FormKeywordElement extends KeywordElement {
  protected override drawWords(): void {
    const table = pick(FormTables, this.getAttribute('a'));
    if (table) this.drawCell(keywordCellAt(table, this.getAttribute('L')));
  }

  protected override attach(): void {
    this.drawWords();
    setPadding(this, '0.1em', '0.1em');
  }
}

export class InfinitiveKeywordElement extends TailKeywordElement {
  protected override drawWords(): void {
    this.drawWithTail(keywordCellAt(Tables.InfinitiveWords, this.getAttribute('L')));
  }

  protected override attach(): void {
    this.drawWords();
  }
}

const PhraseTables: Readonly<Record<string, KeywordTable>> = {
  e: Tables.MustPhraseWords,
  a: Tables.CouldPhraseWords,
};

export class PhraseKeywordElement extends TailKeywordElement {
  protected override drawWords(): void {
    const table = pick(PhraseTables, this.getAttribute('v'));
    if (table) this.drawWithTail(keywordCellAt(table, this.getAttribute('L')));
    else this.drawText('');
  }

  protected override attach(): void {
    this.drawWords();
    applyIndentStep(this, this.getAttribute('t'));
    this.style.paddingRight = '0.1em';
  }
}

export class NumberKeywordElement extends KeywordElement {
  protected override drawWords(): void {
    // Row 1 "one", 2 "more", 3 "many", then the numbers from L 1 on.
    const l = parseDecimalInteger(this.getAttribute('L'));
    this.drawCell(keywordCell(Tables.NumberWords, l === null ? null : l + 3));
  }

  protected override attach(): void {
    this.drawWords();
  }
}

/** k-m variants that keep their own content (a marker, a raw text's mark). */
const OwnContentModifiers: ReadonlySet<string> = new Set(['f', 'r', 'ra', 'fra']);

export class ModifierKeywordElement extends KeywordElement {
  protected override drawWords(): void {
    const v = this.getAttribute('v');
    if (v !== null && OwnContentModifiers.has(v)) return;
    const mark = this.getAttribute('_');
    // The text of _, unless a row L names a word in the current language.
    const cell = mark !== 'x' && this.hasAttribute('L') ? keywordCellAt(Tables.ModifierWords, this.getAttribute('L')) : undefined;
    if (cell === undefined) this.drawText(mark ?? '');
    else this.drawCell(cell);
  }

  protected override attach(): void {
    const v = this.getAttribute('v');
    if (v === 'f') {
      this.style.paddingRight = '0.2em';
      return;
    }
    if (v === 'r' || v === 'ra' || v === 'fra') {
      // A raw marker: the token after it is set in the fixed font.
      this.style.paddingRight = '0.2em';
      const next = this.nextSibling;
      if (next instanceof HTMLElement) {
        next.style.fontFamily = notationConstants().FixedFont;
        next.style.fontSize = '0.82rem';
      }
      return;
    }
    const mark = this.getAttribute('_');
    this.drawWords();
    this.style.paddingLeft = '0.05em';
    if (mark === 'x') {
      setStyle(this, { top: '-0.3em', fontSize: '0.66em' });
      this.style.position = 'absolute';
    } else if (this.hasAttribute('L')) {
      // the word drawn above
    } else if (mark === '.') setStyle(this, { top: '-0.45em', fontSize: '1.15em' });
    else if (mark === '⬥') this.style.color = '#555';
    else if (mark === '+' || mark === '-' || mark === '±') setStyle(this, { top: '-0.45em', fontSize: '0.75em', color: '#666' });
    else if (mark === '?') setStyle(this, { top: '-0.45em', fontSize: '0.75em' });
  }
}

const ConceptKindRows: Readonly<Record<string, number>> = { t: 1, n: 2, l: 3, r: 4 };

export class ConceptKindElement extends KeywordElement {
  protected override drawWords(): void {
    const i = parseDecimalInteger(this.getAttribute('i'));
    const named = i !== null && i >= 1 && i < Tables.ConceptKindWords.length;
    const row = named ? i : pick(ConceptKindRows, this.getAttribute('v'));
    if (row !== undefined) this.drawCell(keywordCell(Tables.ConceptKindWords, row));
  }

  protected override attach(): void {
    this.drawWords();
    this.style.paddingRight = '0.12em';
  }
}

export class ChemicalClassElement extends ReservedWordElement {
  protected override drawWords(): void {
    if (this.getAttribute('d') === 'C') this.drawCell(keywordCellAt(Tables.ChemicalClassWords, this.getAttribute('#')));
  }

  protected override attach(): void {
    this.drawWords();
  }
}

export class ParticleElement extends KeywordElement {
  protected override drawWords(): void {
    this.drawCell(keywordCellAt(Tables.ParticleWords, this.getAttribute('i')));
  }

  protected override attach(): void {
    this.drawWords();
    setPadding(this, '0.15em', '0.15em');
  }
}

export class BeingParticleElement extends KeywordElement {
  protected override drawWords(): void {
    this.drawCell(keywordCell(Tables.ParticleWords, 9));
  }

  protected override attach(): void {
    this.drawWords();
  }
}

export class PossessiveElement extends KeywordElement {
  protected override drawWords(): void {
    // A small raised "s" after the name, in the languages that write one.
    if (this.hasAttribute('_')) this.drawCell(keywordCell(Tables.ParticleWords, 3));
    else this.drawText('.');
  }

  protected override attach(): void {
    this.drawWords();
    if (this.hasAttribute('_')) {
      setStyle(this, { top: '-0.6em', fontSize: '0.6em', paddingLeft: '0.12em', paddingRight: '0.2em' });
    } else {
      this.style.fontSize = '1.0em';
    }
  }
}

const ConstantSign = '<span style="position:relative;top:-0.45em;font-size:0.7em">c</span>=';

export class CopulaElement extends KeywordElement {
  protected override drawWords(): void {
    const mark = this.getAttribute('_');
    if (mark === null) this.drawCell(keywordCellAt(Tables.CopulaWords, this.getAttribute('v')));
    else if (mark !== 'c') this.drawText(mark);
    else if (this.innerHTML !== ConstantSign) this.innerHTML = ConstantSign;
  }

  protected override attach(): void {
    this.drawWords();
    setPadding(this, '0.1em', '0.1em');
  }
}

export class ReturnElement extends KeywordElement {
  protected override drawWords(): void {
    this.drawCell(keywordCellAt(Tables.ReturnWords, this.getAttribute('L')));
  }

  protected override attach(): void {
    const l = this.getAttribute('L');
    this.drawWords();
    if (l === '2') this.style.paddingLeft = '0.15em';
  }
}

export class RangeSeparatorElement extends KeywordElement {
  protected override attach(): void {
    const mark = this.getAttribute('_');
    this.textContent = mark ?? '';
    this.style.top = '0.04rem';
    if (mark === '.') setStyle(this, { top: '0.005rem', fontSize: '1.16rem', paddingRight: '0.05rem' });
    const p = this.getAttribute('p');
    if (p === '1') setStyle(this, { top: '-0.50em', fontSize: '0.75em' });
    else if (p === '-') setStyle(this, { top: '-0.30em', fontSize: '0.85em' });
  }
}

/** One-letter collection markers that follow a name as a small raised suffix. */
const SuffixLetters: ReadonlySet<string> = new Set(['A', 'S', 'M', 'T', 'R', 'L']);

/** k-t and m-m: suffix markers, an apostrophe opening a text, and "/". */
abstract class MarkerElement extends KeywordElement {
  protected abstract readonly quoteLetter: string;

  protected override attach(): void {
    const mark = this.getAttribute('_');
    this.textContent = mark ?? '';
    if (mark !== null && SuffixLetters.has(mark)) {
      setStyle(this, { top: '-0.3em', fontSize: '0.66em' });
      this.style.position = 'absolute';
      this.styleSuffix();
    } else if (mark === this.quoteLetter) {
      this.textContent = "'";
      this.styleQuote();
      this.style.fontWeight = '600';
      this.style.fontFamily = notationConstants().SansFont;
    } else if (mark === '/') {
      setStyle(this, { fontSize: '0.90em', fontWeight: '600', paddingLeft: '0.16em' });
      this.styleSlash();
    }
  }

  protected styleSuffix(): void {}
  protected styleQuote(): void {}
  protected abstract styleSlash(): void;
}

export class SuffixMarkerElement extends MarkerElement {
  protected readonly quoteLetter = 't';
  protected styleSlash(): void {
    this.style.top = '-0.30em';
  }
}

export class MathMarkerElement extends MarkerElement {
  protected readonly quoteLetter = 'q';
  protected override attach(): void {
    super.attach();
    this.style.paddingRight = '0.1em';
  }
  protected override styleSuffix(): void {
    this.style.paddingLeft = '0.1em';
  }
  protected override styleQuote(): void {
    this.style.top = '-0.2em';
  }
  protected styleSlash(): void {
    this.style.top = '-0.3em';
  }
}

export class QuantifierSuffixElement extends KeywordElement {
  protected override attach(): void {
    const v = this.getAttribute('v');
    if (v === 'es') this.innerHTML = 'e<span style="font-size:0.75em">s</span>';
    else this.textContent = v ?? '';
  }
}

/** j- and x-kg: the text of _. */
function markKeyword(): CustomElementConstructor {
  return class extends KeywordElement {
    protected override attach(): void {
      this.textContent = attributeText(this, '_');
    }
  };
}

export class ArrowElement extends KeywordElement {
  protected override attach(): void {
    this.textContent = '↘';
    setStyle(this, { top: '-0.4em', fontSize: '0.7em', paddingLeft: '0.3em', paddingRight: '0.1em' });
  }
}

export class QuestionMarkElement extends KeywordElement {
  protected override attach(): void {
    this.style.color = '#f00';
    this.style.paddingRight = '0.30em';
  }
}

export class PlainKeywordElement extends KeywordElement {
  protected override attach(): void {
    this.style.removeProperty('color');
  }
}

/** r-s, r-h, r-3: their own content, smaller with v "x". */
function referenceMark(): CustomElementConstructor {
  return class extends KeywordElement {
    protected override attach(): void {
      if (this.getAttribute('v') === 'x') this.style.fontSize = '0.70em';
    }
  };
}

function pick<T>(choices: Readonly<Record<string, T>>, key: string | null): T | undefined {
  return key !== null && Object.hasOwn(choices, key) ? choices[key] : undefined;
}

/**
 * The tags whose drawn words follow the language: a language change redraws
 * these in place (NotationElement.redrawWords) and keeps every other node.
 */
export const LanguageDrawnTags: readonly string[] = [
  Tag.OperatorKeyword, 'k-f', 'k-a', 'k-ka', 'k-q', 'k-u', 'k-g', 'k-r', 'k-c', 'k-n', 'k-m',
  'c-t', 'c-m', 'a-r', 'g-', 'g-b', 'g-s', 'p-', 'p-r', 'p-e',
];

/** True for an element a language change redraws in place. */
export function isLanguageDrawn(element: Element): element is NotationElement {
  return element instanceof NotationElement;
}

/** The keyword tags, in their table order. */
export const KeywordTags: readonly (readonly [string, CustomElementConstructor])[] = [
  [Tag.OperatorKeyword, OperatorKeywordElement],
  ['k-f', AuxiliaryKeywordElement],
  ['k-a', FormKeywordElement],
  ['k-ka', rowKeyword(Tables.PluralCopulaWords, '0.1em')],
  ['k-q', InfinitiveKeywordElement],
  ['k-u', PhraseKeywordElement],
  ['k-g', rowKeyword(Tables.GenericVerbWords, '0.15em')],
  ['k-r', rowKeyword(Tables.ReferenceWords, '0.10em')],
  ['k-c', rowKeyword(Tables.CollectionKindWords, '0.15em')],
  ['k-n', NumberKeywordElement],
  ['k-m', ModifierKeywordElement],
  ['c-t', ConceptKindElement],
  ['c-m', ChemicalClassElement],
  ['a-r', rowKeyword(Tables.CommandWords)],
  ['g-', ParticleElement],
  ['g-b', BeingParticleElement],
  ['g-s', PossessiveElement],
  ['p-', CopulaElement],
  ['p-r', ReturnElement],
  ['p-e', rowKeyword(Tables.ScopeWords)],
  ['k-s', RangeSeparatorElement],
  ['k-t', SuffixMarkerElement],
  ['m-m', MathMarkerElement],
  ['k-i', QuantifierSuffixElement],
  ['j-', markKeyword()],
  ['x-kg', markKeyword()],
  ['p-1', ArrowElement],
  ['x-q', QuestionMarkElement],
  ['k-e', PlainKeywordElement],
  ['r-s', referenceMark()],
  ['r-h', referenceMark()],
  ['r-3', referenceMark()],
];
