// STUB (owner: line-view helper)
export function focusLineStart(_index: number): void {}
export function moveCaret(_delta: number): void {}
