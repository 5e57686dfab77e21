// @ts-check
// The one session that the test files of a page suite run share: the program (or
// Chromium) starts once per run, not once per file. tests/page/run.mjs names a
// record file in QUOR_SESSION_RECORD; openApp() (lib/app.mjs) takes the session
// recorded there, or starts one and records it. run.mjs ends the recorded session
// after a file that did not pass, so that nothing such a file left behind (an
// alert, a hung page, a half-done navigation) reaches the next file, and at the
// end of the run.
import { existsSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { Session } from './webdriver.mjs';

const END_TIMEOUT_MS = 30000;

/** The recorded session, { id, profileDir }, or null when there is none. */
export function recordedSession(record = process.env.QUOR_SESSION_RECORD) {
  if (!record || !existsSync(record)) return null;
  try {
    const entry = JSON.parse(readFileSync(record, 'utf8'));
    return typeof entry?.id === 'string' ? entry : null;
  } catch {
    return null; // written by a file killed halfway: no session to take over
  }
}

export function recordSession(entry, record = process.env.QUOR_SESSION_RECORD) {
  if (record) writeFileSync(record, JSON.stringify(entry));
}

/** Ends the recorded session, if any, and removes its browser profile; a session already gone is no error. */
export async function endRecordedSession(driver, record = process.env.QUOR_SESSION_RECORD) {
  const entry = recordedSession(record);
  if (record) rmSync(record, { force: true });
  if (!entry) return;
  await new Session(driver, entry.id, {}).delete(END_TIMEOUT_MS).catch(() => {});
  if (entry.profileDir) rmSync(entry.profileDir, { recursive: true, force: true });
}
