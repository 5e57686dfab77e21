// The line-start marker x- (nesting guides, indent, math mode) and the nesting
// guide p-s, a thin vertical bar per level of nesting.
import { applyIndentStep } from './indent-steps';
import { NotationElement, PlainElement } from './kinds';

export class LineMarkerElement extends PlainElement {
  protected override attach(): void {
    this.style.color = '#f00';
    const b = this.getAttribute('b');
    if (b === '1') this.innerHTML = '<p-s></p-s>';
    else if (b === '2') this.innerHTML = '<p-s></p-s><p-s v="2"></p-s>';
    applyIndentStep(this, this.getAttribute('t'));
  }
}

export class NestingGuideElement extends NotationElement {
  protected override attach(): void {
    const style = this.style;
    style.top = '0.0em';
    style.left = '0.0em';
    style.overflow = 'visible';
    style.width = '1.8em';
    style.fontSize = '0.8em';
    style.paddingLeft = this.getAttribute('v') === '2' ? '0.6em' : '0.9em';
    style.paddingRight = '0.8em';
    const bar = document.createElement('i');
    Object.assign(bar.style, {
      position: 'absolute',
      background: '#2a2a2a',
      top: '-0.36em',
      height: '2.7em',
      width: '0.1em',
      fontSize: '0.7em',
    });
    this.replaceChildren(bar);
  }
}
