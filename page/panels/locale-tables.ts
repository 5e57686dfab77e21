// LocaleTables: the current language column of the label tables. Placeholder.
export function createLocaleTables(): void {}
