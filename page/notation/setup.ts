// Start-up step 1: the notation's constants and its language index; the
// keyword tables are published for inspection.
import { exposeForInspection } from '../published-records';
import { readNotationConstants } from './constants';
import * as Tables from './keyword-tables';
import { resetElementLanguageIndex } from './language';

/** The keyword tables by name (the chemical formulas are a list by number, not a keyword table). */
const { ChemicalFormulas: _formulas, ...KeywordTables } = Tables;

export function setUpNotation(): void {
  resetElementLanguageIndex();
  readNotationConstants();
  exposeForInspection('KeywordTables', () => KeywordTables);
}
