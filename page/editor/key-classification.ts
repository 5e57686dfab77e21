// Classifying a key press into Category, Subcategory and Value, from the key
// record alone (no DOM, no state): the first rule of KeyRules that matches.
import type { KeyboardDetail } from '../bus';
import { HistoryKeys, KeyRules, ModifierLetters, type KeyTest } from './key-classes';

/** The parts of a key event the classification reads. */
export interface KeyRecord {
  readonly key: string;
  /** The physical code ("KeyA", "Digit1", "Space"); "" or "Unidentified" where the platform has none. */
  readonly code: string;
  readonly shiftKey: boolean;
  /** The legacy key code, read only when there is no physical code. */
  readonly keyCode?: number;
  readonly ctrlKey?: boolean;
  readonly altKey?: boolean;
  readonly metaKey?: boolean;
}

const KEY_CODE_SPACE = 32;
const KEY_CODE_DIGIT_0 = 48;
const KEY_CODE_DIGIT_9 = 57;
const KEY_CODE_A = 65;
const KEY_CODE_Z = 90;

/**
 * The physical code, or on a platform without physical codes the one that the
 * key's position gives (space bar, letter row keys, digit row keys).
 */
export function physicalCode(record: KeyRecord): string {
  if (record.code !== '' && record.code !== 'Unidentified') return record.code;
  const keyCode = record.keyCode ?? 0;
  if (keyCode === KEY_CODE_SPACE) return 'Space';
  if (keyCode >= KEY_CODE_A && keyCode <= KEY_CODE_Z) return 'Key' + String.fromCharCode(keyCode);
  if (keyCode >= KEY_CODE_DIGIT_0 && keyCode <= KEY_CODE_DIGIT_9) return 'Digit' + String.fromCharCode(keyCode);
  return '';
}

function matches(test: KeyTest, code: string, key: string): boolean {
  if ('code' in test) return code === test.code;
  if ('codePrefix' in test) return code.startsWith(test.codePrefix);
  return test.keys.includes(key);
}

/**
 * The classification of a key press. For a modifier the Subcategory is its
 * letter and the Value its key name; the tap detection decides what is reported.
 */
export function classifyKey(record: KeyRecord): KeyboardDetail {
  const code = physicalCode(record);
  const rule = KeyRules.find((r) => matches(r.test, code, record.key));
  if (!rule) return { Category: '', Subcategory: '', Value: record.key };
  if (rule.Category === 'modifier') {
    return { Category: 'modifier', Subcategory: ModifierLetters[record.key] ?? '', Value: record.key };
  }
  const subcategory = record.shiftKey && rule.shiftedSubcategory !== undefined ? rule.shiftedSubcategory : rule.Subcategory;
  return {
    Category: rule.Category,
    Subcategory: subcategory,
    Value: rule.lowerCaseValue ? record.key.toLowerCase() : record.key,
  };
}

/**
 * The letter a shortcut names: the key's own letter where the layout gives a
 * Latin one (so Control+Z is the key marked Z on any Latin layout), else the
 * letter of the key's position.
 */
function shortcutLetter(record: KeyRecord): string {
  if (/^[a-zA-Z]$/.test(record.key)) return record.key.toLowerCase();
  const code = physicalCode(record);
  return code.startsWith('Key') ? code.slice(3).toLowerCase() : '';
}

/** The history command a key press makes (Control+Z, Control+Shift+Z, Control+Y), or null. */
export function historyCommand(record: KeyRecord): 'undo' | 'redo' | null {
  if (!record.ctrlKey || record.altKey || record.metaKey) return null;
  const letter = shortcutLetter(record);
  return HistoryKeys.find((k) => k.letter === letter && k.shift === record.shiftKey)?.command ?? null;
}
