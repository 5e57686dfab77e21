// The document event bus. Every event is a fresh CustomEvent on the document,
// neither bubbling nor cancelable; dispatch is synchronous, so listeners run in
// registration order and an event raised inside a listener is delivered
// completely before that listener continues.
import { whenDisposed } from './page-lifetime';

export type DaytimeMode = '--n' | '--d';

export type MIDetail =
  | { Category: 'DAYNIGHTchanged!'; Arg1: DaytimeMode; Arg2: number }
  | { Category: 'LANGUAGEchangedCUSTOMELEMENTS!'; Arg1: number; Arg2: ''; Arg3: '' }
  | { Category: 'LANGUAGEchanged!'; Arg1: number; Arg2: string[]; Arg3: string[] };

export type ControlBarDetail =
  | { Category: string; Language: '' }
  | { Category: 'DAYNIGHTchanged'; Arg1: DaytimeMode };

export interface LocaleDetail {
  Category: 'LANGUAGEchanged!';
  Arg1: number;
  Arg2: string[];
  Arg3: string[];
}

export interface KeyboardDetail {
  Subcategory: string;
  Category: string;
  Value: string;
}

export interface WheelDetail {
  Category: 'Wheel';
  Arg1: number;
}

export interface StixDetail {
  Dummy: '';
}

export interface AuxDetail {
  IconId: string;
  Sender: 'SVGIcon' | 'TextIcon';
}

export type QuoretteDetail =
  | { Element: Element; Operator: 'click' | 'LTmouseup' }
  | { Element: Element; Operator: 'mouseover'; Operation: 'textpalette'; X: number }
  | { Element: Element; Operator: 'mouseout'; Operation: 'textpalette'; X: 'dummy' };

export interface EventDetails {
  MI: MIDetail;
  CONTROLBAR: ControlBarDetail;
  LOCALE: LocaleDetail;
  KEYBOARD: KeyboardDetail;
  WE: WheelDetail;
  STIX: StixDetail;
  AUX: AuxDetail;
  QUORETTE: QuoretteDetail;
}

export type EventName = keyof EventDetails;

/** Raises a document event; returns after every listener has run. */
export function raise<N extends EventName>(name: N, detail: EventDetails[N]): void {
  document.dispatchEvent(new CustomEvent(name, { detail: { ...detail }, bubbles: false, cancelable: false }));
}

/**
 * Registers a document listener for the page's life; listeners run in the order
 * they were registered. Returns its remover.
 */
export function listen<N extends EventName>(name: N, listener: (detail: EventDetails[N]) => void): () => void {
  const handler = (event: Event): void => listener((event as CustomEvent<EventDetails[N]>).detail);
  document.addEventListener(name, handler);
  const remove = (): void => document.removeEventListener(name, handler);
  whenDisposed(remove);
  return remove;
}
