// What the running page has set up beyond its own elements: listeners on the
// document and the window, timers, the records in slots. Each is registered
// here as it is made, so that disposing the page undoes them, the latest first.

const undoSteps: (() => void)[] = [];

/** Registers `undo` to run when the page is disposed. */
export function whenDisposed(undo: () => void): void {
  undoSteps.push(undo);
}

/** Undoes everything registered so far, the latest first; later registrations start afresh. */
export function undoPageSetUp(): void {
  for (const undo of undoSteps.splice(0).reverse()) undo();
}

/** Adds a listener to the window or the document for the page's life; returns its remover. */
export function listenOn<K extends keyof WindowEventMap>(
  target: Window,
  type: K,
  handler: (event: WindowEventMap[K]) => void,
  capture?: boolean,
): () => void;
export function listenOn<K extends keyof DocumentEventMap>(
  target: Document,
  type: K,
  handler: (event: DocumentEventMap[K]) => void,
  capture?: boolean,
): () => void;
export function listenOn(target: EventTarget, type: string, handler: (event: Event) => void, capture = false): () => void {
  target.addEventListener(type, handler, capture);
  const remove = (): void => target.removeEventListener(type, handler, capture);
  whenDisposed(remove);
  return remove;
}
