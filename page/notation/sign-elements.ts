// Operators and signs, spacing, comments and display elements.
import { notationConstants } from './constants';
import { KeywordElement, MathWordElement, NotationElement, OrdinaryWordElement, PlainElement } from './kinds';
import { drawMathGlyph, holdsMathGlyph } from './math-glyph';
import { MathMLNamespace, mathElement } from './mathml';
import { Tag } from './tag-names';

/** Where math mode places the limits of an integral, as style lists. */
export const IntegralLimits = {
  LowerLimit: 'top:1.76em*left:0.05em*font-size:0.64em',
  UpperLimit: 'top:-1.80em*left:0.33em*font-size:0.64em',
} as const;

const IntegralPath =
  'M114 -798Q132 -824 165 -824H167Q195 -824 223 -764T275 -600T320 -391T362 -164Q365 -143 367 -133Q439 292 523 655T645 1127Q651 1145 655 1157T672 1201T699 1257T733 1306T777 1346T828 1360Q884 1360 912 1325T944 1245Q944 1220 932 1205T909 1186T887 1183Q866 1183 849 1198T832 1239Q832 1287 885 1296L882 1300Q879 1303 874 1307T866 1313Q851 1323 833 1323Q819 1323 807 1311T775 1255T736 1139T689 936T633 628Q574 293 510 -5T410 -437T355 -629Q278 -862 165 -862Q125 -862 92 -831T55 -746Q55 -711 74 -698T112 -685Q133 -685 150 -700T167 -741Q167 -789 114 -798Z';

export class MathOperatorElement extends KeywordElement {
  protected override attach(): void {
    const style = this.style;
    const mark = this.getAttribute('_');
    const differential = this.getAttribute('=');
    const v = this.getAttribute('v');
    if (mark !== null) {
      this.textContent = mark;
    } else if (differential !== null) {
      // A differential such as "d" reads as a word in the math serif.
      this.classList.replace('sKW', 'sOW');
      style.fontSize = '1.0rem';
      style.fontFamily = notationConstants().MathSerifFont;
      this.textContent = differential;
    } else if (v === 'e') {
      style.top = '-0.6em';
      style.paddingRight = '0em';
    } else if (v === '.' || v === '√') {
      style.paddingLeft = '0.07em';
      style.paddingRight = '0.07em';
    } else if (v === '∫') {
      style.paddingRight = '0.40em';
      this.setAttribute('LowerLimit', IntegralLimits.LowerLimit);
      this.setAttribute('UpperLimit', IntegralLimits.UpperLimit);
      if (!holdsMathGlyph(this)) drawMathGlyph(this, '113,20', '-0.132,0.132', '5', '4', IntegralPath);
    }
  }
}


/** A math element with no rules of its own (m-n, m-t, m-9). */
function mathWord(): CustomElementConstructor {
  return class extends MathWordElement {};
}

export class ThirdElement extends MathWordElement {
  protected override attach(): void {
    const first = this.firstElementChild;
    if (first?.namespaceURI === MathMLNamespace && first.localName === 'math') return;
    const numerator = mathElement('mn', ...Array.from(this.childNodes));
    this.replaceChildren(mathElement('math', mathElement('mfrac', numerator, mathElement('mn', '3'))));
  }
}

/** The room at each side of an integral: a thick math space. */
const IntegralSpace = '0.2778em';

export class IntegralElement extends MathWordElement {
  protected override attach(): void {
    // Engines differ in the room they leave around an integral sign with its
    // limits (Chromium spaces the whole integral, WebKit nothing): the sign
    // asks for none, and the element itself keeps that room on both sides.
    const sign = mathElement('mo', ' ∫ ');
    sign.setAttribute('lspace', '0');
    sign.setAttribute('rspace', '0');
    const integral = mathElement('msubsup', sign, mathElement('mn', ' 0 '), mathElement('mn', ' 1 '));
    this.replaceChildren(mathElement('math', mathElement('mrow', integral)));
    this.style.paddingLeft = IntegralSpace;
    this.style.paddingRight = IntegralSpace;
  }
}

/**
 * v compared with "0" as text, not as a number: "1", "0.5" and "2" pad on the
 * right; "0", "-1" and ".5" on the left.
 */
function applySpacing(element: HTMLElement): void {
  const v = element.getAttribute('v');
  if (v === null) return;
  if (v > '0') element.style.paddingRight = `${v}em`;
  else element.style.paddingLeft = `${v}em`;
}

export class SpacingElement extends PlainElement {
  protected override attach(): void {
    applySpacing(this);
  }
}

export class StyledSpacingElement extends PlainElement {
  protected override attach(): void {
    applySpacing(this);
  }
}

const BlankPaddings: Readonly<Record<string, string>> = { '1': '0.1em', '2': '0.2em', '3': '0.3em' };

export class BlankElement extends NotationElement {
  protected override attach(): void {
    const v = this.getAttribute('v');
    this.textContent = ' ';
    this.style.whiteSpace = 'pre';
    this.style.paddingRight = '0.1em';
    if (v === 'p') this.style.paddingLeft = '0.00em';
    else if (v !== null && Object.hasOwn(BlankPaddings, v)) {
      this.textContent = '';
      this.style.paddingLeft = BlankPaddings[v] as string;
    }
  }
}

export class BareElement extends PlainElement {}

export class CommentElement extends NotationElement {
  protected override attach(): void {
    Object.assign(this.style, {
      color: '#4d407d',
      fontSize: '0.8em',
      fontFamily: notationConstants().CommentFont,
      fontStyle: 'italic',
    });
    // A comment in the column at the right of the line.
    if (this.getAttribute('v') === 'a') {
      Object.assign(this.style, { position: 'absolute', width: '400px', left: '787px', color: '#443388' });
    }
  }
}

export class AnnotationElement extends NotationElement {
  protected override attach(): void {
    Object.assign(this.style, { color: '#909090', fontSize: '0.80em', fontFamily: '"Courier new"', paddingLeft: '24px' });
  }
}

export class FormattedTextElement extends OrdinaryWordElement {
  protected override attach(): void {
    this.style.fontFamily = notationConstants().SerifFont;
    this.style.color = this.getAttribute('c') ?? '';
    const size = this.getAttribute('_');
    this.style.fontSize = size === null ? '1.05em' : `${size}em`;
  }
}

export class HighlightElement extends KeywordElement {
  protected override attach(): void {
    this.style.color = '#f0f';
    this.style.fontSize = '1.2em';
  }
}

export class TemporaryElement extends NotationElement {
  protected override attach(): void {
    this.style.color = '#f00';
  }
}

export class TemporaryMarkElement extends NotationElement {
  protected override attach(): void {
    Object.assign(this.style, { color: '#f00', fontSize: '0.6em', paddingLeft: '0.10em', paddingRight: '0.10em' });
    if (this.getAttribute('p') === 'u1') this.style.top = '-0.50em';
  }
}

export class MarkupMarkElement extends KeywordElement {
  protected override attach(): void {
    this.style.color = '#64a';
    this.style.fontSize = '0.90em';
  }
}

export class ColorizerElement extends KeywordElement {
  protected override attach(): void {
    this.style.fontSize = '1.0em';
    this.style.fontFamily = '"Courier"';
    this.classList.add('sCOLORIZER');
  }
}

/** Operators and signs, in their table order; m-i is defined last of all. */
export const OperatorTags: readonly (readonly [string, CustomElementConstructor])[] = [
  ['o-', MathOperatorElement],
  ['m-n', mathWord()],
  ['m-t', mathWord()],
  ['m-9', mathWord()],
  ['m-f', ThirdElement],
];

export const IntegralTag = ['m-i', IntegralElement] as const;

export const SpacingTags: readonly (readonly [string, CustomElementConstructor])[] = [
  [Tag.Segment, SpacingElement],
  [Tag.StyledSegment, StyledSpacingElement],
  ['w-', BlankElement],
  ['k-', BareElement],
];

export const DisplayTags: readonly (readonly [string, CustomElementConstructor])[] = [
  [Tag.Comment, CommentElement],
  [Tag.Annotation, AnnotationElement],
  [Tag.FormattedText, FormattedTextElement],
  ['h-', HighlightElement],
  ['tempf-', TemporaryElement],
  ['tempo-', TemporaryMarkElement],
  ['z-', MarkupMarkElement],
  [Tag.Colorizer, ColorizerElement],
];
