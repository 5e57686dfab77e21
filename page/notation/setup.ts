// Start-up step 1: the notation's constants and its language index.
import { readNotationConstants } from './constants';
import { resetElementLanguageIndex } from './language';

export function setUpNotation(): void {
  resetElementLanguageIndex();
  readNotationConstants();
}
