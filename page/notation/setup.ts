// STUB (owner: notation helper)
export function setUpNotation(): void {}
