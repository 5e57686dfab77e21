// The document as the test scripts' page-side functions use it. A function that
// reaches for an element the page must have does not test for null: a missing
// element throws in the page, which fails the test with its message. The bus
// events carry the page's own detail types (page/bus.ts).

type QuorBusEvents = {
  [Name in import('../../page/bus').EventName]: CustomEvent<import('../../page/bus').EventDetails[Name]>;
};
interface DocumentEventMap extends QuorBusEvents {}
interface WindowEventMap extends QuorBusEvents {}

interface Document {
  getElementById(elementId: string): HTMLElement;
}

interface ParentNode {
  querySelector(selectors: string): HTMLElement;
  querySelectorAll(selectors: string): NodeListOf<HTMLElement>;
}

// HTML, SVG and MathML elements all carry an inline style.
interface Element extends ElementCSSInlineStyle {}

// The page-side functions select text only in a document shown in the window.
interface Window {
  getSelection(): Selection;
}
interface Document {
  getSelection(): Selection;
}
declare function getSelection(): Selection;

// What a point or a selector reaches in the page is one of its HTML elements.
interface Document {
  elementFromPoint(x: number, y: number): HTMLElement | null;
}
interface Element {
  closest(selectors: string): HTMLElement | null;
}
