// The settings panel (control-bar item 0): the language, day or night and the
// text size the page starts with, and "restore defaults". The panel shows the
// kept settings; a pick applies at once through the same road as the bar's own
// controls and, when it changes a kept setting, is kept by the shell. The bar's
// language menu and day/night switch change only the running page, as before.
import { listen } from '../bus';
import { setMasterFontSize } from '../master-font-size';
import { LanguageCount } from '../languages';
import { elementLanguageIndex } from '../notation/language';
import { globalSettings } from '../settings';
import { setChangedText } from '../changed-text';
import { styledElement } from '../styled-element';
import {
  DefaultSettings,
  sameSettings,
  steppedTextSize,
  type KeptSettings,
  type StartSettingsRecord,
} from '../start-settings';
import { controlBar } from './control-bar';
import { LanguageNames, SettingsLabel } from './label-tables';
import { localeTables } from './locale-tables';
import { keepSettings, type KeepingOutcome } from './settings-keeper';
import type { Visibility } from './visibility';
import { slot } from '../slot';
import { listenOn } from '../page-lifetime';

const SETTINGS_ITEM = '0';
/** The bar's language item, which opens its language menu. */
const LANGUAGE_ITEM = 9;
const PANEL_STYLE =
  'position:absolute; z-index:47; visibility:hidden; top:6.4%; left:14%; width:26%; padding:0.6vw 1vw;' +
  ' text-align:left;';
const ROW_STYLE = 'display:block; margin-top:0.5vw;';
const CHOICE_STYLE = 'display:inline-block; cursor:pointer; margin-right:0.9vw;';

/** What the status line says after the last change; '' before any. */
type Status = '' | KeepingOutcome;

const StatusLabel: Readonly<Record<KeepingOutcome, number>> = {
  kept: SettingsLabel.Kept,
  notkept: SettingsLabel.NotKept,
  thisrunonly: SettingsLabel.ThisRunOnly,
};

export class SettingsPanel {
  /** Whether the panel shows; Escape and a click elsewhere close it, as a menu's. */
  IsOpen = false;
  DIV: HTMLDivElement;
  /** The settings the user chose to keep; whether the shell kept them shows in Status. */
  Settings: KeptSettings;
  Status: Status = '';
  /** Changes sent to be kept, and answers received: only the latest answer sets the status. */
  Writes = 0;
  Answered = 0;
  private readonly keptByShell: boolean;
  private readonly title: HTMLSpanElement;
  private readonly labels: ReadonlyArray<readonly [HTMLElement, number]>;
  private readonly languageChoices: HTMLSpanElement[];
  private readonly nightChoice: HTMLSpanElement;
  private readonly dayChoice: HTMLSpanElement;
  private readonly textSize: HTMLSpanElement;
  private readonly statusLine: HTMLSpanElement;

  constructor(start: StartSettingsRecord) {
    this.Settings = { Language: start.Language, DaytimeMode: start.DaytimeMode, MasterFontSize: start.MasterFontSize };
    this.keptByShell = start.Kept;
    this.DIV = styledElement('div', PANEL_STYLE, 'sCONTROLBARMENU sBoxShadow2');
    this.DIV.id = 'SETTINGS';

    this.title = styledElement('span', 'font-weight:700;');
    this.title.id = 'SETTINGSTITLE';
    const close = this.choice('SETTINGSCLOSE', 'float:right; margin-right:0;', () => this.setVisibility('hidden'));
    close.textContent = '\u00D7';
    const header = styledElement('div', 'display:block;');
    header.append(this.title, close);

    const languageLabel = styledElement('span', ROW_STYLE);
    this.languageChoices = LanguageNames.slice(0, LanguageCount).map((name, language) => {
      const choice = this.choice(`SETTINGSLANGUAGE${language}`, '', () => this.change({ Language: language }));
      choice.textContent = name;
      return choice;
    });
    const dayNightLabel = styledElement('span', ROW_STYLE);
    this.nightChoice = this.choice('SETTINGSNIGHT', '', () => this.change({ DaytimeMode: '--n' }));
    this.dayChoice = this.choice('SETTINGSDAY', '', () => this.change({ DaytimeMode: '--d' }));
    const textSizeLabel = styledElement('span', ROW_STYLE);
    const smaller = this.choice('SETTINGSSMALLER', '', () => this.stepTextSize(-1));
    smaller.textContent = '\u2212';
    this.textSize = styledElement('span', 'display:inline-block; margin-right:0.9vw;');
    this.textSize.id = 'SETTINGSTEXTSIZE';
    const larger = this.choice('SETTINGSLARGER', '', () => this.stepTextSize(1));
    larger.textContent = '+';
    const restore = this.choice('SETTINGSRESTORE', ROW_STYLE, () => this.restoreDefaults());
    this.statusLine = styledElement('span', `${ROW_STYLE} min-height:1.4vw; font-style:italic;`);
    this.statusLine.id = 'SETTINGSSTATUS';

    this.labels = [
      [languageLabel, SettingsLabel.Language],
      [dayNightLabel, SettingsLabel.DayNight],
      [this.nightChoice, SettingsLabel.Night],
      [this.dayChoice, SettingsLabel.Day],
      [textSizeLabel, SettingsLabel.TextSize],
      [restore, SettingsLabel.RestoreDefaults],
    ];
    this.DIV.append(
      header,
      languageLabel,
      row(this.languageChoices),
      dayNightLabel,
      row([this.nightChoice, this.dayChoice]),
      textSizeLabel,
      row([smaller, this.textSize, larger]),
      restore,
      this.statusLine,
    );
    this.relabel();
    this.draw();
  }

  setVisibility(visibility: Visibility): void {
    this.IsOpen = visibility === 'visible';
    this.DIV.style.visibility = visibility;
  }

  /** Writes the current language's labels. */
  relabel(): void {
    const labels = localeTables().cthSettingsPanelLabel;
    setChangedText(this.title, localeTables().cthControlBarLabel[0] ?? '');
    for (const [element, row] of this.labels) setChangedText(element, labels[row] ?? '');
    setChangedText(this.statusLine, this.Status === '' ? '' : (labels[StatusLabel[this.Status]] ?? ''));
  }

  /** Applies `wanted` to the running page at once and keeps it when it changes a kept setting. */
  change(wanted: Partial<KeptSettings>): void {
    const next = { ...this.Settings, ...wanted };
    this.apply(wanted);
    if (sameSettings(next, this.Settings)) return;
    this.Settings = next;
    this.draw();
    this.keep();
  }

  /** English, night, 16 pixels, applied and kept (the file is written with them). */
  restoreDefaults(): void {
    this.Settings = { ...DefaultSettings };
    this.apply(this.Settings);
    this.draw();
    this.keep();
  }

  private stepTextSize(step: 1 | -1): void {
    this.change({ MasterFontSize: steppedTextSize(this.Settings.MasterFontSize, step) });
  }

  /**
   * The settings in `wanted`, each through its own road (the root's font size,
   * the day/night switch's, the language menu's), where the page differs.
   */
  private apply(wanted: Partial<KeptSettings>): void {
    if (wanted.MasterFontSize !== undefined) setMasterFontSize(wanted.MasterFontSize);
    if (wanted.DaytimeMode !== undefined && globalSettings().DaytimeMode !== wanted.DaytimeMode) {
      controlBar().switchDaytime();
    }
    if (wanted.Language !== undefined && elementLanguageIndex() !== wanted.Language) {
      controlBar().chooseLanguage(wanted.Language);
    }
  }

  private keep(): void {
    const write = ++this.Writes;
    void keepSettings(this.Settings, this.keptByShell).then((outcome) => {
      this.Answered++;
      if (write !== this.Writes) return;
      this.Status = outcome;
      this.relabel();
    });
  }

  /** Marks the kept choices. */
  private draw(): void {
    this.languageChoices.forEach((choice, language) => mark(choice, language === this.Settings.Language));
    mark(this.nightChoice, this.Settings.DaytimeMode === '--n');
    mark(this.dayChoice, this.Settings.DaytimeMode === '--d');
    this.textSize.textContent = `${this.Settings.MasterFontSize} px`;
  }

  private choice(id: string, style: string, onClick: () => void): HTMLSpanElement {
    const span = styledElement('span', CHOICE_STYLE + style, 'sLANGUAGESYMBOL');
    span.id = id;
    span.addEventListener('click', onClick);
    return span;
  }
}

function row(children: readonly HTMLElement[]): HTMLDivElement {
  const div = styledElement('div', 'display:block;');
  div.append(...children);
  return div;
}

function mark(choice: HTMLElement, chosen: boolean): void {
  choice.style.textDecoration = chosen ? 'underline' : 'none';
  choice.style.fontWeight = chosen ? '700' : '';
}

const panel = slot<SettingsPanel>('SettingsPanel');

/**
 * After the control bar: the panel, hidden; CONTROLBAR item 0 shows it, Escape or a
 * click elsewhere hides it, and it relabels on every language change (listeners
 * registered after all others).
 */
export function createSettingsPanel(start: StartSettingsRecord): SettingsPanel {
  const created = new SettingsPanel(start);
  panel.set(created);
  document.body.append(created.DIV);
  listen('CONTROLBAR', (detail) => {
    if (detail.Category === SETTINGS_ITEM) created.setVisibility('visible');
  });
  listenOn(
    window,
    'keydown',
    (event) => {
      if (event.key === 'Escape' && created.IsOpen) created.setVisibility('hidden');
    },
    true,
  );
  listenOn(
    window,
    'pointerdown',
    (event) => {
      if (!created.IsOpen || !(event.target instanceof Node) || created.DIV.contains(event.target)) return;
      // Its own item, and the bar's language menu, whose choice the panel's labels follow.
      const bar = controlBar();
      const staysOpen = [bar.item(Number(SETTINGS_ITEM)), bar.item(LANGUAGE_ITEM), bar.LanguageMenu];
      if (staysOpen.some((element) => element?.contains(event.target as Node))) return;
      created.setVisibility('hidden');
    },
    true,
  );
  listen('MI', (detail) => {
    if (detail.Category === 'LANGUAGEchanged!') created.relabel();
  });
  return created;
}

/** After start-up: the kept language, through the language menu's road, when it is not English. */
export function applyStartLanguage(start: StartSettingsRecord): void {
  if (start.Language !== DefaultSettings.Language) controlBar().chooseLanguage(start.Language);
}

export const settingsPanel: () => SettingsPanel = panel;
