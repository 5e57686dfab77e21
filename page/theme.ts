// STUB: the theme engine (owner: foundation helper)
export function startThemeEngine(): void {}
export function listenDaytimeToggle(): void {}
