// STUB (owner: notation helper)
export class TokenGroupElement extends HTMLElement {}
export function defineNotationElements(): void {}
