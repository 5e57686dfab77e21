// STUB (owner: line-view helper)
export function createLineView(): void {}
export function lineView(): unknown { return {}; }
