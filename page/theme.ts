// The day/night theme engine. Themed classes read current (--dn) properties;
// applying the theme writes those inline on every element of each class,
// copied from the root's day (--d) or night (--n) values.
import { listen, raise, type ControlBarDetail, type DaytimeMode, type MIDetail } from './bus';
import { globalSettings } from './settings';
import { pointRootAtMode, RootPointedSuffixes } from './theme-root-pointers';
import { ThemeTriples, type ThemeTriple } from './theme-triples';
import { slot } from './slot';

export interface ThemeStateRecord {
  /** The mode whose values applyTheme copies. */
  ModePrefix: DaytimeMode;
  /** The last MI event's Arg2: the monitor group is applied only while it is 1. */
  MonitorThemeFlag: MIDetail['Arg2'];
}

const state = slot<ThemeStateRecord>('ThemeState');

export const themeState: () => ThemeStateRecord = state;

/** Sets `property` inline on every element of `className` to `value`. */
export function setClassThemeProperty(className: string, property: string, value: string): void {
  for (const element of document.getElementsByClassName(className)) {
    // Elements of foreign namespaces (X3D) have no inline style to write. A value
    // already in place is not written again: each write restyles the element.
    const style = (element as Partial<ElementCSSInlineStyle>).style;
    if (style && style.getPropertyValue(property) !== value) style.setProperty(property, value);
  }
}

/** Sets a custom property inline on the document root. */
export function setRootThemeProperty(property: string, value: string): void {
  document.documentElement.style.setProperty(property, value);
}

/**
 * The root's computed values of `sources`, all read before anything is written:
 * a read after a write would recompute the style of the whole document.
 */
function readRootValues(sources: Iterable<string>): Map<string, string> {
  const wanted = [...sources];
  const missing = wanted.filter((source) => !rootValueCache.has(source));
  if (missing.length > 0) {
    const root = getComputedStyle(document.documentElement);
    for (const source of missing) rootValueCache.set(source, root.getPropertyValue(source).trim());
  }
  return new Map(wanted.map((source) => [source, rootValueCache.get(source) ?? '']));
}

/**
 * The stylesheet's day and night values, read once: nothing writes them, and a
 * read of the root's style after the lines changed would restyle the document.
 */
const rootValueCache = new Map<string, string>();

/**
 * Which elements an application reaches: after a change of mode every element
 * of each class; with the mode unchanged (a language announcement), the
 * keyword and word classes are left to the root, which points at the mode.
 */
type ThemeReach = 'every class' | 'classes the root does not lead';

function applyGroup(group: readonly ThemeTriple[], prefix: DaytimeMode, values: ReadonlyMap<string, string>, reach: ThemeReach): void {
  for (const { Class, Property, Suffix } of group) {
    if (reach !== 'every class' && RootPointedSuffixes.includes(Suffix)) continue;
    setClassThemeProperty(Class, Property, values.get(prefix + Suffix) ?? '');
  }
}

/** Applies the current mode to the elements that are in the document now. */
export function applyTheme(reach: ThemeReach = 'every class'): void {
  const { ModePrefix, MonitorThemeFlag } = themeState();
  const { First, Monitor, Last } = ThemeTriples;
  const groups = MonitorThemeFlag === 1 ? [First, Monitor, Last] : [First, Last];
  const highlight = ModePrefix === '--d' ? '--dHIGHLIGHTBARBackground' : '--nHIGHLIGHTBARBackground';
  // The sources are the root's day and night values, which no write below changes.
  const values = readRootValues([highlight, ...groups.flat().map(({ Suffix }) => ModePrefix + Suffix)]);
  // Elements without a copy of their own (new lines) follow the root.
  pointRootAtMode(ModePrefix);
  applyGroup(First, ModePrefix, values, reach);
  const bar = values.get(highlight) ?? '';
  if (document.documentElement.style.getPropertyValue('--dnHIGHLIGHTBARBackground') !== bar) {
    setRootThemeProperty('--dnHIGHLIGHTBARBackground', bar);
  }
  if (MonitorThemeFlag === 1) applyGroup(Monitor, ModePrefix, values, reach);
  applyGroup(Last, ModePrefix, values, reach);
}

/**
 * MI listener: a day/night announcement sets the mode; every announcement sets
 * the monitor flag from Arg2. Language announcements carry other things in
 * Arg2, so the application they cause leaves the monitor group as it was.
 */
export function reapplyThemeOnMI(detail: MIDetail): void {
  const current = themeState();
  const modeAnnounced = detail.Category === 'DAYNIGHTchanged!';
  if (modeAnnounced) current.ModePrefix = detail.Arg1;
  current.MonitorThemeFlag = detail.Arg2;
  applyTheme(modeAnnounced ? 'every class' : 'classes the root does not lead');
}

/** Control-bar item 5 shows the sticky note; the note connects itself when it is built. */
let showStickyNote: () => void = () => {};

export function connectStickyNote(show: () => void): void {
  showStickyNote = show;
}

/** CONTROLBAR listener: the day/night switch flips the mode (its own Arg1 is not consulted). */
export function toggleDaytimeMode(detail: ControlBarDetail): void {
  if (detail.Category === 'DAYNIGHTchanged') {
    const settings = globalSettings();
    settings.DaytimeMode = settings.DaytimeMode === '--n' ? '--d' : '--n';
    raise('MI', { Category: 'DAYNIGHTchanged!', Arg1: settings.DaytimeMode, Arg2: settings.Monitoring });
  }
  if (detail.Category === '5') showStickyNote();
}

/** Start-up step 11: night, monitor group on; the third MI listener. */
export function startThemeEngine(): void {
  state.set({ ModePrefix: '--n', MonitorThemeFlag: 1 });
  listen('MI', reapplyThemeOnMI);
}

/** Start-up step 21: the fourth CONTROLBAR listener. */
export function listenDaytimeToggle(): void {
  listen('CONTROLBAR', toggleDaytimeMode);
}
