// The UV area (control-bar item 2) and the side rules along the window edges.
import { listen } from '../bus';
import { styledElement } from '../styled-element';
import { closeMark } from './close-mark';

let area: HTMLDivElement | undefined;

/** Start-up step 6: CONTROLBAR listener 1, item 2 ("UV/AST") shows the UV area. */
export function listenUVArea(): void {
  listen('CONTROLBAR', (detail) => {
    if (detail.Category === '2' && area) area.style.visibility = 'visible';
  });
}

/** The pane's text: a few blank lines, an indent, then the hint in violet. */
function fillUVPane(pane: HTMLElement): void {
  const hint = styledElement('span', 'color:#74c;');
  hint.textContent = 'dark code = pointer *MyColor';
  const breaks = Array.from({ length: 3 }, () => document.createElement('br'));
  pane.append(...breaks, '\u00A0'.repeat(16), hint);
}

/** Start-up step 6: the UV area, hidden, with its text pane, glowing frame and close sensor. */
export function createUVArea(): HTMLDivElement {
  const uvArea = styledElement(
    'div',
    'position:absolute; z-index:20; visibility:hidden; top:21%; left:10%; width:62%; height:54%;',
    'fOWD',
  );
  uvArea.id = 'UVAREA';
  const pane = styledElement(
    'div',
    'position:absolute; z-index:22; background:#0a0a0c; top:4%; left:2%; width:96%; height:92%; font-size:0.9em;',
  );
  fillUVPane(pane);
  const frame = styledElement('div', 'position:absolute; z-index:20; top:0; left:0; width:100%; height:100%;', 'shadow1');
  frame.append(
    styledElement(
      'div',
      'position:absolute; z-index:21; top:0; left:0; width:100%; height:100%; background:#0a0a0a;',
      'shadow2',
    ),
  );
  const close = closeMark(
    'position:absolute; z-index:22; visibility:inherit; opacity:0.26; top:16%; left:99.8%; width:17%; height:12%;' +
      ' color:#800; font-size:3em;',
    'position:absolute; z-index:22; visibility:inherit; top:12%; left:99%; width:6%; height:13%;',
    () => (uvArea.style.visibility = 'hidden'),
  );
  uvArea.append(pane, frame, close.mark, close.sensor);
  document.body.append(uvArea);
  area = uvArea;
  return uvArea;
}

function appendPlaced(id: string, style: string, className?: string): HTMLDivElement {
  const element = styledElement('div', `position:absolute;${style}`, className);
  element.id = id;
  document.body.append(element);
  return element;
}

// The dotted columns: 36 text lines, marks on a few of them; a line missing
// here is empty. Lines 32 to 36 keep the column's own colour.
const DotMarks: ReadonlyMap<number, { readonly Mark: string; readonly Color?: string }> = new Map([
  [6, { Mark: '.', Color: '#91f' }],
  [11, { Mark: '.', Color: '#91f' }],
  [16, { Mark: '-', Color: '#91f' }],
  [21, { Mark: '.', Color: '#91f' }],
  [26, { Mark: '.', Color: '#91f' }],
  [31, { Mark: '.', Color: '#aaa' }],
  [32, { Mark: '.' }],
  [33, { Mark: '.' }],
  [34, { Mark: '.' }],
  [35, { Mark: '.' }],
  [36, { Mark: '.' }],
]);
const DotLineCount = 36;

function fillDotColumn(column: HTMLElement): void {
  for (let line = 1; line <= DotLineCount; line++) {
    const mark = DotMarks.get(line);
    if (mark?.Color) {
      const span = document.createElement('span');
      span.style.color = mark.Color;
      span.textContent = mark.Mark;
      column.append(span);
    } else if (mark) {
      column.append(mark.Mark);
    }
    if (line < DotLineCount) column.append(document.createElement('br'));
  }
}

/** Start-up step 6: the two side rules, their dotted columns and the red marker. */
export function appendSideRules(): void {
  const rule = 'z-index:20;opacity:0.04;top:0;width:0.2%;height:100vh;';
  appendPlaced('LHSLine', `${rule}left:1.3%;`, 'sEXTERNAL01');
  appendPlaced('RHSLine', `${rule}left:98.7%;`, 'sEXTERNAL01');
  const dots = 'z-index:20;opacity:0.3;color:#549;text-align:center;top:0;width:0.1%;height:100%;line-height:2.73vh;';
  fillDotColumn(appendPlaced('LHSDots', `${dots}left:1.2%;`));
  fillDotColumn(appendPlaced('RHSDots', `${dots}left:98.6%;`));
  appendPlaced('Y', 'z-index:21;opacity:0.6;top:20%;left:1.2%;width:0.4%;height:5%;background:#f00;border-radius:8px;');
}
