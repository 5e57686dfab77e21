// The UV area (control-bar item 2) and the side rules along the window edges.
import { styledElement } from '../styled-element';

/** Placeholder until the auxiliary panels are built: CONTROLBAR listener 1. */
export function listenUVArea(): void {}

/** Placeholder until the auxiliary panels are built: the hidden UV area. */
export function createUVArea(): void {}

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
