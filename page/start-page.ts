// Builds the whole page once, in a fixed order: listeners registered earlier
// run earlier, and elements appended earlier lie under later ones with the same
// z-index, so the order below is load-bearing.
import { announceFirstFrame } from './first-frame';
import { createGlobalSettings } from './settings';
import { DefaultSettings, shellStartSettings } from './start-settings';
import { setMasterFontSize } from './master-font-size';
import { listenDaytimeToggle, startThemeEngine } from './theme';
import { setUpNotation } from './notation/setup';
import { listenForElementLanguage } from './notation/language';
import { defineNotationElements, TokenGroupElement } from './notation/registry';
import { buildNotePopup } from './notation/note-popup';
import { createCorpus, loadChapter } from './chapters/chapters';
import { installKeyboardClassifier } from './editor/keyboard-classifier';
import { createOperationState } from './editor/operation-state';
import { listenDispatchOperation, listenWheelAndKeyboard } from './editor/editing-engine';
import { createLineView } from './editor/line-view';
import { createPaletteSet, listenWrapSelection } from './editor/palettes';
import { createCursorState, cursorState } from './editor/cursor-state';
import { focusLineStart, moveCaret } from './editor/caret';
import { listenBindCursor, listenSegmentMouseup } from './editor/bind-cursor';
import { listenRefreshLinesOnMI } from './editor/refresh-lines';
import { listenEngineScroll } from './editor/engine-scroll';
import { appendSideRules, createUVArea, listenUVArea } from './panels/uv-area';
import { createClockBadge } from './panels/clock';
import { createLocaleTables } from './panels/locale-tables';
import { createWordClassMenu, listenWordClassMenu } from './panels/word-class-menu';
import { createMonitors } from './panels/monitors';
import { createAssistantPanel } from './panels/assistant';
import { createScenePanel } from './panels/scene';
import { createCommandTable } from './panels/command-table';
import { listenAssistantDemo } from './panels/assistant-demo';
import { createResponseLine, startSystem } from './panels/response-line';
import { listenLocaleRelay } from './panels/locale-relay';
import { createStickyNote } from './panels/sticky-note';
import { createControlBar } from './panels/control-bar';
import { createFindBox } from './panels/find/box';
import { applyStartLanguage, createSettingsPanel } from './panels/settings-panel';
import { createLinesDocument } from './panels/lines-document';
import { createIOMenu } from './panels/io-menu';
import { undoPageSetUp } from './page-lifetime';
import { publishRecords, recordsOf, type RecordsRead } from './published-records';
import { pageRecordReaders, type PageRecordReaders } from './page-records';

export type PageRecords = RecordsRead<PageRecordReaders>;

export interface StartedPage {
  /** The page-wide records, as window.quorPage publishes them. */
  readonly records: PageRecords;
  /**
   * Takes the page down: its published records, its listeners on the document
   * and the window, its timers, the records in slots and the elements it added
   * to the body. It leaves what the document keeps for good: the notation's
   * custom elements stay defined, the root's theme properties stay written, the
   * scene's runtime stays loaded once shown, and module state outside the slots
   * (the shown chapter's picker, the opened file, the refresh port's panels)
   * stays, so a second start is not supported.
   */
  dispose(): void;
}

/** Starts the page in `body` (the document's body, where every part is appended). */
export function startPage(body: HTMLElement): StartedPage {
  const elementsBefore = new Set(body.children);

  // 1-3. The notation: helpers, tables, constants, the language listener, the 72 elements.
  setUpNotation();
  listenForElementLanguage(); // MI listener 1
  defineNotationElements();

  // 4-5. The keyboard classifier, the operation record and the editing engine's listeners.
  installKeyboardClassifier();
  createOperationState();
  listenWheelAndKeyboard();

  // 6. The UV area (CONTROLBAR listener 1), hidden, and the side rules.
  listenUVArea();
  createUVArea();
  appendSideRules();

  // The settings kept from the last run (the defaults without the desktop shell).
  const startSettings = shellStartSettings();

  // 7-9. Settings (day or night and the text size as kept), clock badge (MI listener 2), label tables.
  createGlobalSettings(startSettings.DaytimeMode);
  if (startSettings.MasterFontSize !== DefaultSettings.MasterFontSize) setMasterFontSize(startSettings.MasterFontSize);
  createClockBadge();
  createLocaleTables();

  // 10-13. Note pop-up, theme engine (MI listener 3), word-class menu (CONTROLBAR listener 2), monitors (MI listener 4).
  buildNotePopup();
  startThemeEngine();
  listenWordClassMenu();
  createWordClassMenu();
  createMonitors();

  // 14-17. Corpus and title line, line view, palettes, caret record, chapter 44.
  createCorpus();
  createLineView();
  createPaletteSet();
  createCursorState();
  loadChapter(44);
  cursorState().LineNo = 1;
  cursorState().CaretOffset = 1;
  focusLineStart(1);
  moveCaret(1);

  // 18. The line editor's listeners: MI listener 5, window mouseup, QUORETTE, AUX, STIX; the engine's own scrolls.
  listenRefreshLinesOnMI();
  listenSegmentMouseup();
  listenBindCursor();
  listenWrapSelection();
  listenDispatchOperation();
  listenEngineScroll();

  // 19-23. Assistant and scene panels (CONTROLBAR listener 3), response line,
  // day/night toggle (CONTROLBAR listener 4), locale relay, sticky note, control bar (MI listener 6).
  createAssistantPanel();
  createScenePanel();
  createCommandTable();
  listenAssistantDemo();
  createResponseLine();
  listenDaytimeToggle();
  listenLocaleRelay();
  createStickyNote();
  createControlBar();
  // The find box (CONTROLBAR listener 5, MI listener 7): its index is built when it first opens.
  createFindBox();
  // The settings panel: CONTROLBAR listener 6 (item 0), MI listener 8.
  createSettingsPanel(startSettings);
  // The lines as a document of the program, and the I/O menu (CONTROLBAR listener 7, MI listener 9).
  createLinesDocument();
  createIOMenu();

  // 24. The one start-up line on the console.
  console.log(String(TokenGroupElement) + '0000000');

  // The records, published once everything stands; the first-frame announcement joins them when made.
  let firstFrameShown: Promise<number> | undefined;
  const readers = pageRecordReaders({ startSettings, firstFrameShown: () => firstFrameShown });
  const unpublish = publishRecords(readers);

  // 25. Announce the initial theme; every MI listener answers.
  startSystem();

  // The kept language, through the language menu's road, once everything stands.
  applyStartLanguage(startSettings);

  // The drawn page's first frame, which the shell and the start-up benchmark wait for.
  firstFrameShown = announceFirstFrame();

  let disposed = false;
  return {
    records: recordsOf(readers),
    dispose() {
      if (disposed) return;
      disposed = true;
      unpublish();
      undoPageSetUp();
      for (const element of [...body.children]) if (!elementsBefore.has(element)) element.remove();
    },
  };
}
