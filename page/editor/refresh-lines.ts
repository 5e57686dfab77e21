// STUB (owner: line-view helper)
export function listenRefreshLinesOnMI(): void {}
