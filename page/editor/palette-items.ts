// The text palette's contents as data: its three holders, its text items, its
// colour icons, and the style that each pick gives the selected characters.
import type { AuxDetail } from '../bus';

export type TextItemId = 'dots' | 'decrease' | 'increase' | 'font' | 'bold' | 'italic' | 'underline';

export interface TextItem {
  readonly id: TextItemId;
  /** Markup: the dots are separated by thin spaces. */
  readonly label: string;
  /** Inline style after the item's common look. */
  readonly extraStyle: string;
}

/** One of the palette's absolutely placed, transparent holders. */
export interface PaletteHolder {
  readonly style: string;
}

export const DotsHolder: PaletteHolder = {
  style: 'position:absolute; background:transparent; top:54%; left:7.2%; width:10%; height:18%; font-size:0.86vw;',
};
export const TextItemsHolder: PaletteHolder = {
  style: 'position:absolute; background:transparent; top:4%; left:7.0%; width:90%; height:38%; font-size:0.76vw;',
};
export const ColourIconsHolder: PaletteHolder = {
  style: 'position:absolute; background:transparent; top:56%; left:20%; width:56%; height:18%;',
};

export const DotsItem: TextItem = { id: 'dots', label: '.&thinsp;.&thinsp;.&thinsp;.', extraStyle: '' };

/** The row of text items, left to right. */
export const TextItems: readonly TextItem[] = [
  { id: 'decrease', label: '-', extraStyle: 'font-size:1.0vw; top:8%; padding-right:0.8vw;' },
  { id: 'increase', label: '+', extraStyle: 'font-size:0.9vw; top:8%; padding-right:1.4vw;' },
  { id: 'font', label: 'Palatino Linotype', extraStyle: 'padding-right:1.4vw;' },
  { id: 'bold', label: 'B', extraStyle: 'font-weight:500; padding-right:0.9vw;' },
  { id: 'italic', label: 'I', extraStyle: 'font-style:italic; padding-right:0.9vw;' },
  { id: 'underline', label: 'U', extraStyle: 'text-decoration:underline;' },
];

/** Every text item's look before its extra style. */
export const TextItemStyle = 'position:relative; font-family:"Source Sans 3"; color:#888;';
/** A text item under the pointer, and after the pointer left it. */
export const TextItemHover = { color: '#fff', fontWeight: '500' } as const;
export const TextItemRest = { color: '#ccc', fontWeight: '300' } as const;

export interface ColourIcon {
  /** "#f00" and the like; the icon's id is the colour without its "#". */
  readonly colour: string;
  /** Percent of the holder's width. */
  readonly left: number;
}

export const ColourIcons: readonly ColourIcon[] = ['#f00', '#f70', '#ff0', '#0f0', '#0ff', '#07f', '#70f'].map(
  (colour, i) => ({ colour, left: 15 * i }),
);

/** One inline style declaration that a pick applies. */
export interface ChosenStyle {
  readonly property: string;
  readonly value: string;
}

/**
 * What each text item applies. "decrease" is the counterpart of "increase" around
 * the literal's own 1.05rem; "dots" applies nothing.
 */
export const TextItemStyles: Readonly<Record<TextItemId, ChosenStyle | null>> = {
  dots: null,
  decrease: { property: 'font-size', value: '0.8rem' },
  increase: { property: 'font-size', value: '1.3rem' },
  font: { property: 'font-family', value: 'Courier' },
  bold: { property: 'font-weight', value: '700' },
  italic: { property: 'font-style', value: 'italic' },
  underline: { property: 'text-decoration', value: 'underline' },
};

function isTextItemId(id: string): id is TextItemId {
  return Object.prototype.hasOwnProperty.call(TextItemStyles, id);
}

/** The style an AUX pick applies: a colour icon's colour, or a text item's style; null for none. */
export function chosenStyle(detail: AuxDetail): ChosenStyle | null {
  if (detail.Sender === 'SVGIcon') return { property: 'color', value: '#' + detail.IconId };
  return isTextItemId(detail.IconId) ? TextItemStyles[detail.IconId] : null;
}
