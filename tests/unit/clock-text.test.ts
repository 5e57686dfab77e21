// The clock badge's date, weekday and time for a given local moment.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { readClock } from '../../page/panels/clock-text';

describe('readClock', () => {
  // [local moment (year, month from 0, day, hours, minutes), date, weekday, time]
  const cases: ReadonlyArray<readonly [readonly [number, number, number, number, number], string, number, string]> = [
    [[2026, 0, 7, 9, 5], '7', 3, '09:05'], // a Wednesday morning
    [[2026, 0, 10, 0, 0], '10', 6, '00:00'], // midnight, a Saturday
    [[2026, 0, 10, 23, 59], '10', 6, '23:59'],
    [[2026, 1, 5, 12, 30], '5', 4, '12:30'], // the 5th: no leading zero
    [[2026, 2, 1, 10, 9], '1', 0, '10:09'], // a Sunday
    [[2026, 11, 31, 7, 0], '31', 4, '07:00'],
  ];
  for (const [[year, month, day, hours, minutes], date, weekday, time] of cases) {
    it(`${year}-${month + 1}-${day} ${hours}:${minutes} reads ${date}, day ${weekday}, ${time}`, () => {
      assert.deepEqual(readClock(new Date(year, month, day, hours, minutes, 30)), { Date: date, Weekday: weekday, Time: time });
    });
  }
});
