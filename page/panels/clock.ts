// The clock badge at the left end of the control bar: the day of the month, the
// weekday in the current language and the time, rewritten every 10 seconds.
import { listen, type MIDetail } from '../bus';
import { setChangedText } from '../changed-text';
import { styledElement } from '../styled-element';
import { readClock } from './clock-text';
import { WeekdayLabels } from './label-tables';
import { windowScheduler, type RepeatingTimer, type Scheduler } from './repeating-timer';
import { slot } from '../slot';

const TICK_MS = 10_000;

export class ClockBadge {
  DIV: HTMLDivElement;
  Date: HTMLSpanElement;
  Weekday: HTMLSpanElement;
  Time: HTMLSpanElement;
  /** Sunday first, in the current language. */
  AllWeekdays: string[] = WeekdayLabels.map((row) => row[0]);
  /** The day of the week of the last tick, 0 (Sunday) to 6. */
  cthWeekday = 0;
  /** Where the time comes from; tests put a fixed moment here. */
  TimeSource: () => Date;
  /** The timer that rewrites the badge, once the start-up has started it. */
  Timer: RepeatingTimer | undefined;

  constructor(timeSource: () => Date = () => new Date()) {
    this.TimeSource = timeSource;
    // Its percentages are of the control bar, which takes it in when it is built.
    this.DIV = styledElement(
      'div',
      'position:absolute; z-index:300; top:18.5%; left:0.6%; width:2.6%; text-align:center;' +
        ' font-size:0.65vw; line-height:0.85vw;',
    );
    this.Date = styledElement('span', 'padding-right:3px;');
    this.Weekday = document.createElement('span');
    this.Time = styledElement('span', 'font-size:0.88vw;');
    this.DIV.append(this.Date, this.Weekday, document.createElement('br'), this.Time);
  }

  /** Reads the time source and rewrites all three spans. */
  clock(): void {
    const reading = readClock(this.TimeSource());
    this.Date.textContent = reading.Date;
    this.cthWeekday = reading.Weekday;
    this.changeLanguage();
    this.Time.textContent = reading.Time;
  }

  changeLanguage(): void {
    setChangedText(this.Weekday, this.AllWeekdays[this.cthWeekday] ?? '');
  }

  /** MI listener: a language announcement brings the new weekday names. */
  onMI(detail: MIDetail): void {
    if (detail.Category !== 'LANGUAGEchanged!') return;
    this.AllWeekdays = [...detail.Arg2];
    this.changeLanguage();
  }
}

const badge = slot<ClockBadge>('ClockBadge');

/** Start-up step 8: the badge (not yet in the document), its first tick, its timer, MI listener 2. */
export function createClockBadge(schedule: Scheduler = windowScheduler): ClockBadge {
  const created = new ClockBadge();
  badge.set(created);
  created.clock();
  created.Timer = schedule(() => created.clock(), TICK_MS);
  listen('MI', (detail) => created.onMI(detail));
  return created;
}

export const clockBadge: () => ClockBadge = badge;
