// STUB (owner: line-view helper)
export function buildNotePopup(): void {}
