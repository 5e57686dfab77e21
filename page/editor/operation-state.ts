// OperationState: the pending editing operation. The editing engine fills it
// from keys and the wheel; clicks on the lines set the ".click" states.
import { slot } from '../slot';

export interface OperationStateRecord {
  /** The operation to perform ("symbolentry", "wordarrowleft", ".repositioning", ...). */
  Operation: string;
  /** The modifier held: "", "caps", "capslock", "word", "sentence" or "paragraph". */
  Operand: string;
  /** The operation's argument: a character, "-"/"+", "arrowleft"/"arrowright", ".click", ... */
  Operator: string;
  /** The kind of the argument; "" means that nothing is to be performed. */
  OperatorCategory: string;
  /** The page's own caps lock, flipped by a double tap of Shift. */
  CapsLock: 0 | 1;
  Symbol: string;
  /** The wheel delta of the last wheel operation. */
  AnyValue: string | number;
  ExtensionMode: string;
}

/** The Operator that names no character: set at start and by every modifier press. */
export const NO_OPERATOR = '!!!none';

const state = slot<OperationStateRecord>('OperationState');

export function createOperationState(): OperationStateRecord {
  return state.set({
    Operation: 'symbolentry',
    Operand: '',
    Operator: NO_OPERATOR,
    OperatorCategory: 'alphabetic',
    CapsLock: 0,
    Symbol: '',
    AnyValue: '',
    ExtensionMode: 'X',
  });
}

export const operationState: () => OperationStateRecord = state;
