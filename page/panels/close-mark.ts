// A panel's close mark: a bold "X" and, over it, a sensor that takes the click
// that closes the panel. Each panel places both with its own styles.
import { styledElement } from '../styled-element';

export interface CloseMark {
  readonly mark: HTMLDivElement;
  readonly sensor: HTMLDivElement;
}

export function closeMark(markStyle: string, sensorStyle: string, close: () => void): CloseMark {
  const mark = styledElement('div', markStyle);
  mark.innerHTML = '<b>X</b>';
  const sensor = styledElement('div', sensorStyle);
  sensor.addEventListener('click', close);
  return { mark, sensor };
}
