// The control bar across the top: the clock badge, the logo and version, nine
// items that open the page's panels, the language item with its menu, and the
// day/night switch. A language choice refills LocaleTables and raises LOCALE.
import { listen, raise } from '../bus';
import { globalSettings } from '../settings';
import { setChangedText } from '../changed-text';
import { styledElement } from '../styled-element';
import { LogoImage, SunImage, SunsetImage } from './bar-images';
import { clockBadge } from './clock';
import { LanguageSymbols } from './label-tables';
import { localeTables } from './locale-tables';
import { scaledImageWidth, screenScaleFor, type ScreenScale } from './screen-scale';
import { slot } from '../slot';

const VERSION = '0.49.1';
const ITEM_COUNT = 10;
const LANGUAGE_ITEM = 9;
/** The language menu breaks its line after this many symbols. */
const SYMBOLS_PER_LINE = 3;
const LOGO_WIDTH = 36;
const SWITCH_WIDTH = 32;

const BAR_STYLE =
  'position:absolute; z-index:51; top:1.6%; left:0; width:100%; height:4.1%; line-height:2.4vw;' +
  ' box-sizing:border-box; resize:none; outline:none;';
const ITEM_STYLE = 'display:inline-block; text-align:center; width:6.8%; height:10%;';
/** Item 9 stands apart, near the right end of the bar. */
const LANGUAGE_ITEM_PLACE = ' position:absolute; top:2.8%; left:92.1%;';
const MENU_STYLE =
  'position:absolute; z-index:48; visibility:hidden; top:5%; left:92%; width:6.4%; height:9.2%; padding-top:1.6%;';
const SYMBOL_STYLE = 'width:1.4vw; height:1.0vh; text-align:center; padding-right:0.6vw;';

export class ControlBar {
  Bar: HTMLDivElement;
  LanguageMenu: HTMLDivElement;
  /** The ten items, in order; they follow the spacer, the clock and the logo in the bar. */
  private readonly items: HTMLSpanElement[] = [];
  private languageMenuShown = false;
  private readonly switchImage: HTMLImageElement;

  constructor(scale: ScreenScale) {
    this.Bar = styledElement('div', BAR_STYLE, 'sCONTROLBAR sBoxShadow1');
    this.Bar.id = 'CONTROLBAR';
    this.Bar.append(styledElement('span', 'padding-left:13vw;'));
    this.Bar.append(clockBadge().DIV);
    this.Bar.append(this.createLogo(scale));

    this.LanguageMenu = styledElement('div', MENU_STYLE, 'sLANGUAGESYMBOLSMENU sBoxShadow2');
    this.LanguageMenu.addEventListener('pointerleave', () => {
      if (this.languageMenuShown) this.hideLanguageMenu();
    });
    document.body.append(this.LanguageMenu);

    for (let i = 0; i < ITEM_COUNT; i++) {
      const item = this.createItem(i);
      this.items.push(item);
      this.Bar.append(item);
    }
    this.appendLanguageSymbols();

    this.switchImage = styledElement('img', 'position:absolute;');
    this.switchImage.id = 'DAYTIMESWITCHIMAGE';
    this.switchImage.src = globalSettings().DaytimeMode === '--n' ? SunImage : SunsetImage;
    this.switchImage.width = scaledImageWidth(SWITCH_WIDTH, scale);
    const daytimeSwitch = styledElement(
      'div',
      'position:absolute; z-index:22; opacity:0.8; top:17.6%; left:97.2%; width:2.7%; height:10%;',
    );
    daytimeSwitch.id = 'DAYTIMESWITCH';
    daytimeSwitch.append(this.switchImage);
    daytimeSwitch.addEventListener('click', () => this.switchDaytime());
    this.Bar.append(daytimeSwitch);
  }

  /** Writes the current language's labels into the ten items (those that change). */
  changeLanguage(): void {
    const labels = localeTables().cthControlBarLabel;
    this.items.forEach((item, i) => setChangedText(item, labels[i] ?? ''));
  }

  /** Item `index` (0 to 9), or undefined past the last. */
  item(index: number): HTMLSpanElement | undefined {
    return this.items[index];
  }

  private createLogo(scale: ScreenScale): HTMLDivElement {
    const holder = styledElement('div', 'position:absolute; z-index:22; top:10.5%; left:4.65%; width:1.94%; height:68%;');
    holder.id = 'imgdivLOGO';
    const logo = styledElement('img', 'position:absolute; box-shadow:0 0.15vw 0.4vw 0 rgba(0,0,0,0.6);');
    logo.id = 'LOGOIMAGE';
    logo.src = LogoImage;
    logo.width = scaledImageWidth(LOGO_WIDTH, scale);
    const version = styledElement(
      'div',
      'position:absolute; top:31%; left:146%; width:100%; height:50%; line-height:1.4em; font-size:0.88vw;',
    );
    version.textContent = VERSION;
    holder.append(logo, version);
    return holder;
  }

  /** Items 0 to 8 raise CONTROLBAR with their index; item 9 opens the language menu. */
  private createItem(index: number): HTMLSpanElement {
    const style = index === LANGUAGE_ITEM ? ITEM_STYLE + LANGUAGE_ITEM_PLACE : ITEM_STYLE;
    const item = styledElement('span', style, 'sCONTROLBARITEM');
    item.textContent = localeTables().cthControlBarLabel[index] ?? '';
    if (index === LANGUAGE_ITEM) {
      item.addEventListener('click', () => this.showLanguageMenu());
    } else {
      item.addEventListener('click', () => raise('CONTROLBAR', { Category: String(index), Language: '' }));
    }
    return item;
  }

  /** English, Spanish and French on the first line; German, Italian and Czech on the second. */
  private appendLanguageSymbols(): void {
    LanguageSymbols.forEach((symbol, language) => {
      const span = styledElement('span', SYMBOL_STYLE, 'sLANGUAGESYMBOL');
      span.textContent = symbol;
      span.addEventListener('click', () => this.chooseLanguage(language));
      this.LanguageMenu.append(span);
      if (language === SYMBOLS_PER_LINE - 1) this.LanguageMenu.append(document.createElement('br'));
    });
  }

  private showLanguageMenu(): void {
    this.languageMenuShown = true;
    this.LanguageMenu.style.visibility = 'visible';
  }

  private hideLanguageMenu(): void {
    this.languageMenuShown = false;
    this.LanguageMenu.style.visibility = 'hidden';
  }

  /**
   * The whole page follows: the relay tells the notation, then every labelled
   * component. The language menu's road, also taken by the settings panel.
   */
  chooseLanguage(language: number): void {
    this.hideLanguageMenu();
    const tables = localeTables();
    tables.prepareCthLanguageArrays(language);
    raise('LOCALE', {
      Category: 'LANGUAGEchanged!',
      Arg1: language,
      Arg2: [...tables.cthWeekdays],
      Arg3: [...LanguageSymbols],
    });
  }

  /**
   * The image shows the theme the click turns on; the theme engine then flips
   * the mode. The switch's road, also taken by the settings panel.
   */
  switchDaytime(): void {
    const mode = globalSettings().DaytimeMode;
    this.switchImage.src = mode === '--n' ? SunsetImage : SunImage;
    raise('CONTROLBAR', { Category: 'DAYNIGHTchanged', Arg1: mode });
  }
}

const bar = slot<ControlBar>('ControlBar');

/** Start-up step 23: the scale from the screen, the bar (after its language menu), MI listener 6. */
export function createControlBar(): ControlBar {
  const created = new ControlBar(screenScaleFor(window.screen.width));
  bar.set(created);
  created.changeLanguage();
  document.body.append(created.Bar);
  listen('MI', (detail) => {
    if (detail.Category === 'LANGUAGEchanged!') created.changeLanguage();
  });
  return created;
}

export const controlBar: () => ControlBar = bar;
