// STUB (owner: line-view helper)
export function createCursorState(): void {}
export function cursorState(): { LineNo: number; CaretOffset: number } { return { LineNo: 0, CaretOffset: 0 }; }
