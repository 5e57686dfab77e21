// Repeating timers the panels start. The page's run on the window's interval
// timer; a test that drives the time fires a started timer's work at once
// instead of waiting for it.
import { whenDisposed } from '../page-lifetime';

/** A started repeating timer: how often it runs, and its work. */
export interface RepeatingTimer {
  readonly everyMs: number;
  /** Does the timer's work now, as its next run would. */
  readonly fire: () => void;
}

/** Starts `work` every `everyMs` milliseconds. */
export type Scheduler = (work: () => void, everyMs: number) => RepeatingTimer;

/** The window's interval timer, cleared when the page is disposed. */
export const windowScheduler: Scheduler = (work, everyMs) => {
  const timer = window.setInterval(work, everyMs);
  whenDisposed(() => window.clearInterval(timer));
  return { everyMs, fire: work };
};
