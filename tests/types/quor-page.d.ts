// What the test and benchmark scripts see of the page: the records published on
// window.quorPage, typed by the page's own record readers (page/page-records.ts),
// so that a record renamed or reshaped in the page fails the scripts' type check;
// and the globals that the scripts themselves install in the page.

type QuorPage = import('../../page/published-records').RecordsRead<import('../../page/page-records').PageRecordReaders>;

interface Window {
  readonly quorPage: QuorPage;
  /** The program's command bridge; absent in a plain browser. */
  readonly quorShell?: import('../../page/panels/shell-bridge').QuorShell;
  /** The scene's X3D runtime, once the scene has first shown. */
  readonly x3dom?: any;
  /** The page's jQuery, a library of its own. */
  readonly jQuery?: any;
  /** A full collection, where the engine offers it (Chromium with --expose-gc). */
  readonly gc?: () => void;
  /** What the scripts install in the page (records, readers, counters) goes by names that start with "__". */
  [testGlobal: `__${string}`]: any;
}

interface Performance {
  /** Chromium's reading of the JavaScript heap. */
  readonly memory?: { readonly usedJSHeapSize: number };
}
