// STUB (owner: line-view helper)
export function listenBindCursor(): void {}
export function listenSegmentMouseup(): void {}
