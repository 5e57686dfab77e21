// A page-wide record that the start-up creates once and the page reads ever
// after. A read before the start-up made it is a fault in the start-up order,
// so it throws at once rather than handing out undefined. Disposing the page
// empties the slot again.
import { whenDisposed } from './page-lifetime';

export interface Slot<T> {
  /** The record; throws while the start-up has not set it. */
  (): T;
  /** Sets the record and returns it. */
  set(value: T): T;
}

/** An empty slot for the record `name` (named in the error a too-early read throws). */
export function slot<T>(name: string): Slot<T> {
  let value: T | undefined;
  const read = (): T => {
    if (value === undefined) throw new Error(`${name} is read before the start-up created it`);
    return value;
  };
  const set = (next: T): T => {
    value = next;
    whenDisposed(() => (value = undefined));
    return next;
  };
  return Object.assign(read, { set });
}
