// ElementLanguageIndex: the column of every keyword table (0 English, 1 Spanish,
// 2 French, 3 German, 4 Italian, 5 Czech). Elements read it when they attach;
// changing it redraws nothing by itself.
import { listen } from '../bus';
import { LanguageCount } from '../languages';

let ElementLanguageIndex = 0;

export function elementLanguageIndex(): number {
  return ElementLanguageIndex;
}

/** Start-up: the notation begins in English. */
export function resetElementLanguageIndex(): void {
  ElementLanguageIndex = 0;
}

/** MI listener 1: takes the new index before the lines redraw on "LANGUAGEchanged!". */
export function listenForElementLanguage(): void {
  listen('MI', (detail) => {
    if (detail.Category !== 'LANGUAGEchangedCUSTOMELEMENTS!') return;
    // An index outside the six columns would blank every lookup; keep the current one.
    const index = detail.Arg1;
    if (Number.isInteger(index) && index >= 0 && index < LanguageCount) ElementLanguageIndex = index;
  });
}

/** Runs `draw` with elements drawing in language `index`, then restores the current one. */
export function drawingInLanguage<T>(index: number, draw: () => T): T {
  const current = ElementLanguageIndex;
  ElementLanguageIndex = index;
  try {
    return draw();
  } finally {
    ElementLanguageIndex = current;
  }
}
