// The page-wide records by the names automation and tests know them by
// (window.quorPage.*), each read afresh on every access.
import { currentPicker } from './chapters/chapter-picker';
import { ChapterLines, ChapterTitles, loadChapter } from './chapters/chapters';
import { openedLinesFile } from './chapters/opened-file';
import { theTitleLine } from './chapters/title-line';
import { captureCaretOffset, lastRange, measureCaretOffset, moveCaret, placeCaret } from './editor/caret';
import { cursorState } from './editor/cursor-state';
import { modifierTapState } from './editor/keyboard-classifier';
import { lineHistory } from './editor/line-history';
import { lineView } from './editor/line-view';
import { operationState } from './editor/operation-state';
import { paletteSet } from './editor/palettes';
import { changeMasterFontSize } from './master-font-size';
import { elementLanguageIndex } from './notation/language';
import { notePopupParts } from './notation/note-popup';
import { KeywordTables } from './notation/setup';
import { assistantPanel } from './panels/assistant';
import { clockBadge } from './panels/clock';
import { commandTable } from './panels/command-table';
import { controlBar } from './panels/control-bar';
import { findBox } from './panels/find/box';
import { findLines, setSearchableFile } from './panels/find/documents';
import { ioMenu } from './panels/io-menu';
import { lineFileDocument } from './panels/lines-document';
import { linesFileText, openLinesFile } from './panels/lines-io';
import { localeTables } from './panels/locale-tables';
import { monitorPanel, quorettePanel } from './panels/monitors';
import { receiveLinesFile } from './panels/received-file';
import { responseLine } from './panels/response-line';
import { scenePanel } from './panels/scene';
import { settingsPanel } from './panels/settings-panel';
import { wordClassMenu } from './panels/word-class-menu';
import type { RecordReaders } from './published-records';
import { globalSettings } from './settings';
import type { StartSettingsRecord } from './start-settings';
import { themeState } from './theme';

/** What the records read beyond the page's modules: the start-up's own values. */
export interface StartUpValues {
  readonly startSettings: StartSettingsRecord;
  /** The first-frame announcement, once the start-up has made it. */
  readonly firstFrameShown: () => Promise<number> | undefined;
}

export function pageRecordReaders({ startSettings, firstFrameShown }: StartUpValues) {
  return {
    LastRange: lastRange,
    CaretOperations: () => ({ measureCaretOffset, captureCaretOffset, placeCaret, moveCaret }),
    KeywordTables: () => KeywordTables,
    NotePopup: notePopupParts,
    ThemeState: () => ({ ...themeState() }),
    changeMasterFontSize: () => changeMasterFontSize,
    ChapterTitles: () => ChapterTitles,
    ChapterLines: () => ChapterLines,
    TitleLine: theTitleLine,
    ChapterPicker: currentPicker,
    loadChapter: () => loadChapter,
    AssistantPanel: assistantPanel,
    ScenePanel: scenePanel,
    CommandTable: commandTable,
    ResponseLine: responseLine,
    FindBox: findBox,
    findLines: () => findLines,
    setSearchableFile: () => setSearchableFile,
    GlobalSettings: globalSettings,
    CursorState: cursorState,
    OperationState: operationState,
    ModifierTapState: modifierTapState,
    LineView: lineView,
    ElementLanguageIndex: elementLanguageIndex,
    LocaleTables: localeTables,
    ControlBar: controlBar,
    MonitorPanel: monitorPanel,
    QuorettePanel: quorettePanel,
    ClockBadge: clockBadge,
    PaletteSet: paletteSet,
    WordClassMenu: wordClassMenu,
    SettingsPanel: settingsPanel,
    StartSettings: () => ({ ...startSettings }),
    linesFileText: () => linesFileText,
    openLinesFile: () => openLinesFile,
    OpenedLinesFile: openedLinesFile,
    LinesDocument: lineFileDocument,
    IOMenu: ioMenu,
    receiveLinesFile: () => receiveLinesFile,
    EditHistory: lineHistory,
    FirstFrameShown: firstFrameShown,
  } satisfies RecordReaders;
}

export type PageRecordReaders = ReturnType<typeof pageRecordReaders>;
