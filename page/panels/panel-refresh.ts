// The line editor's notifications to the monitor panel and the markup panel.
// The line view needs nothing back; until those panels exist the calls do nothing.

/** The monitor panel rewrites its values from CursorState and OperationState. */
export function refreshSTIX(): void {}

/** The markup panel shows the markup of line `lineIndex`. */
export function refreshQuorette(_lineIndex: number): void {}
