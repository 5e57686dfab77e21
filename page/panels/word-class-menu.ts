// The word-class menu (CONTROLBAR listener 2). Placeholders.
export function listenWordClassMenu(): void {}
export function createWordClassMenu(): void {}
