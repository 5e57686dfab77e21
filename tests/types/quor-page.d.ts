// What the test and benchmark scripts see of the page: the records published on
// window.quorPage, typed from the page's own modules, so that a record renamed or
// reshaped in the page fails the scripts' type check; and the globals that the
// scripts themselves install in the page.

/** The record a getter passed to exposeForInspection returns. */
type Published<Getter extends (...args: never[]) => unknown> = ReturnType<Getter>;

interface QuorPage {
  readonly GlobalSettings: Published<typeof import('../../page/settings').globalSettings>;
  readonly CursorState: import('../../page/editor/cursor-state').CursorState;
  readonly OperationState: Published<typeof import('../../page/editor/operation-state').operationState>;
  readonly ModifierTapState: Published<typeof import('../../page/editor/keyboard-classifier').modifierTapState>;
  readonly LineView: Published<typeof import('../../page/editor/line-view').lineView>;
  readonly ElementLanguageIndex: Published<typeof import('../../page/notation/language').elementLanguageIndex>;
  readonly LocaleTables: Published<typeof import('../../page/panels/locale-tables').localeTables>;
  readonly ControlBar: Published<typeof import('../../page/panels/control-bar').controlBar>;
  readonly MonitorPanel: Published<typeof import('../../page/panels/monitors').monitorPanel>;
  readonly QuorettePanel: Published<typeof import('../../page/panels/monitors').quorettePanel>;
  readonly ClockBadge: Published<typeof import('../../page/panels/clock').clockBadge>;
  readonly PaletteSet: Published<typeof import('../../page/editor/palettes').paletteSet>;
  readonly WordClassMenu: Published<typeof import('../../page/panels/word-class-menu').wordClassMenu>;
  readonly SettingsPanel: Published<typeof import('../../page/panels/settings-panel').settingsPanel>;
  readonly StartSettings: Published<typeof import('../../page/start-settings').shellStartSettings>;
  readonly linesFileText: typeof import('../../page/panels/lines-io').linesFileText;
  readonly openLinesFile: typeof import('../../page/panels/lines-io').openLinesFile;
  readonly OpenedLinesFile: Published<typeof import('../../page/notation/opened-file').openedLinesFile>;
  readonly LinesDocument: Published<typeof import('../../page/panels/lines-document').lineFileDocument>;
  readonly IOMenu: Published<typeof import('../../page/panels/io-menu').ioMenu>;
  readonly receiveLinesFile: (text: string, name: string) => Promise<string>;
  readonly EditHistory: Published<typeof import('../../page/editor/line-history').lineHistory>;
  readonly FirstFrameShown: Published<typeof import('../../page/first-frame').announceFirstFrame>;
  readonly ThemeState: import('../../page/theme').ThemeStateRecord;
  readonly changeMasterFontSize: typeof import('../../page/master-font-size').changeMasterFontSize;
  readonly LastRange: Published<typeof import('../../page/editor/caret').lastRange>;
  readonly CaretOperations: Pick<
    typeof import('../../page/editor/caret'),
    'measureCaretOffset' | 'captureCaretOffset' | 'placeCaret' | 'moveCaret'
  >;
  readonly KeywordTables: Omit<typeof import('../../page/notation/keyword-tables'), 'ChemicalFormulas'>;
  readonly NotePopup: import('../../page/notation/note-popup').NotePopupParts | undefined;
  readonly ChapterTitles: string[];
  readonly ChapterLines: (readonly string[])[];
  readonly TitleLine: Published<typeof import('../../page/notation/title-line').theTitleLine>;
  readonly ChapterPicker: Published<typeof import('../../page/notation/chapter-picker').currentPicker>;
  readonly loadChapter: typeof import('../../page/notation/chapters').loadChapter;
  readonly AssistantPanel: Published<typeof import('../../page/panels/assistant').assistantPanel>;
  readonly CommandTable: Published<typeof import('../../page/panels/command-table').commandTable>;
  readonly ResponseLine: Published<typeof import('../../page/panels/response-line').responseLine>;
  readonly ScenePanel: Published<typeof import('../../page/panels/scene').scenePanel>;
  readonly FindBox: Published<typeof import('../../page/panels/find/box').findBox>;
  readonly findLines: typeof import('../../page/panels/find/documents').findLines;
  readonly setSearchableFile: typeof import('../../page/panels/find/documents').setSearchableFile;
}

interface Window {
  readonly quorPage: QuorPage;
  /** The program's command bridge; absent in a plain browser. */
  readonly quorShell?: import('../../page/panels/shell-bridge').QuorShell;
  /** What the scripts install in the page (records, readers, counters) goes by names that start with "__". */
  [testGlobal: `__${string}`]: any;
}

interface Window {
  /** The scene's X3D runtime, once the scene has first shown. */
  readonly x3dom?: any;
  /** The page's jQuery, a library of its own. */
  readonly jQuery?: any;
  /** A full collection, where the engine offers it (Chromium with --expose-gc). */
  readonly gc?: () => void;
}

interface Performance {
  /** Chromium's reading of the JavaScript heap. */
  readonly memory?: { readonly usedJSHeapSize: number };
}
