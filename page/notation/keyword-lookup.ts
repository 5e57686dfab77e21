// Keyword lookup: the cell of the current language in the row an attribute
// names. A missing, non-numeric, zero or out-of-range row, or a row without a
// cell for the language, finds nothing and the element keeps its content.
import { parseDecimalInteger } from './integer-attribute';
import type { KeywordTable } from './keyword-tables';
import { elementLanguageIndex } from './language';

export function keywordCell(table: KeywordTable, row: number | null): string | undefined {
  if (row === null || row < 1) return undefined;
  return table[row]?.[elementLanguageIndex()];
}

/** The cell for a row written as an attribute value. */
export function keywordCellAt(table: KeywordTable, rowText: string | null): string | undefined {
  return keywordCell(table, parseDecimalInteger(rowText));
}

