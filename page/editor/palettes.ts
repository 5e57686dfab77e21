// PaletteSet: the slider and the text, format and shadow palettes; the AUX listener.
// Placeholders until selection styling is built.
export function createPaletteSet(): void {}
export function listenWrapSelection(): void {}
