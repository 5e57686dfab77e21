// The master font size: every rem in the page follows the root's
// --MasterFontSize, so one pixel here rescales the whole line view.

export type FontSizeOperator = '+' | '-';

/** Reads the root's --MasterFontSize as whole pixels and writes it back one larger or smaller; no bounds. */
export function changeMasterFontSize(operator: FontSizeOperator): void {
  const root = document.documentElement;
  const pixels = parseInt(getComputedStyle(root).getPropertyValue('--MasterFontSize'), 10);
  if (Number.isNaN(pixels)) return;
  root.style.setProperty('--MasterFontSize', `${operator === '-' ? pixels - 1 : pixels + 1}px`);
}

/** Sets the root's --MasterFontSize to `pixels`, as a kept setting asks. */
export function setMasterFontSize(pixels: number): void {
  document.documentElement.style.setProperty('--MasterFontSize', `${pixels}px`);
}
