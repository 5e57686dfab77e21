// OpenedLinesFile: the lines file shown in the line view, as it was opened or
// last saved: its name, its title and its lines in source form. Null while an
// example chapter is shown. Other features (such as find) read it here.

export interface OpenedLinesFile {
  readonly Name: string;
  readonly Title: string;
  readonly Lines: readonly string[];
}

let opened: OpenedLinesFile | null = null;
/** Counts the times other lines were shown (a chapter or a file), so a reader can tell its view is stale. */
let shownLinesCount = 0;

export function shownLinesVersion(): number {
  return shownLinesCount;
}

export function openedLinesFile(): OpenedLinesFile | null {
  return opened;
}

/** Records the file now shown (null for an example chapter); `replaced` says whether other lines were shown. */
export function setOpenedLinesFile(file: OpenedLinesFile | null, replaced = true): void {
  if (replaced) shownLinesCount += 1;
  opened = file === null ? null : Object.freeze({ ...file, Lines: Object.freeze([...file.Lines]) });
}
