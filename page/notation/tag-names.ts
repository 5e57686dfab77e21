// The notation's element names that more than one module defines, creates, finds
// or compares, as they are defined and written in markup (lower case).

export const Tag = {
  TokenGroup: 't-',
  LineMarker: 'x-',
  OperatorKeyword: 'k-o',
  TextLiteral: 'l-t',
  Segment: 's-',
  StyledSegment: 'ss-',
  Comment: 'z-c',
  Annotation: 'x-anno',
  FormattedText: 'f-',
  Colorizer: 'color-',
} as const;

const HTMLNamespace = 'http://www.w3.org/1999/xhtml';

/**
 * True when `element` is the HTML element named `tag` (lower case), as a tagName
 * comparison in upper case finds it: an element of that name in another
 * namespace (inside MathML) is not one, nor is no element.
 */
export function hasTag(element: Element | null | undefined, tag: string): boolean {
  return element?.localName === tag && element.namespaceURI === HTMLNamespace;
}
