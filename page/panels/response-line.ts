// The response line and startSystem, the last step of start-up.
import { raise } from '../bus';
import { globalSettings } from '../settings';

/** Placeholder for the response line element, built with the auxiliary panels. */
export function createResponseLine(): void {}

/** Announces the initial theme: every MI listener answers. */
export function startSystem(): void {
  const { DaytimeMode, Monitoring } = globalSettings();
  raise('MI', { Category: 'DAYNIGHTchanged!', Arg1: DaytimeMode, Arg2: Monitoring });
}
