// @ts-check
// The real program's log as tests/page/run.mjs keeps it (QUOR_PROGRAM_LOG, with the
// program's debug lines): a test waits for what the program says it did, e.g.
// "navigation to https://example.com/ refused", instead of sleeping.
import { existsSync, readFileSync } from 'node:fs';
import { poll } from './waiting.mjs';

function logText() {
  const log = process.env.QUOR_PROGRAM_LOG;
  if (!log) throw new Error('no program log: run the page suite on webkit through tests/page/run.mjs');
  return existsSync(log) ? readFileSync(log, 'utf8') : '';
}

/** Where the log ends now: lines written after it are the ones a later wait looks at. */
export function programLogMark() {
  return logText().length;
}

/** The lines the program wrote after `mark`. */
export function programLogSince(mark) {
  return logText().slice(mark).split('\n').filter(Boolean);
}

/**
 * Waits until the program writes a line after `mark` that contains `text`; resolves
 * with the line. After `ms` without one it fails, or when not `required` resolves with null.
 */
export async function waitForProgramLog(text, mark, { ms = 10000, required = true } = {}) {
  const { value: line, met } = await poll(() => programLogSince(mark).find((l) => l.includes(text)), Boolean, { timeout: ms, every: 25 });
  if (met) return line;
  if (!required) return null;
  throw new Error(`the program did not log "${text}" within ${ms} ms; it logged: ${JSON.stringify(programLogSince(mark))}`);
}
