// LocaleTables: the current language's column of each label table. The bar, the
// monitors and the clock read their labels here; a language choice refills it.
import {
  ControlBarLabels,
  EventsMonitorLabels,
  FindLabels,
  MonthLabels,
  SettingsPanelLabels,
  SymbolsMonitorLabels,
  WeekdayLabels,
  type LabelRow,
} from './label-tables';
import { LanguageCount } from '../languages';
import { slot } from '../slot';

function column(table: readonly LabelRow[], language: number): string[] {
  return table.map((row) => row[language] as string);
}

export class LocaleTables {
  cthControlBarLabel: string[] = [];
  cthMonth: string[] = [];
  /** Sunday first. */
  cthWeekdays: string[] = [];
  cthSymbolsMonitorLabel: string[] = [];
  cthEventsMonitorLabel: string[] = [];
  /** The find box's heading and messages. */
  cthFindLabel: string[] = [];
  cthSettingsPanelLabel: string[] = [];

  /** Replaces the arrays with column `language` of their tables; an unknown index keeps them. */
  prepareCthLanguageArrays(language: number): void {
    if (!Number.isInteger(language) || language < 0 || language >= LanguageCount) return;
    this.cthControlBarLabel = column(ControlBarLabels, language);
    this.cthMonth = column(MonthLabels, language);
    this.cthWeekdays = column(WeekdayLabels, language);
    this.cthSymbolsMonitorLabel = column(SymbolsMonitorLabels, language);
    this.cthEventsMonitorLabel = column(EventsMonitorLabels, language);
    this.cthFindLabel = column(FindLabels, language);
    this.cthSettingsPanelLabel = column(SettingsPanelLabels, language);
  }
}

const tables = slot<LocaleTables>('LocaleTables');

/** Start-up step 9: the tables, prepared for English. */
export function createLocaleTables(): LocaleTables {
  const created = tables.set(new LocaleTables());
  created.prepareCthLanguageArrays(0);
  return created;
}

export const localeTables: () => LocaleTables = tables;
