// What the clock badge shows for a moment of local time.

export interface ClockReading {
  /** The day of the month, without a leading zero. */
  readonly Date: string;
  /** The day of the week, 0 (Sunday) to 6 (Saturday). */
  readonly Weekday: number;
  /** Hours (0 to 23) and minutes, two digits each: "09:05". */
  readonly Time: string;
}

const twoDigits = (value: number): string => String(value).padStart(2, '0');

export function readClock(moment: Date): ClockReading {
  return {
    Date: String(moment.getDate()),
    Weekday: moment.getDay(),
    Time: `${twoDigits(moment.getHours())}:${twoDigits(moment.getMinutes())}`,
  };
}
