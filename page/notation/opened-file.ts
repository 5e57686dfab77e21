// OpenedLinesFile: the lines file shown in the line view, as it was opened or
// last saved: its name, its title and its lines in source form. Null while an
// example chapter is shown. Other features (such as find) read it here.

export interface OpenedLinesFile {
  readonly Name: string;
  readonly Title: string;
  readonly Lines: readonly string[];
}

let opened: OpenedLinesFile | null = null;

export function openedLinesFile(): OpenedLinesFile | null {
  return opened;
}

export function setOpenedLinesFile(file: OpenedLinesFile | null): void {
  opened = file === null ? null : Object.freeze({ ...file, Lines: Object.freeze([...file.Lines]) });
}
