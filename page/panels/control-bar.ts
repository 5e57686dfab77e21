// The control bar (MI listener 6). Placeholder.
export function createControlBar(): void {}
