// The settings the page starts with and the user keeps. The desktop shell hands
// them over as window.quorStartSettings before the page script runs; without it
// (a browser, or a shell that keeps nothing) the page starts with the defaults.
// Outside input: every field is checked, and a bad one takes its default.
import type { DaytimeMode } from './bus';
import { LanguageCount } from './languages';

export const MinTextSize = 8;
export const MaxTextSize = 40;

export interface KeptSettings {
  /** Language index, 0 English to 5 Czech. */
  Language: number;
  DaytimeMode: DaytimeMode;
  /** The root's --MasterFontSize in whole pixels. */
  MasterFontSize: number;
}

export interface StartSettingsRecord extends KeptSettings {
  /** true: the shell keeps a change for the next start; false: it applies for this run only. */
  Kept: boolean;
}

export const DefaultSettings: Readonly<KeptSettings> = Object.freeze({
  Language: 0,
  DaytimeMode: '--n',
  MasterFontSize: 16,
});

/** The language codes of the settings file and the shell's settings_write command, by index. */
export const LanguageCodes: readonly string[] = ['en', 'es', 'fr', 'de', 'it', 'cs'];

function isLanguage(value: unknown): value is number {
  return Number.isInteger(value) && (value as number) >= 0 && (value as number) < LanguageCount;
}

export function isTextSize(value: unknown): value is number {
  return Number.isInteger(value) && (value as number) >= MinTextSize && (value as number) <= MaxTextSize;
}

/** The start settings from what the shell gave (anything at all), the defaults standing for what is bad. */
export function readStartSettings(given: unknown): StartSettingsRecord {
  const record = typeof given === 'object' && given !== null ? (given as Record<string, unknown>) : {};
  const { Language, DaytimeMode, MasterFontSize, Kept } = record;
  return {
    Language: isLanguage(Language) ? Language : DefaultSettings.Language,
    DaytimeMode: DaytimeMode === '--d' || DaytimeMode === '--n' ? DaytimeMode : DefaultSettings.DaytimeMode,
    MasterFontSize: isTextSize(MasterFontSize) ? MasterFontSize : DefaultSettings.MasterFontSize,
    Kept: Kept === true,
  };
}

/** The argument object of the shell's settings_write command. */
export function settingsWriteArguments(settings: KeptSettings): { language: string; dayNight: string; textSize: number } {
  return {
    language: LanguageCodes[settings.Language] ?? 'en',
    dayNight: settings.DaytimeMode === '--d' ? 'day' : 'night',
    textSize: settings.MasterFontSize,
  };
}

/** The text size one step up or down, held within the range the shell keeps. */
export function steppedTextSize(size: number, step: 1 | -1): number {
  return Math.min(MaxTextSize, Math.max(MinTextSize, size + step));
}

export function sameSettings(a: KeptSettings, b: KeptSettings): boolean {
  return a.Language === b.Language && a.DaytimeMode === b.DaytimeMode && a.MasterFontSize === b.MasterFontSize;
}

/** The start settings the shell defined before this script ran, checked; the defaults without a shell. */
export function shellStartSettings(): StartSettingsRecord {
  return readStartSettings((window as unknown as { quorStartSettings?: unknown }).quorStartSettings);
}
