// PaletteSet: the slider at the right of the lines and the text palette that
// opens under a text literal, with the empty format palette and the invisible
// shadow area the pointer crosses on its way from the literal to the palette.
import { listen, raise, type QuoretteDetail } from '../bus';
import { styledElement as styled } from '../styled-element';
import { cursorState } from './cursor-state';
import { highlightCurrentLineOnMouseover } from './highlight-bar';
import { lineView } from './line-view';
import {
  ColourIcons,
  ColourIconsHolder,
  DotsHolder,
  DotsItem,
  TextItemHover,
  TextItemRest,
  TextItems,
  TextItemsHolder,
  TextItemStyle,
  type ColourIcon,
  type PaletteHolder,
  type TextItem,
} from './palette-items';
import { wrapSelection } from './selection-wrap';
import { lineIndexOf, recordEdit } from './undo-redo';
import { slot } from '../slot';

const SVG_NS = 'http://www.w3.org/2000/svg';
/** The palettes open this far below the top of the hovered line, in em. */
const BELOW_LINE_EM = 2.1;
/** ... and this far left of the pointer, in pixels. */
const LEFT_OF_POINTER_PX = 7;

const PALETTE_LOOK =
  'position:absolute; visibility:hidden; opacity:1.0; background:#151515; height:6%;' +
  ' outline:0 solid transparent; padding:0.9vw; box-sizing:border-box; border-radius:6px;';

function show(...elements: HTMLElement[]): void {
  for (const element of elements) element.style.visibility = 'visible';
}

function hide(...elements: HTMLElement[]): void {
  for (const element of elements) element.style.visibility = 'hidden';
}

/** A text item: a span that lights up under the pointer and raises AUX when clicked. */
export function makeTextIcon(item: TextItem): HTMLSpanElement {
  const span = styled('span', TextItemStyle + ' ' + item.extraStyle);
  span.id = item.id;
  span.innerHTML = item.label;
  span.addEventListener('mouseover', () => {
    span.style.color = TextItemHover.color;
    span.style.fontWeight = TextItemHover.fontWeight;
  });
  span.addEventListener('mouseout', () => {
    span.style.color = TextItemRest.color;
    span.style.fontWeight = TextItemRest.fontWeight;
  });
  span.addEventListener('click', () => raise('AUX', { IconId: item.id, Sender: 'TextIcon' }));
  return span;
}

/** A colour icon: a small disc in its colour; a click raises AUX with the colour's digits. */
export function makeColourIcon(icon: ColourIcon): HTMLDivElement {
  const box = styled('div', `position:absolute; width:10px; height:10px; top:0; left:${icon.left}%;`);
  const svg = document.createElementNS(SVG_NS, 'svg');
  const id = icon.colour.slice(1);
  svg.setAttribute('id', id);
  svg.setAttribute('width', '20');
  svg.setAttribute('height', '20');
  svg.setAttribute('fill', icon.colour);
  const disc = document.createElementNS(SVG_NS, 'ellipse');
  for (const [name, value] of [['cx', '35%'], ['cy', '35%'], ['rx', '35%'], ['ry', '35%']] as const) {
    disc.setAttribute(name, value);
  }
  svg.append(disc);
  svg.addEventListener('click', () => raise('AUX', { IconId: id, Sender: 'SVGIcon' }));
  box.append(svg);
  return box;
}

function holder(spec: PaletteHolder, ...children: Node[]): HTMLDivElement {
  const element = styled('div', spec.style);
  element.append(...children);
  return element;
}

/** The slider's drag: armed by a press on it, moved by the pointer over it, stopped by a release on it. */
class SliderDrag {
  private armed = false;
  private lastY = 0;

  constructor(private readonly slider: HTMLElement) {}

  press(event: MouseEvent): void {
    event.preventDefault();
    this.lastY = event.clientY;
    this.armed = true;
  }

  move(event: MouseEvent): void {
    if (!this.armed) return;
    event.preventDefault();
    this.slider.style.top = `${this.slider.offsetTop - (this.lastY - event.clientY)}px`;
    this.lastY = event.clientY;
  }

  release(): void {
    this.armed = false;
  }
}

export class PaletteSet {
  Slider: HTMLDivElement;
  TextPalette: HTMLDivElement;
  FormatPalette: HTMLDivElement;
  ShadowPalette: HTMLDivElement;
  /** The line view's highlight bar, which the page keeps with its palettes. */
  readonly highlightCurrentLineOnMouseover = highlightCurrentLineOnMouseover;
  private readonly drag: SliderDrag;

  constructor() {
    this.Slider = this.createSlider();
    this.drag = new SliderDrag(this.Slider);
    this.TextPalette = this.createTextPalette();
    this.FormatPalette = this.createFormatPalette();
    this.ShadowPalette = this.createShadowPalette();
  }

  createSlider(): HTMLDivElement {
    const slider = styled(
      'div',
      'position:absolute; visibility:visible; z-index:214; top:57%; left:79.6%; width:0.72%; height:15%;' +
        ' border-radius:0.5vw;',
      'sSLIDER',
    );
    slider.id = 'SLIDER';
    slider.addEventListener('mouseenter', () => lineView().veilNumbers(false));
    slider.addEventListener('mouseout', () => lineView().veilNumbers(true));
    slider.addEventListener('mouseover', () => this.startSliderDrag());
    document.body.append(slider);
    return slider;
  }

  /** The slider's pointer-over handler: the numbers show, and a press starts dragging it. */
  startSliderDrag(): void {
    lineView().veilNumbers(false);
    this.Slider.onmousedown = (event) => this.drag.press(event);
    this.Slider.onmousemove = (event) => this.drag.move(event);
    this.Slider.onmouseup = () => this.drag.release();
  }

  createTextPalette(): HTMLDivElement {
    const palette = styled('div', PALETTE_LOOK + ' z-index:113; width:15%;', 'sBoxShadow4');
    palette.id = 'TEXTPALETTE';
    palette.append(
      holder(DotsHolder, makeTextIcon(DotsItem)),
      holder(TextItemsHolder, ...TextItems.map(makeTextIcon)),
      holder(ColourIconsHolder, ...ColourIcons.map(makeColourIcon)),
    );
    palette.addEventListener('mouseleave', () => hide(this.ShadowPalette, this.TextPalette));
    document.body.append(palette);
    return palette;
  }

  createFormatPalette(): HTMLDivElement {
    const palette = styled('div', PALETTE_LOOK + ' z-index:101; width:16%;', 'sBoxShadow4');
    palette.id = 'FORMATPALETTE';
    palette.addEventListener('mouseleave', () => hide(this.ShadowPalette, this.TextPalette));
    document.body.append(palette);
    return palette;
  }

  /** The invisible landing area under the text palette: reaching it brings the palette back. */
  createShadowPalette(): HTMLDivElement {
    const shadow = styled(
      'div',
      'position:absolute; visibility:hidden; background:transparent; opacity:1.0; z-index:111; width:13.5%;' +
        ' height:6.2%;',
    );
    shadow.id = 'ShadowPalette';
    shadow.addEventListener('mouseenter', () => show(this.ShadowPalette, this.TextPalette));
    document.body.append(shadow);
    return shadow;
  }

  /**
   * Opens the palettes under the current line, just left of the pointer at `x`.
   * A row's top counts from BASE, which stands below the bar and moves when the
   * lines scroll; the palettes hang from the body, so they add BASE's own top.
   */
  openAt(x: number): void {
    const view = lineView();
    const row = view.rowOf(cursorState().LineDIV);
    if (!row) return;
    const top = `calc(${view.baseTop}% + ${Math.round((row.top + BELOW_LINE_EM) * 1000) / 1000}em)`;
    const left = `${x - LEFT_OF_POINTER_PX}px`;
    const palettes = [this.ShadowPalette, this.TextPalette, this.FormatPalette];
    for (const palette of palettes) {
      palette.style.top = top;
      palette.style.left = left;
    }
    show(...palettes);
  }

  /** The pointer left the literal: the palette closes, but the shadow area stays to catch it. */
  closeOnLeavingLiteral(): void {
    hide(this.TextPalette, this.FormatPalette);
  }

  /** The palette branch of the cursor binding, for a text literal's pointer over and out. */
  answerTextLiteral(detail: QuoretteDetail): void {
    if (detail.Operator === 'mouseover' && detail.Operation === 'textpalette') this.openAt(detail.X);
    else if (detail.Operator === 'mouseout') this.closeOnLeavingLiteral();
  }
}

const palettes = slot<PaletteSet>('PaletteSet');

export function createPaletteSet(): PaletteSet {
  return palettes.set(new PaletteSet());
}

export const paletteSet: () => PaletteSet = palettes;

/** The AUX listener: a wrap is a change to undo, of the line that holds the recorded selection. */
export function listenWrapSelection(): void {
  listen('AUX', (detail) => {
    const record = cursorState().Selection;
    const line = record?.EndElement.isConnected ? lineIndexOf(record.EndElement) : null;
    recordEdit(line, 'wrap', () => wrapSelection(detail));
  });
}
