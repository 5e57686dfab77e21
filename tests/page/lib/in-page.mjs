// @ts-check
// Functions that run in the page (passed to app.eval): each is sent as source
// text, so each stands alone and reaches the page only through the document,
// the window and window.quorPage.

/**
 * Runs in the page: a mark of this document, the same for every call in it and
 * new in the next. (Not performance.timeOrigin: read twice, it can come back
 * through the engine's JSON a millisecond apart.)
 * @returns {string}
 */
export function documentMark() {
  window.__documentMark ??= `${performance.timeOrigin}:${Math.random()}`;
  return window.__documentMark;
}

/**
 * Runs in the page: collects uncaught errors in window.__errors (a listener that
 * throws reports there). `rejections`: unhandled promise rejections too. `where`:
 * each with its place and stack, for a report that has to be read without the page.
 * A second call in the same document empties the list and adds no second listener.
 * @param {{ rejections?: boolean, where?: boolean }} [options]
 */
export function collectErrors({ rejections = false, where = false } = {}) {
  window.__errors = [];
  window.__errorsWhere = where;
  if (!window.__errorsCollected) {
    window.__errorsCollected = true;
    window.addEventListener('error', (e) =>
      window.__errors.push(
        window.__errorsWhere
          ? `error: ${e.message} @ ${e.filename}:${e.lineno}:${e.colno}${e.error?.stack ? '\n' + e.error.stack : ''}`
          : String(e.message),
      ),
    );
  }
  if (rejections && !window.__rejectionsCollected) {
    window.__rejectionsCollected = true;
    window.addEventListener('unhandledrejection', (e) =>
      window.__errors.push(window.__errorsWhere ? `unhandled rejection: ${e.reason?.stack ?? e.reason}` : String(e.reason)),
    );
  }
}

/**
 * Runs in the page: makes each reader a function of the window under its name,
 * so that later evaluations can call it. The readers come as source text
 * (readerSources), since a function does not travel to the page.
 * @param {Record<string, string>} sources
 */
export function installReaders(sources) {
  for (const [name, source] of Object.entries(sources)) window[name] = (0, eval)(`(${source})`);
  return true;
}

/**
 * The source texts of `readers` for installReaders.
 * @param {Record<string, Function>} readers
 * @returns {Record<string, string>}
 */
export function readerSources(readers) {
  return Object.fromEntries(Object.entries(readers).map(([name, reader]) => [name, reader.toString()]));
}
