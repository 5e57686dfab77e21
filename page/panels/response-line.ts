// ResponseLine: a one-line hint near the top of the page, and startSystem, the
// last step of start-up.
import { raise } from '../bus';
import { globalSettings } from '../settings';
import { styledElement } from '../styled-element';
import { checkIfSingular, SEndings, SuperSubHTML, type GrammaticalNumber } from './response-hints';
import { slot } from '../slot';

export class ResponseLine {
  ResponseDIV: HTMLDivElement;
  SuperSubHTML: readonly string[] = SuperSubHTML;
  SEndings: readonly string[] = SEndings;

  constructor() {
    this.ResponseDIV = styledElement(
      'div',
      'position:absolute; z-index:11; opacity:1.0; background:#ff0; top:9%; left:39%;',
      'fnt3 blink',
    );
    this.ResponseDIV.id = 'MIRESPONSE';
    document.body.append(this.ResponseDIV);
  }

  /** Shows hint `index` (0 to 4; 0 empties the line). Any other index leaves the line as it is. */
  raiseWarning(index: number): void {
    const hint = Number.isInteger(index) ? this.SuperSubHTML[index] : undefined;
    if (hint !== undefined) this.ResponseDIV.innerHTML = hint;
  }

  checkIfSingular(word: string): GrammaticalNumber {
    return checkIfSingular(word, this.SEndings);
  }

  startSystem(): void {
    startSystem();
  }
}

const line = slot<ResponseLine>('ResponseLine');

/** Start-up step 20: the response line, empty. */
export function createResponseLine(): ResponseLine {
  return line.set(new ResponseLine());
}

export const responseLine: () => ResponseLine = line;

/** Start-up step 25: announces the initial theme; every MI listener answers. */
export function startSystem(): void {
  const { DaytimeMode, Monitoring } = globalSettings();
  raise('MI', { Category: 'DAYNIGHTchanged!', Arg1: DaytimeMode, Arg2: Monitoring });
}
