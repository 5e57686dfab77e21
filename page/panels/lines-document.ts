// The shown lines as a document of the quor program: opened from or saved to
// a lines file through the program's dialogs, with the window's title naming
// the file and marking unsaved edits. The program remembers the file's path;
// the page only knows its name.
import { loadChapter, setChapterChooser } from '../chapters/chapters';
import { openedLinesFile, setOpenedLinesFile, shownLinesVersion } from '../chapters/opened-file';
import { readLinesFile } from '../notation/lines-file';
import { linesFileText, openLinesFile } from './lines-io';
import { quorShell } from './shell-bridge';
import { slot } from '../slot';
import { listenOn, whenDisposed } from '../page-lifetime';

/** How long after the last key or pick the unsaved state is looked at again, in ms. */
const MODIFIED_CHECK_DELAY = 300;

function messageOf(error: unknown): string {
  return typeof error === 'string' ? error : error instanceof Error ? error.message : String(error);
}

export class LinesDocument {
  /** The text last opened or saved, or of the lines when they were shown; null until first needed. */
  private baseline: string | null = null;
  private modified = false;
  private checkTimer: ReturnType<typeof setTimeout> | undefined;
  /** The shown lines the baseline belongs to. */
  private version = -1;
  /** The shown lines are the window's file: opened by the program or saved by it. Only a file's edits are asked about. */
  private windowFile = false;

  /** Other lines were shown since the baseline was taken: they start unedited. */
  syncWithShownLines(): void {
    if (this.version === shownLinesVersion()) return;
    this.version = shownLinesVersion();
    this.baseline = null;
    this.modified = false;
    this.windowFile = false;
    // Other lines: Save asks where, and the title names no file.
    quorShell()?.invoke('lines_state', { modified: false, shown: 'other' }).catch(() => {});
  }

  /** Whether the shown lines are a file of the window's (opened or saved by the program). */
  get WindowFile(): boolean {
    return this.windowFile;
  }

  /** Whether the shown lines differ from what was opened, saved or loaded. */
  get Modified(): boolean {
    return this.modified;
  }

  /** Before the first edit after a load, what the lines are. */
  noteBeforeEdit(): void {
    this.syncWithShownLines();
    if (this.baseline === null) this.baseline = linesFileText();
  }

  /** After an edit, in a while: whether the lines now differ from the baseline. */
  scheduleCheck(): void {
    this.syncWithShownLines();
    if (this.baseline === null) return;
    clearTimeout(this.checkTimer);
    this.checkTimer = setTimeout(() => this.checkNow(), MODIFIED_CHECK_DELAY);
  }

  /** Drops a check that is waiting. */
  cancelCheck(): void {
    clearTimeout(this.checkTimer);
  }

  checkNow(): boolean {
    clearTimeout(this.checkTimer);
    this.syncWithShownLines();
    const modified = this.baseline !== null && linesFileText() !== this.baseline;
    this.setModified(modified);
    return modified;
  }

  /** A file's lines are shown: nothing is unsaved. */
  shown(text: string): void {
    this.version = shownLinesVersion();
    this.baseline = text;
    this.setModified(false);
  }

  private setModified(modified: boolean): void {
    if (modified === this.modified) return;
    this.modified = modified;
    quorShell()?.invoke('lines_state', { modified }).catch(() => {});
  }

  /** Opens `text` read from the file `name` (by the program: its dialog, its command line or a drop). */
  receive(text: string, name: string): string {
    const outcome = openLinesFile(text, name);
    if (outcome.ok) {
      this.shown(linesFileText());
      this.windowFile = true;
      // The program now saves to the file it read.
      quorShell()?.invoke('lines_state', { modified: false, shown: 'opened' }).catch(() => {});
    }
    return outcome.message;
  }

  /** Open…: the program's dialog, then the file's lines. Resolves to a message for the user ('' for none). */
  async openFromDialog(): Promise<string> {
    const shell = quorShell();
    if (shell === null) return '';
    if (!(await this.mayReplace())) return '';
    try {
      const reply = await shell.invoke('lines_open', {});
      if (typeof reply !== 'string') return '';
      const file = JSON.parse(reply) as { name?: unknown; text?: unknown };
      return this.receive(String(file.text ?? ''), String(file.name ?? ''));
    } catch (error) {
      return messageOf(error);
    }
  }

  /** Save (to the file this window opened or saved) or Save as…. Resolves to a message for the user. */
  async save(asNew: boolean): Promise<string> {
    const shell = quorShell();
    if (shell === null) return '';
    this.syncWithShownLines();
    const text = linesFileText();
    try {
      const name = await shell.invoke('lines_save', { text, as: asNew });
      if (typeof name !== 'string') return '';
      const reading = readLinesFile(text);
      if (reading.ok) setOpenedLinesFile({ Name: name, Title: reading.title, Lines: reading.lines }, false);
      this.shown(text);
      this.windowFile = true;
      return '';
    } catch (error) {
      return messageOf(error);
    }
  }

  async exportPdf(): Promise<string> {
    const shell = quorShell();
    if (shell === null) return '';
    try {
      await shell.invoke('lines_export_pdf', {});
      return '';
    } catch (error) {
      return messageOf(error);
    }
  }

  /** Before other lines replace these: unsaved edits are saved or discarded, or the replacing is cancelled. */
  async mayReplace(): Promise<boolean> {
    if (!this.checkNow() || !this.windowFile) return true;
    const shell = quorShell();
    if (shell === null) return true;
    const answer = await shell.invoke('lines_ask_unsaved', { name: openedLinesFile()?.Name ?? '' }).catch(() => 'cancel');
    if (answer === 'discard') return true;
    if (answer === 'save') return (await this.save(false)) === '' && !this.modified;
    return false;
  }

  /** Shows an example chapter once unsaved edits are settled. */
  async loadChapter(chapter: number): Promise<boolean> {
    if (!(await this.mayReplace())) return false;
    loadChapter(chapter);
    this.syncWithShownLines();
    return true;
  }
}

const document_ = slot<LinesDocument>('the lines document');

/** The document record, and the listeners that notice edits. */
export function createLinesDocument(): LinesDocument {
  const created = new LinesDocument();
  document_.set(created);
  for (const type of ['keydown', 'pointerdown'] as const) {
    listenOn(window, type, () => created.noteBeforeEdit(), true);
  }
  for (const type of ['keyup', 'pointerup'] as const) {
    listenOn(window, type, () => created.scheduleCheck(), true);
  }
  setChapterChooser((chapter) => created.loadChapter(chapter));
  whenDisposed(() => created.cancelCheck());
  return created;
}

export const lineFileDocument: () => LinesDocument = document_;
