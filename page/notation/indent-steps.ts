// Left paddings chosen by a t attribute; percentages are of the line's width.
import { parseDecimalInteger } from './integer-attribute';

export const IndentSteps: readonly string[] = ['', '1%', '2%', '3%', '4%', '5%'];

/** Sets the padding-left for step t; an absent, non-numeric or out-of-range t leaves it. */
export function applyIndentStep(element: HTMLElement, t: string | null): void {
  const step = parseDecimalInteger(t);
  if (step === null || step < 0 || step >= IndentSteps.length) return;
  element.style.paddingLeft = IndentSteps[step] as string;
}
