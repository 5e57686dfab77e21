// A read-only window onto the page-wide records, for automation and tests
// (window.quorPage.CursorState and the like). Nothing in the page reads it.

/** Each record's reader, called again on every access. */
export type RecordReaders = Readonly<Record<string, () => unknown>>;

/** The records that `readers` read, as read-only properties. */
export type RecordsRead<R extends RecordReaders> = { readonly [Name in keyof R]: ReturnType<R[Name]> };

function defineReaders(target: object, readers: RecordReaders): void {
  for (const [name, read] of Object.entries(readers)) {
    Object.defineProperty(target, name, { get: read, enumerable: true, configurable: true });
  }
}

/** An object whose properties read the records afresh on every access. */
export function recordsOf<R extends RecordReaders>(readers: R): RecordsRead<R> {
  const records = {};
  defineReaders(records, readers);
  return records as RecordsRead<R>;
}

const view: Record<string, unknown> = {};
Object.defineProperty(window, 'quorPage', { value: view, enumerable: false });

/** Publishes each record on window.quorPage under its name; returns what takes them down again. */
export function publishRecords(readers: RecordReaders): () => void {
  defineReaders(view, readers);
  return () => {
    for (const name of Object.keys(readers)) delete view[name];
  };
}
