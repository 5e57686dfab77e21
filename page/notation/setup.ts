// Start-up step 1: the notation's constants and its language index; the
// keyword tables by name, for inspection.
import { readNotationConstants } from './constants';
import * as Tables from './keyword-tables';
import { resetElementLanguageIndex } from './language';

/** The keyword tables by name (the chemical formulas are a list by number, not a keyword table). */
const { ChemicalFormulas: _formulas, ...tablesByName } = Tables;
export const KeywordTables = tablesByName;

export function setUpNotation(): void {
  resetElementLanguageIndex();
  readNotationConstants();
}
