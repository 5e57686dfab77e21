// The line editor's notifications to the monitor panel and the markup panel.
// The editor owns this port and needs nothing back; the panels, which lie above
// it and read the line view, connect themselves here when they are built. Until
// then (and on a page without them) the calls do nothing.

export interface MonitorRefresh {
  refreshSTIX(): void;
}

export interface MarkupRefresh {
  refreshQuorette(lineIndex: number): void;
}

let monitor: MonitorRefresh | undefined;
let markup: MarkupRefresh | undefined;

/** Called once by the panels when they exist. */
export function connectPanelRefresh(monitorPanel: MonitorRefresh, markupPanel: MarkupRefresh): void {
  monitor = monitorPanel;
  markup = markupPanel;
}

/** The monitor panel rewrites its values from CursorState and OperationState. */
export function refreshSTIX(): void {
  monitor?.refreshSTIX();
}

/** The markup panel shows the markup of line `lineIndex`. */
export function refreshQuorette(lineIndex: number): void {
  markup?.refreshQuorette(lineIndex);
}
