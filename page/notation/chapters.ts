// STUB (owner: line-view helper)
export function createCorpus(): void {}
export function loadChapter(_chapter: number): void {}
