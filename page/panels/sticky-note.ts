// The sticky note (control-bar item 5). Placeholder.
export function createStickyNote(): void {}
