// The first stage of the editing engine, on the record alone: a classified key
// or a wheel turn becomes the pending operation in OperationState. A key that
// matches no rule leaves the record as it was, so the next STIX performs the
// pending operation once more (after "a", a comma types another "a").
import type { KeyboardDetail } from '../bus';
import { NO_OPERATOR, type OperationStateRecord } from './operation-state';
import {
  CapsLockTap,
  FontSizeOperators,
  NavigatorOperations,
  TapOperands,
  TerminatorOperations,
  TypingOperands,
} from './operation-rules';

function applyModifier(state: OperationStateRecord, detail: KeyboardDetail): void {
  state.Operator = NO_OPERATOR;
  state.OperatorCategory = '';
  state.Operation = 'operanding';
  if (detail.Subcategory === '') {
    // A release, or a tap of Alt, Meta or Tab: the held Operand ends.
    state.Operand = '';
    state.Operation = '';
    return;
  }
  const operand = TapOperands[detail.Value];
  if (operand !== undefined) state.Operand = operand;
  if (detail.Value === CapsLockTap) state.CapsLock = state.CapsLock === 1 ? 0 : 1;
}

function typedLetter(state: OperationStateRecord, letter: string): string {
  // Exactly one of caps lock and a held Shift makes a capital.
  const capital = (state.CapsLock === 1) !== (state.Operand === 'caps');
  return capital ? letter.toUpperCase() : letter.toLowerCase();
}

function applySymbol(state: OperationStateRecord, detail: KeyboardDetail): void {
  if (TypingOperands.includes(state.Operand)) {
    state.Operation = 'symbolentry';
    state.OperatorCategory = detail.Subcategory;
    if (detail.Subcategory === 'alphabetic') state.Operator = typedLetter(state, detail.Value);
    else if (detail.Subcategory === 'space') state.Operator = ' ';
    else state.Operator = detail.Value;
    return;
  }
  const sizeOperator = FontSizeOperators[state.Operand + detail.Value];
  if (sizeOperator === undefined) return;
  state.Operation = 'changefontsizes';
  state.OperatorCategory = 'special';
  state.Operator = sizeOperator;
}

function applyTerminator(state: OperationStateRecord, detail: KeyboardDetail): void {
  const operation = TerminatorOperations[state.Operand + detail.Value];
  if (operation === undefined) return;
  state.Operation = operation;
  state.OperatorCategory = 'physicalexistential';
}

function applyNavigator(state: OperationStateRecord, detail: KeyboardDetail): void {
  const rule = NavigatorOperations[state.Operand + detail.Value];
  if (rule === undefined) return;
  state.Operation = rule.Operation;
  if (rule.Operator !== undefined) state.Operator = rule.Operator;
  state.OperatorCategory = 'physical';
}

/**
 * An undo or redo: performed at once, never left pending for an unknown key to
 * repeat, so it names the operation without a category.
 */
function applyHistory(state: OperationStateRecord, detail: KeyboardDetail): void {
  state.Operation = detail.Value;
  state.OperatorCategory = '';
}

/** Sets the pending operation for a classified key; an unknown key changes nothing. */
export function applyKeyboard(state: OperationStateRecord, detail: KeyboardDetail): void {
  switch (detail.Category) {
    case 'modifier':
      applyModifier(state, detail);
      break;
    case 'symbol':
      applySymbol(state, detail);
      break;
    case 'terminator':
      applyTerminator(state, detail);
      break;
    case 'navigator':
      applyNavigator(state, detail);
      break;
    case 'history':
      applyHistory(state, detail);
      break;
  }
}

/** Sets the pending operation for a wheel turn of `delta`. */
export function applyWheel(state: OperationStateRecord, delta: number): void {
  state.Operation = 'wheelscroll';
  state.AnyValue = delta;
  state.OperatorCategory = 'physical';
}
