// Draws a glyph from SVG path data in a box over the host (the integral sign).

const SvgNamespace = 'http://www.w3.org/2000/svg';

export function drawMathGlyph(
  host: HTMLElement,
  translation: string,
  scale: string,
  rotation: string,
  strokeWidth: string,
  pathData: string,
): void {
  const box = document.createElement('span');
  box.style.position = 'absolute';
  box.style.top = '-1.2em';
  box.style.left = '0.0em';
  box.style.width = '1.0em';
  box.style.height = '3.8em';
  const svg = document.createElementNS(SvgNamespace, 'svg');
  svg.setAttribute('width', '100%');
  svg.setAttribute('height', '100%');
  svg.setAttribute('viewBox', '0 0 100 100');
  const path = document.createElementNS(SvgNamespace, 'path');
  path.setAttribute('class', 'sMathSVG');
  path.setAttribute('d', pathData);
  path.setAttribute('transform', `translate(${translation}) scale(${scale}) rotate(${rotation})`);
  path.setAttribute('stroke-width', strokeWidth);
  svg.append(path);
  box.append(svg);
  host.append(box);
}

/** Whether the host already holds a glyph drawn by drawMathGlyph. */
export function holdsMathGlyph(host: Element): boolean {
  return host.querySelector(':scope > span > svg > path.sMathSVG') !== null;
}
