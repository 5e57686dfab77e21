// The keyword and word properties the document root points at the current mode
// ("--dnKWColor: var(--nKWColor)"): every element of those classes follows the
// root until the theme engine writes a copy into it, so the lines need none.
import type { DaytimeMode } from './bus';

export const RootPointedSuffixes: readonly string[] = ['KWColor', 'KWWeight', 'OWColor', 'OWWeight'];

/** Points the root's current-mode keyword and word properties at `mode`. */
export function pointRootAtMode(mode: DaytimeMode): void {
  const root = document.documentElement.style;
  for (const suffix of RootPointedSuffixes) {
    const value = `var(${mode}${suffix})`;
    if (root.getPropertyValue(`--dn${suffix}`) !== value) root.setProperty(`--dn${suffix}`, value);
  }
}
