// MathML elements built by the notation (fractions, the integral of m-i).

export const MathMLNamespace = 'http://www.w3.org/1998/Math/MathML';

/** A MathML element named `name` holding `content`. */
export function mathElement(name: string, ...content: (Node | string)[]): Element {
  const element = document.createElementNS(MathMLNamespace, name);
  element.append(...content);
  return element;
}
