// The UV area (control-bar item 2) and the side rules along the window edges.
// Placeholders until the auxiliary panels are built.
export function listenUVArea(): void {}
export function createUVArea(): void {}
export function appendSideRules(): void {}
