// The classes of a key press, tried in order: physical codes first, so a letter
// is "alphabetic" whatever the layout makes of it, then key names.

export type KeyCategory = 'symbol' | 'navigator' | 'terminator' | 'modifier' | 'history' | '';

/** The subcategory a rule gives; "modifier" takes the modifier's own letter instead. */
export type RuleSubcategory = 'space' | 'alphabetic' | 'numeric' | 'special' | '';

/** What a rule matches: a physical code, the start of one, or one of some key names. */
export type KeyTest =
  | { readonly code: string }
  | { readonly codePrefix: string }
  | { readonly keys: readonly string[] };

export interface KeyRule {
  readonly test: KeyTest;
  readonly Category: KeyCategory;
  readonly Subcategory: RuleSubcategory;
  /** The subcategory while Shift is held, where it differs ("!" on Shift+1 is no numeral). */
  readonly shiftedSubcategory?: RuleSubcategory;
  /** The value is the key name in lower case ("K" reports "k"). */
  readonly lowerCaseValue?: boolean;
}

export const KeyRules: readonly KeyRule[] = [
  { test: { code: 'Space' }, Category: 'symbol', Subcategory: 'space' },
  { test: { codePrefix: 'Key' }, Category: 'symbol', Subcategory: 'alphabetic', lowerCaseValue: true },
  { test: { codePrefix: 'Digit' }, Category: 'symbol', Subcategory: 'numeric', shiftedSubcategory: '' },
  { test: { keys: ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown'] }, Category: 'navigator', Subcategory: '' },
  { test: { keys: ['PageUp', 'PageDown', 'Home', 'End'] }, Category: 'navigator', Subcategory: '' },
  { test: { keys: ['Backspace', 'Delete', 'Enter'] }, Category: 'terminator', Subcategory: '' },
  { test: { keys: ['+', '-', '<', '>', '='] }, Category: 'symbol', Subcategory: 'special' },
  { test: { keys: ['Shift', 'Control', 'Alt', 'Meta', 'Tab'] }, Category: 'modifier', Subcategory: '' },
];

/** A modifier's letter: the first letter of its tap values ("sF2", "tF"); the others tap bare ("F"). */
export const ModifierLetters: Readonly<Record<string, 's' | 't' | ''>> = {
  Shift: 's',
  Control: 't',
  Alt: '',
  Meta: '',
  Tab: '',
};

/** The modifiers whose release is reported and may open a tap window (Tab's release is ignored). */
export const ReleasedModifiers: readonly string[] = ['Shift', 'Control', 'Alt', 'Meta'];

/** The key the page leaves to the browser: it reloads the page. */
export const ReloadKey = 'F5';

/**
 * The history commands: Control with Z undoes, Control with Shift and Z or
 * with Y redoes. Other modifiers held with them (Alt, Meta) make no command.
 */
export const HistoryKeys: readonly { readonly letter: string; readonly shift: boolean; readonly command: 'undo' | 'redo' }[] = [
  { letter: 'z', shift: false, command: 'undo' },
  { letter: 'z', shift: true, command: 'redo' },
  { letter: 'y', shift: false, command: 'redo' },
];
