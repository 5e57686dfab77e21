// The lines file (.quor): UTF-8 text, LF line ends (CRLF read too).
//   line 1: "quor-lines 1"
//   line 2: "title: " and the title
//   then one line of notation markup a line; an empty line is an empty notation line.

export const LinesFileHeader = 'quor-lines 1';
export const LinesFileVersion = 1;
export const TitlePrefix = 'title: ';
export const MaxLinesFileBytes = 1024 * 1024;
export const MaxLinesFileLines = 10_000;

export type LinesFileRefusal = 'too-large' | 'too-many-lines' | 'not-utf8' | 'no-header' | 'later-version' | 'no-title';

export type LinesFileReading =
  | { readonly ok: true; readonly title: string; readonly lines: readonly string[] }
  | { readonly ok: false; readonly refusal: LinesFileRefusal };

/** A title or a line is one line of the file: its line breaks become blanks. */
function oneLine(text: string): string {
  return text.replace(/\r\n?|\n/g, ' ');
}

/** The file text of a title and its lines, each line ended by LF. */
export function writeLinesFile(title: string, lines: readonly string[]): string {
  return [LinesFileHeader, TitlePrefix + oneLine(title), ...lines.map(oneLine)].map((line) => line + '\n').join('');
}

/** The number of bytes `text` takes in UTF-8. */
export function utf8Length(text: string): number {
  let bytes = 0;
  for (let i = 0; i < text.length; i += 1) {
    const code = text.charCodeAt(i);
    if (code < 0x80) bytes += 1;
    else if (code < 0x800) bytes += 2;
    else if (code >= 0xd800 && code <= 0xdbff && i + 1 < text.length) {
      bytes += 4;
      i += 1;
    } else bytes += 3;
  }
  return bytes;
}

/** A lone surrogate has no UTF-8 form. */
const NotUtf8 = /[\ud800-\udbff](?![\udc00-\udfff])|(?<![\ud800-\udbff])[\udc00-\udfff]/;

const VersionHeader = /^quor-lines ([0-9]{1,9})$/;

/** Reads the text of a lines file; refuses what is not one, saying why. */
export function readLinesFile(text: string): LinesFileReading {
  if (utf8Length(text) > MaxLinesFileBytes) return { ok: false, refusal: 'too-large' };
  if (NotUtf8.test(text)) return { ok: false, refusal: 'not-utf8' };
  const body = text.startsWith('\ufeff') ? text.slice(1) : text;
  const rows = body.split('\n').map((row) => (row.endsWith('\r') ? row.slice(0, -1) : row));
  // The LF that ends the last line opens no line of its own.
  if (rows.length > 1 && rows[rows.length - 1] === '') rows.pop();
  const header = VersionHeader.exec(rows[0] ?? '');
  if (header === null) return { ok: false, refusal: 'no-header' };
  if (Number(header[1]) > LinesFileVersion) return { ok: false, refusal: 'later-version' };
  if (Number(header[1]) < LinesFileVersion) return { ok: false, refusal: 'no-header' };
  const titleRow = rows[1];
  if (titleRow === undefined || !titleRow.startsWith(TitlePrefix)) return { ok: false, refusal: 'no-title' };
  const lines = rows.slice(2);
  if (lines.length > MaxLinesFileLines) return { ok: false, refusal: 'too-many-lines' };
  return { ok: true, title: titleRow.slice(TitlePrefix.length), lines };
}
