// STUB (owner: notation helper)
export function elementLanguageIndex(): number { return 0; }
export function listenForElementLanguage(): void {}
