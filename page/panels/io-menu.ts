// The I/O menu beside the bar's "I/O" item: open, save, save as and export as
// PDF. Files are chosen in the desktop's own dialogs, which the quor program
// shows; the page never names a path. In a plain browser the entries say that
// they need the program.
import { listen } from '../bus';
import { setChangedText } from '../changed-text';
import { styledElement } from '../styled-element';
import { controlBar } from './control-bar';
import { IOMenuLabels, IOMenuNeedsProgramLabel } from './label-tables';
import { lineFileDocument } from './lines-document';
import { quorShell } from './shell-bridge';
import { slot } from '../slot';
import { listenOn } from '../page-lifetime';

/** The bar's "I/O" item. */
export const IO_ITEM = '3';

const MENU_STYLE =
  'position:absolute; z-index:48; visibility:hidden; top:5%; width:8.4%; padding-top:0.9%; padding-bottom:0.6%;';
const ENTRY_STYLE = 'padding:0.1vw 0.6vw;';
const MESSAGE_STYLE =
  'position:absolute; z-index:49; visibility:hidden; top:5.2%; left:30%; width:40%; padding:0.6vw 1vw;' +
  ' text-align:left;';

type IOAction = 'open' | 'save' | 'saveAs' | 'exportPdf';
const Actions: readonly IOAction[] = ['open', 'save', 'saveAs', 'exportPdf'];

export class IOMenu {
  Menu: HTMLDivElement;
  Entries: HTMLSpanElement[];
  /** Says why a file was refused, what was left out or that writing failed; a click hides it. */
  Message: HTMLDivElement;
  private language = 0;
  private shown = false;

  constructor() {
    this.Menu = styledElement('div', MENU_STYLE, 'sCONTROLBARMENU sBoxShadow2');
    this.Menu.id = 'IOMENU';
    this.Entries = Actions.map((action, row) => {
      const entry = styledElement('span', ENTRY_STYLE, 'sIOMENUITEM');
      entry.dataset['action'] = action;
      if (quorShell() === null) entry.setAttribute('aria-disabled', 'true');
      entry.addEventListener('click', () => this.choose(row));
      this.Menu.append(entry);
      return entry;
    });
    this.Message = styledElement('div', MESSAGE_STYLE, 'sCONTROLBARMENU sBoxShadow2');
    this.Message.id = 'IOMESSAGE';
    this.Message.addEventListener('click', () => this.hideMessage());
    document.body.append(this.Menu, this.Message);
    this.relabel(0);
  }

  get isOpen(): boolean {
    return this.shown;
  }

  /** Opens the menu under `item` (the bar's I/O item), or closes it when it is open. */
  toggle(item: Element | null): void {
    if (this.isOpen) {
      this.close();
      return;
    }
    this.hideMessage();
    const place = item?.getBoundingClientRect();
    if (place) this.Menu.style.left = `${(place.left / window.innerWidth) * 100}%`;
    this.shown = true;
    this.Menu.style.visibility = 'visible';
  }

  close(): void {
    this.shown = false;
    this.Menu.style.visibility = 'hidden';
  }

  relabel(language: number): void {
    this.language = language;
    const needsProgram = quorShell() === null ? IOMenuNeedsProgramLabel[language] ?? '' : '';
    this.Entries.forEach((entry, row) => {
      setChangedText(entry, IOMenuLabels[row]?.[language] ?? '');
      if (entry.title !== needsProgram) entry.title = needsProgram;
    });
  }

  showMessage(text: string): void {
    if (text === '') return;
    this.Message.textContent = text;
    this.Message.style.visibility = 'visible';
  }

  hideMessage(): void {
    this.Message.style.visibility = 'hidden';
  }

  private choose(row: number): void {
    const action = Actions[row];
    if (action === undefined || quorShell() === null) return;
    this.close();
    const lines = lineFileDocument();
    const done =
      action === 'open' ? lines.openFromDialog() : action === 'exportPdf' ? lines.exportPdf() : lines.save(action === 'saveAs');
    void done.then((message) => this.showMessage(message));
  }

  /** The current language's column, for tests and the soak. */
  get Language(): number {
    return this.language;
  }
}

const menu = slot<IOMenu>('the I/O menu');

/** Builds the hidden menu and answers the bar's "I/O" item, Escape, a click elsewhere and a language change. */
export function createIOMenu(): IOMenu {
  const created = new IOMenu();
  menu.set(created);
  let ioItem: Element | null = null;
  listen('CONTROLBAR', (detail) => {
    if (detail.Category !== IO_ITEM) return;
    // The item that was clicked is the bar's fourth item.
    ioItem = controlBar().item(Number(IO_ITEM)) ?? null;
    created.toggle(ioItem);
  });
  listen('MI', (detail) => {
    if (detail.Category === 'LANGUAGEchanged!' && typeof detail.Arg1 === 'number') created.relabel(detail.Arg1);
  });
  listenOn(
    window,
    'keydown',
    (event) => {
      if (event.key === 'Escape' && created.isOpen) created.close();
    },
    true,
  );
  listenOn(
    window,
    'pointerdown',
    (event) => {
      if (!created.isOpen || !(event.target instanceof Node)) return;
      if (created.Menu.contains(event.target) || ioItem?.contains(event.target)) return;
      created.close();
    },
    true,
  );
  return created;
}

export const ioMenu: () => IOMenu = menu;
