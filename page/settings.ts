// GlobalSettings: the page's settings record, created once during start-up.
import type { DaytimeMode } from './bus';

export interface GlobalSettingsRecord {
  /** Not read by anything; the current language lives with the label tables and the notation. */
  Language: string;
  /** The current theme, also the prefix of the theme's custom properties. */
  DaytimeMode: DaytimeMode;
  /** 1: the monitor and markup panels exist and the theme includes their group. */
  Monitoring: number;
}

let settings: GlobalSettingsRecord | undefined;

export function createGlobalSettings(): GlobalSettingsRecord {
  settings = { Language: 'ENGLISH', DaytimeMode: '--n', Monitoring: 1 };
  return settings;
}

export function globalSettings(): GlobalSettingsRecord {
  if (!settings) throw new Error('GlobalSettings is read before the start-up created it');
  return settings;
}
