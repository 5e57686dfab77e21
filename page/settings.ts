// GlobalSettings: the page's settings record, created once during start-up.
import type { DaytimeMode } from './bus';
import { slot } from './slot';

export interface GlobalSettingsRecord {
  /** Not read by anything; the current language lives with the label tables and the notation. */
  Language: string;
  /** The current theme, also the prefix of the theme's custom properties; starts as kept (night by default). */
  DaytimeMode: DaytimeMode;
  /** 1: the monitor and markup panels exist and the theme includes their group. */
  Monitoring: number;
}

const settings = slot<GlobalSettingsRecord>('GlobalSettings');

/** `daytimeMode`: the theme the page starts with, night unless the kept settings say day. */
export function createGlobalSettings(daytimeMode: DaytimeMode = '--n'): GlobalSettingsRecord {
  return settings.set({ Language: 'ENGLISH', DaytimeMode: daytimeMode, Monitoring: 1 });
}

export const globalSettings: () => GlobalSettingsRecord = settings;
