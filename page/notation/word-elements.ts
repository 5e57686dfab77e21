// The user's own words: names and concepts, and literals. They draw their own
// content; their rules style it, place it, or space it by the group's GpR.
import { raise } from '../bus';
import { notationConstants } from './constants';
import { applyIndentStep } from './indent-steps';
import { parseDecimalInteger } from './integer-attribute';
import { ChemicalFormulas } from './keyword-tables';
import { KeywordElement, MathWordElement, OrdinaryWordElement, padRightFromGroup, useKeywordLook } from './kinds';
import { applyMathMode } from './math-mode';
import { applyScriptPosition } from './script-position';
import { Tag } from './tag-names';

export class NameElement extends OrdinaryWordElement {
  protected override attach(): void {
    const p = this.getAttribute('p');
    if (p !== null) applyScriptPosition(this.style, p);
    if (this.getAttribute('f') === 'd') {
      Object.assign(this.style, {
        textDecorationLine: 'underline',
        textDecorationStyle: 'dotted',
        textDecorationThickness: '0.16em',
        textUnderlineOffset: '0.2em',
        // The word colour of the current theme.
        textDecorationColor: 'var(--dnOWColor)',
      });
    }
    padRightFromGroup(this);
    applyMathMode(this, true);
  }
}

export class ReferenceNameElement extends OrdinaryWordElement {
  protected override attach(): void {
    Object.assign(this.style, {
      textDecorationLine: 'underline',
      textDecorationStyle: 'solid',
      textDecorationThickness: '0.04em',
      textUnderlineOffset: '0.2em',
      textDecorationColor: 'var(--dnOWColor)',
    });
  }
}

export class MathNameElement extends MathWordElement {
  protected override attach(): void {
    const p = this.getAttribute('p');
    if (p === '1') Object.assign(this.style, { top: '-0.60em', fontSize: '0.75em' });
    else if (p === '3') Object.assign(this.style, { top: '0.25em', fontSize: '0.75em', paddingLeft: '0.1em' });
  }
}

export class ExperimentalNameElement extends OrdinaryWordElement {
  protected override attach(): void {
    Object.assign(this.style, { color: '#f0f', fontFamily: '"Source Sans Pro"', textUnderlineOffset: '0.2em' });
  }
}

export class ConceptElement extends OrdinaryWordElement {
  protected override attach(): void {
    padRightFromGroup(this);
    if (!this.hasAttribute('k')) useKeywordLook(this);
  }
}

export class ConceptInstanceElement extends OrdinaryWordElement {
  protected override attach(): void {
    if (this.getAttribute('k') === '1') useKeywordLook(this);
  }
}

export class AttributeElement extends OrdinaryWordElement {
  protected override attach(): void {
    applyIndentStep(this, this.getAttribute('t'));
    this.style.paddingRight = '0.2em';
  }
}

export class QualifierElement extends OrdinaryWordElement {}

export class SpacedWordElement extends OrdinaryWordElement {
  protected override attach(): void {
    this.style.paddingRight = '0.50em';
  }
}

export class ParameterElement extends OrdinaryWordElement {
  protected override attach(): void {
    const v = this.getAttribute('v');
    if (v === 'l') {
      this.style.paddingRight = '0.12em';
      const p = this.getAttribute('p');
      if (p !== null) applyScriptPosition(this.style, p);
    } else if (v === 'v') {
      this.style.zIndex = '0';
    }
    // The word colour of the current theme.
    if (this.getAttribute('o') === 'r3') this.style.color = 'var(--dnOWColor)';
  }
}

export class GoldElement extends KeywordElement {
  protected override attach(): void {
    if (this.getAttribute('n') === '8') this.style.color = '#0ff';
  }
}

export class TextLiteralElement extends OrdinaryWordElement {
  constructor() {
    super();
    // The text palette follows the pointer over text literals.
    this.addEventListener('mouseover', (event) => {
      this.style.color = '#fff';
      raise('QUORETTE', { Element: this, Operator: 'mouseover', Operation: 'textpalette', X: event.clientX });
    });
    this.addEventListener('mouseout', () => {
      this.style.color = '#ccc';
      raise('QUORETTE', { Element: this, Operator: 'mouseout', Operation: 'textpalette', X: 'dummy' });
    });
  }

  protected override attach(): void {
    padRightFromGroup(this);
    this.style.fontFamily = notationConstants().SerifFont;
    this.style.fontSize = '1.05rem';
    if (this.getAttribute('v') === 'p') this.style.fontSize = '0.95em';
  }
}

const LayeredNumerals: ReadonlySet<string> = new Set(['8', '16', '32']);

/** Places a numeral: absolutely with a "a", layered by v, raised or lowered by p. */
function placeNumeral(element: HTMLElement): void {
  if (element.getAttribute('a') === 'a') element.style.position = 'absolute';
  const v = element.getAttribute('v');
  if (v !== null && LayeredNumerals.has(v)) element.style.zIndex = '0';
  const p = element.getAttribute('p');
  if (p !== null) applyScriptPosition(element.style, p);
}

export class NumeralElement extends OrdinaryWordElement {
  protected override attach(): void {
    placeNumeral(this);
  }
}

export class LiteralElement extends OrdinaryWordElement {
  protected override attach(): void {
    placeNumeral(this);
    applyMathMode(this, false);
  }
}

export class PredicateLiteralElement extends OrdinaryWordElement {
  protected override attach(): void {
    this.style.paddingRight = '0.0em';
  }
}

export class EnumLiteralElement extends OrdinaryWordElement {
  protected override attach(): void {
    padRightFromGroup(this);
  }
}

export class ScalarLiteralElement extends OrdinaryWordElement {
  protected override attach(): void {
    padRightFromGroup(this);
    if (this.getAttribute('p') === '5') Object.assign(this.style, { top: '0.60em', fontSize: '0.70em' });
  }
}

export class ChemicalFormulaElement extends OrdinaryWordElement {
  protected override attach(): void {
    padRightFromGroup(this);
    if (this.getAttribute('d') !== 'C') return;
    const entry = parseDecimalInteger(this.getAttribute('#'));
    if (entry !== null && entry >= 0 && entry < ChemicalFormulas.length) this.innerHTML = ChemicalFormulas[entry] as string;
  }
}

export class UnitElement extends OrdinaryWordElement {
  protected override attach(): void {
    this.style.fontSize = '0.80rem';
    this.style.paddingLeft = '0.15rem';
  }
}

/** Names and concepts, in their table order (gold- is defined first of all). */
export const NameTags: readonly (readonly [string, CustomElementConstructor])[] = [
  ['e-n', NameElement],
  ['e-r', ReferenceNameElement],
  ['e-m', MathNameElement],
  ['e-x', ExperimentalNameElement],
  ['c-e', ConceptElement],
  ['c-i', ConceptInstanceElement],
  ['a-', AttributeElement],
  ['q-', QualifierElement],
  ['y-', SpacedWordElement],
  ['ppp-', ParameterElement],
];

export const GoldTag = ['gold-', GoldElement] as const;

/** Literals, in their table order. */
export const LiteralTags: readonly (readonly [string, CustomElementConstructor])[] = [
  [Tag.TextLiteral, TextLiteralElement],
  ['l-9', NumeralElement],
  ['l-', LiteralElement],
  ['l-p', PredicateLiteralElement],
  ['l-e', EnumLiteralElement],
  ['l-s', ScalarLiteralElement],
  ['l-m', ChemicalFormulaElement],
  ['u-', UnitElement],
];
