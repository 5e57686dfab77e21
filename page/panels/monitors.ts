// The monitor panel and the markup panel (MI listener 4). Placeholder.
export function createMonitors(): void {}
