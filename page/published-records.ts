// A read-only window onto the page-wide records, for automation and tests
// (window.quorPage.CursorState and the like). Nothing in the page reads it.

const view: Record<string, unknown> = {};
Object.defineProperty(window, 'quorPage', { value: view, enumerable: false });

/** Publishes a page-wide record under its name; the getter is read on every access. */
export function exposeForInspection(name: string, read: () => unknown): void {
  Object.defineProperty(view, name, { get: read, enumerable: true });
}
