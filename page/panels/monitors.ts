// The monitor panel (the caret's line and offsets, the pending operation) and
// the markup panel (the current line's raw markup as text). Both are written
// only when the line editor asks, through refreshSTIX and refreshQuorette.
import { listen } from '../bus';
import { cursorState } from '../editor/cursor-state';
import { lineView } from '../editor/line-view';
import { operationState } from '../editor/operation-state';
import { Tag } from '../notation/tag-names';
import { globalSettings } from '../settings';
import { setChangedText } from '../changed-text';
import { styledElement } from '../styled-element';
import { localeTables } from './locale-tables';
import { lineMarkupAsText } from './markup-text';
import { connectPanelRefresh } from '../editor/refresh-port';

/** A row of a monitor area: its top offset and the entry of its label in the area's label array. */
interface MonitorRow {
  readonly Top: string;
  readonly Label: number;
}

/** The upper area: labels only; nothing writes its values. "names" stands on two rows. */
const SymbolsRows: readonly MonitorRow[] = [
  { Top: '1vw', Label: 0 },
  { Top: '6vw', Label: 1 },
  { Top: '11vw', Label: 2 },
  { Top: '16vw', Label: 2 },
  { Top: '21vw', Label: 3 },
  { Top: '26vw', Label: 4 },
];

/** The lower area: line, caret offset, x offset, the caps-lock mark, operand, operator, operation. */
const EventsRows: readonly MonitorRow[] = [
  { Top: '0.5vw', Label: 0 },
  { Top: '1.7vw', Label: 1 },
  { Top: '2.9vw', Label: 2 },
  { Top: '3.9vw', Label: 3 },
  { Top: '4.8vw', Label: 4 },
  { Top: '6.0vw', Label: 5 },
  { Top: '7.2vw', Label: 6 },
];

const CAPS_LOCK_ROW = 3;
const CAPS_LOCK_MARK = '\u00A0\u00A0\u00A0\u00A0CAPSLOCKED';
/** The mark stands a little lower and further right than the other values, in bold dark red. */
const CAPS_LOCK_STYLE =
  'top:4.0vw; left:3.6vw; text-align:right; font-size:0.8em; font-weight:700; font-family:"Source Sans 3"; color:#833;';

/** A drawn row of a monitor area: its row, its label cell and its value cell. */
interface MonitorCells {
  readonly row: MonitorRow;
  readonly label: HTMLDivElement;
  readonly value: HTMLDivElement;
}

/** Appends each row's label, then its value, to `area`; the cells in row order. */
function appendRows(area: HTMLElement, rows: readonly MonitorRow[]): MonitorCells[] {
  return rows.map((row) => {
    const cells = {
      row,
      label: styledElement('div', `top:${row.Top};`, 'sSYMBOLSEVENTSLABELS'),
      value: styledElement('div', `top:${row.Top};`, 'sSYMBOLSEVENTSVALUES'),
    };
    area.append(cells.label, cells.value);
    return cells;
  });
}

export class MonitorPanel {
  readonly Panel: HTMLDivElement;
  readonly SymbolsArea: HTMLDivElement;
  readonly EventsArea: HTMLDivElement;
  private readonly symbolsCells: readonly MonitorCells[];
  private readonly eventsCells: readonly MonitorCells[];
  /** The caps-lock value has taken its own look (at the first refresh). */
  private capsLockStyled = false;

  constructor() {
    this.Panel = styledElement(
      'div',
      'z-index:20; top:9%; left:82%; width:15.4%; height:73.2%; border-radius:10px;',
      'sSYMBOLSEVENTS sBoxShadow2',
    );
    this.SymbolsArea = styledElement(
      'div',
      'top:1.5%; left:4%; width:91.8%; height:75%; border-radius:10px;',
      'sSYMBOLS',
    );
    this.EventsArea = styledElement('div', 'position:relative; top:78.2%; left:3%; width:91.8%; height:21.4%;');
    this.symbolsCells = appendRows(this.SymbolsArea, SymbolsRows);
    this.eventsCells = appendRows(this.EventsArea, EventsRows);
    this.Panel.append(this.SymbolsArea, this.EventsArea);
    this.changeLanguage();
    document.body.append(this.Panel);
  }

  /** Rewrites the labels of both areas in the current language. */
  changeLanguage(): void {
    const labels = localeTables();
    for (const { row, label } of this.symbolsCells) {
      setChangedText(label, labels.cthSymbolsMonitorLabel[row.Label] ?? '');
    }
    for (const { row, label } of this.eventsCells) {
      setChangedText(label, labels.cthEventsMonitorLabel[row.Label] ?? '');
    }
  }

  /** Writes the lower area's values from CursorState and OperationState. */
  refreshSTIX(): void {
    const cursor = cursorState();
    const operation = operationState();
    const values = [
      String(cursor.LineNo + 1),
      String(cursor.CaretOffset),
      String(cursor.XOffset),
      operation.CapsLock === 1 ? CAPS_LOCK_MARK : '',
      operation.Operand,
      operation.Operator,
      operation.Operation,
    ];
    values.forEach((text, r) => {
      const cells = this.eventsCells[r];
      if (cells) setChangedText(cells.value, text);
    });
    // The whole inline style, replaced once: nothing else writes it.
    const caps = this.eventsCells[CAPS_LOCK_ROW];
    if (caps && !this.capsLockStyled) {
      caps.value.style.cssText = CAPS_LOCK_STYLE;
      this.capsLockStyled = true;
    }
  }
}

export class QuorettePanel {
  readonly Quorette: HTMLDivElement;
  private readonly rootValues = new Map<string, string>();
  /** What the panel shows now: the line's markup and the words' colour it was drawn from. */
  private shown: { markup: string; colour: string } | undefined;

  constructor() {
    this.Quorette = styledElement(
      'div',
      'position:absolute; z-index:20; left:3%; top:84.2%; width:91.8%; height:14%; padding:0.9vw;' +
        ' box-sizing:border-box; border-radius:12px; resize:none; overflow:auto; outline:none;',
      'sQUORETTE sBoxShadow2',
    );
    this.Quorette.id = 'QUORETTE';
    document.body.append(this.Quorette);
  }

  /**
   * The root's day or night value `source`, read once: the stylesheet's values
   * never change, and reading the root's style after an edit would restyle the
   * whole document on every key.
   */
  private rootValue(source: string): string {
    let value = this.rootValues.get(source);
    if (value === undefined) {
      value = getComputedStyle(document.documentElement).getPropertyValue(source).trim();
      this.rootValues.set(source, value);
    }
    return value;
  }

  /** Shows the markup of line `lineIndex` as text; a line that does not exist leaves the panel as it was. */
  refreshQuorette(lineIndex: number): void {
    const cell = lineView().Line[lineIndex]?.TextDIV;
    if (!cell) return;
    // The words take the current mode's colour at once, before the next theme change reaches them.
    const source = globalSettings().DaytimeMode === '--d' ? '--dQUORETTEMaterialColor' : '--nQUORETTEMaterialColor';
    const colour = this.rootValue(source);
    const markup = cell.innerHTML;
    // Asked again for the same markup (an announcement that changed no line), it rewrites nothing.
    if (this.shown?.markup === markup && this.shown.colour === colour) return;
    this.shown = { markup, colour };
    this.Quorette.innerHTML = lineMarkupAsText(markup);
    for (const element of document.querySelectorAll<HTMLElement>(Tag.Colorizer)) {
      element.style.setProperty('--dnQUORETTEMaterialColor', colour);
    }
  }
}

let monitor: MonitorPanel | undefined;
let markup: QuorettePanel | undefined;

/** Start-up step 13: the monitor panel, then the markup panel, then MI listener 4. */
export function createMonitors(): void {
  if (globalSettings().Monitoring !== 1) return;
  const created = new MonitorPanel();
  monitor = created;
  markup = new QuorettePanel();
  connectPanelRefresh(created, markup);
  listen('MI', (detail) => {
    if (detail.Category === 'LANGUAGEchanged!') created.changeLanguage();
  });
}

export function monitorPanel(): MonitorPanel | undefined {
  return monitor;
}

export function quorettePanel(): QuorettePanel | undefined {
  return markup;
}
