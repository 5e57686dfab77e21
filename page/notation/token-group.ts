// The token group t-: spaces and places a run of tokens, publishes the spacing
// (GpR) its items take, and may hold a script pair or a fraction.
import { HighScriptFactor, LowScriptFactor } from './constants';
import { IndentSteps } from './indent-steps';
import { PlainElement } from './kinds';
import { applyScriptPosition } from './script-position';
import { mathElement } from './mathml';

/** Pixels per em at the master font size. */
const PixelsPerEm = 16;

export class TokenGroupElement extends PlainElement {
  protected override attach(): void {
    const style = this.style;
    const c = this.getAttribute('c');
    const v = this.getAttribute('v');
    const marked = v === 'e' || v === 's';
    style.position = 'relative';
    style.paddingRight = '0.40em';
    // v "e": the keyword colour of the current theme (the groups below may turn it red).
    if (v === 'e') style.color = 'var(--dnKWColor)';
    if (c === 'G' || c === 'Q') {
      style.paddingRight = '0.18em';
      this.setAttribute('GpR', '0.38em');
    }
    if (c === 'G' && marked) {
      style.color = '#f00';
      this.setAttribute('p-g', '1.5em');
    }
    if (c === 'c') {
      style.paddingRight = '0.18em';
      this.setAttribute('GpR', '0.24em');
      this.setAttribute('GpR2', '0.32em');
      if (marked) {
        style.color = '#f00';
        this.setAttribute('p-g', '1.5em');
      }
    }
    if (v === 'n/a') {
      style.paddingLeft = '0.10em';
      style.paddingRight = '0.70em';
    }
    const p = this.getAttribute('p');
    if (p !== null) applyScriptPosition(style, p);
    const b = this.getAttribute('b');
    if (b === 'FB' || b === 'BB') applyScriptPair(this, b);
    applySizeFactor(this, this.getAttribute('t'));
    if (this.getAttribute('d') === 'M') applyFractionRewrite(this);
  }
}

/** t: size factor and marking of the group. */
function applySizeFactor(group: HTMLElement, t: string | null): void {
  switch (t) {
    case '1':
      group.setAttribute('tfactor', '0.90');
      group.style.paddingLeft = IndentSteps[1] as string;
      break;
    case '-1':
      group.setAttribute('tfactor', '0.90');
      group.style.background = '#f00';
      break;
    case '-2':
      group.setAttribute('tfactor', '0.80');
      break;
    case '-3':
      group.setAttribute('tfactor', '0.70');
      break;
  }
}

/**
 * A pair of scripts before ("FB") or after ("BB") a name. Its children are placed
 * absolutely and take no width, so the group reserves the wider one, measured
 * now while they are still laid out as plain text, at their script sizes.
 */
export function applyScriptPair(group: HTMLElement, side: ScriptPairSide): void {
  const em = widerScriptEm(group, HighScriptFactor, LowScriptFactor);
  if (em !== null) reserveScriptWidth(group, side, `${em}em`);
}

/**
 * Refits the width a drawn script pair reserves after its text changed. Its
 * scripts already stand at their script sizes, so their widths count as
 * measured. Groups without a script pair are left alone.
 */
export function refitScriptPair(group: HTMLElement): void {
  const side = group.getAttribute('b');
  if (side !== 'FB' && side !== 'BB') return;
  const em = widerScriptEm(group, 1, 1);
  if (em !== null) reserveScriptWidth(group, side, `calc(${em}em)`);
}

type ScriptPairSide = 'FB' | 'BB';

/** The wider of the group's two scripts, in em, each width scaled by its factor; null without two. */
function widerScriptEm(group: HTMLElement, highFactor: number, lowFactor: number): number | null {
  const [high, low] = group.children;
  if (high === undefined || low === undefined) return null;
  const highWidth = high.getBoundingClientRect().width * highFactor;
  const lowWidth = low.getBoundingClientRect().width * lowFactor;
  return Math.max(highWidth, lowWidth) / PixelsPerEm;
}

function reserveScriptWidth(group: HTMLElement, side: ScriptPairSide, padding: string): void {
  if (side === 'FB') group.style.paddingLeft = padding;
  else group.style.paddingRight = padding;
}

/**
 * d "M": numerator group, bar group and denominator group become a MathML
 * fraction. The prior markup stays in a hidden paragraph, which also marks the
 * group as rewritten so a redraw leaves it alone.
 */
export function applyFractionRewrite(group: HTMLElement): void {
  if (group.firstElementChild?.tagName === 'P') return;
  if (group.children.length !== 3) return;
  const [numerator, , denominator] = group.children as unknown as [Element, Element, Element];
  const text = (element: Element, index: number): string => element.children[index]?.textContent ?? '';
  const priorMarkup = group.innerHTML;
  const numeratorBase = text(numerator, 0);
  const numeratorExponent = text(numerator, 1);
  const denominatorBase = text(denominator, 0);
  const denominatorExponent = text(denominator, 1);

  const before = document.createElement('p');
  before.style.display = 'none';
  before.innerHTML = priorMarkup;
  before.append('...MathML');

  const math = mathElement('math');
  const fraction = mathElement('mfrac');
  const top = mathElement('mrow');
  top.setAttribute('style', '');
  top.append(power(numeratorBase, numeratorExponent));
  // The denominator is a MathML row: an element of unknown name there (a "t-")
  // draws as a row in Chromium but not at all in WebKit.
  const bottom = mathElement('mrow');
  bottom.append(power(denominatorBase, denominatorExponent));
  fraction.append(top, bottom);
  math.append(fraction);

  const after = document.createElement('p');
  after.style.display = 'none';
  after.textContent = 'MathML...';

  group.replaceChildren(before, math, after);
  group.classList.add('sOW');
}


function power(base: string, exponent: string): Element {
  const msup = mathElement('msup');
  for (const text of [base, exponent]) {
    const mi = mathElement('mi');
    mi.textContent = text;
    msup.append(mi);
  }
  return msup;
}
