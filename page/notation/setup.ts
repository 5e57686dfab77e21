// Start-up step 1: the notation's constants and its language index; the
// keyword tables by name, for inspection.
import { readNotationConstants } from './constants';
import * as Tables from './keyword-tables';
import { resetElementLanguageIndex } from './language';

/** The keyword tables by name (the chemical formulas are a list by number, not a keyword table). */
export const { ChemicalFormulas: _formulas, ...KeywordTables } = Tables;

export function setUpNotation(): void {
  resetElementLanguageIndex();
  readNotationConstants();
}
