// GlobalSettings: the page's settings record, created once during start-up.
import type { DaytimeMode } from './bus';

export interface GlobalSettingsRecord {
  /** Not read by anything; the current language lives with the label tables and the notation. */
  Language: string;
  /** The current theme, also the prefix of the theme's custom properties; starts as kept (night by default). */
  DaytimeMode: DaytimeMode;
  /** 1: the monitor and markup panels exist and the theme includes their group. */
  Monitoring: number;
}

let settings: GlobalSettingsRecord | undefined;

/** `daytimeMode`: the theme the page starts with, night unless the kept settings say day. */
export function createGlobalSettings(daytimeMode: DaytimeMode = '--n'): GlobalSettingsRecord {
  settings = { Language: 'ENGLISH', DaytimeMode: daytimeMode, Monitoring: 1 };
  return settings;
}

export function globalSettings(): GlobalSettingsRecord {
  if (!settings) throw new Error('GlobalSettings is read before the start-up created it');
  return settings;
}
