// Classified keys and wheel turns become the pending operation.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import type { KeyboardDetail } from '../../page/bus';
import { applyKeyboard, applyWheel } from '../../page/editor/key-to-operation';
import type { OperationStateRecord } from '../../page/editor/operation-state';

const START: OperationStateRecord = {
  Operation: 'symbolentry',
  Operand: '',
  Operator: '!!!none',
  OperatorCategory: 'alphabetic',
  CapsLock: 0,
  Symbol: '',
  AnyValue: '',
  ExtensionMode: 'X',
};

/** A pending operation some keys left behind: typing "x". */
const TYPED_X: Partial<OperationStateRecord> = { Operation: 'symbolentry', Operator: 'x', OperatorCategory: 'alphabetic' };

const k = (Category: string, Subcategory: string, Value: string): KeyboardDetail => ({ Category, Subcategory, Value });

function after(from: Partial<OperationStateRecord>, detail: KeyboardDetail): OperationStateRecord {
  const state = { ...START, ...from };
  applyKeyboard(state, detail);
  return state;
}

describe('applyKeyboard', () => {
  const cases: ReadonlyArray<[string, Partial<OperationStateRecord>, KeyboardDetail, Partial<OperationStateRecord>]> = [
    ['a letter', {}, k('symbol', 'alphabetic', 'k'), { Operation: 'symbolentry', Operator: 'k', OperatorCategory: 'alphabetic' }],
    ['a letter under Shift', { Operand: 'caps' }, k('symbol', 'alphabetic', 'k'), { Operator: 'K' }],
    ['a letter under caps lock', { CapsLock: 1 }, k('symbol', 'alphabetic', 'k'), { Operator: 'K' }],
    ['a letter under Shift and caps lock', { CapsLock: 1, Operand: 'caps' }, k('symbol', 'alphabetic', 'k'), { Operator: 'k' }],
    ['a digit', {}, k('symbol', 'numeric', '7'), { Operation: 'symbolentry', Operator: '7', OperatorCategory: 'numeric' }],
    ['a special', { Operand: 'caps' }, k('symbol', 'special', '<'), { Operator: '<', OperatorCategory: 'special' }],
    ['Shift+1: nothing to perform', { Operand: 'caps' }, k('symbol', '', '!'), { Operation: 'symbolentry', Operator: '!', OperatorCategory: '' }],
    ['the space bar', {}, k('symbol', 'space', ' '), { Operation: 'symbolentry', Operator: ' ', OperatorCategory: 'space' }],
    ['Control with "="', { Operand: 'word' }, k('symbol', 'special', '='), { Operation: 'changefontsizes', Operator: '+', OperatorCategory: 'special' }],
    ['Control with "-"', { Operand: 'word' }, k('symbol', 'special', '-'), { Operation: 'changefontsizes', Operator: '-', OperatorCategory: 'special' }],
    ['Control with a letter: unchanged', { ...TYPED_X, Operand: 'word' }, k('symbol', 'alphabetic', 'a'), {}],
    ['a letter under the caps-lock tap: unchanged', { ...TYPED_X, Operand: 'capslock' }, k('symbol', 'alphabetic', 'a'), {}],
    ['Backspace', {}, k('terminator', '', 'Backspace'), { Operation: 'charbackdeleting', OperatorCategory: 'physicalexistential' }],
    ['Delete', {}, k('terminator', '', 'Delete'), { Operation: 'chardeleting', OperatorCategory: 'physicalexistential' }],
    ['Enter: unchanged', TYPED_X, k('terminator', '', 'Enter'), {}],
    ['Backspace under Control: unchanged', { ...TYPED_X, Operand: 'word' }, k('terminator', '', 'Backspace'), {}],
    ['a comma: unchanged', TYPED_X, k('', '', ','), {}],
    ['Escape after a wheel turn: unchanged', { Operation: 'wheelscroll', AnyValue: 100, OperatorCategory: 'physical' }, k('', '', 'Escape'), {}],
    ['ArrowLeft', TYPED_X, k('navigator', '', 'ArrowLeft'), { Operation: 'chararrowleft', OperatorCategory: 'physical' }],
    ['ArrowRight', TYPED_X, k('navigator', '', 'ArrowRight'), { Operation: 'chararrowright', OperatorCategory: 'physical' }],
    ['ArrowUp', {}, k('navigator', '', 'ArrowUp'), { Operation: 'textarrowup', OperatorCategory: 'physical' }],
    ['ArrowUp under Control', { Operand: 'word' }, k('navigator', '', 'ArrowUp'), { Operation: 'textarrowup', OperatorCategory: 'physical' }],
    ['ArrowDown under Control', { Operand: 'word' }, k('navigator', '', 'ArrowDown'), { Operation: 'textarrowdown', OperatorCategory: 'physical' }],
    ['ArrowLeft under Control', { Operand: 'word' }, k('navigator', '', 'ArrowLeft'), { Operation: 'wordarrowleft', Operator: 'arrowleft', OperatorCategory: 'physical' }],
    ['ArrowRight under Control', { Operand: 'word' }, k('navigator', '', 'ArrowRight'), { Operation: 'wordarrowright', Operator: 'arrowright', OperatorCategory: 'physical' }],
    ['PageUp', {}, k('navigator', '', 'PageUp'), { Operation: 'pageup', OperatorCategory: 'physical' }],
    ['PageDown', {}, k('navigator', '', 'PageDown'), { Operation: 'pagedown', OperatorCategory: 'physical' }],
    ['Home: unchanged', TYPED_X, k('navigator', '', 'Home'), {}],
    ['ArrowLeft under Shift: unchanged', { ...TYPED_X, Operand: 'caps' }, k('navigator', '', 'ArrowLeft'), {}],
    ['a Shift tap', TYPED_X, k('modifier', 's', 'sF'), { Operand: 'caps', Operation: 'operanding', Operator: '!!!none', OperatorCategory: '' }],
    ['a Shift double tap flips caps lock', {}, k('modifier', 's', 'sF2'), { Operand: 'capslock', CapsLock: 1, Operation: 'operanding', Operator: '!!!none', OperatorCategory: '' }],
    ['a Shift double tap flips caps lock back', { CapsLock: 1 }, k('modifier', 's', 'sF2'), { Operand: 'capslock', CapsLock: 0, Operation: 'operanding', Operator: '!!!none', OperatorCategory: '' }],
    ['a Shift triple tap changes nothing more', {}, k('modifier', 's', 'sF3'), { Operation: 'operanding', Operator: '!!!none', OperatorCategory: '' }],
    ['a Control tap', {}, k('modifier', 't', 'tF'), { Operand: 'word', Operation: 'operanding', Operator: '!!!none', OperatorCategory: '' }],
    ['a Control double tap', {}, k('modifier', 't', 'tF2'), { Operand: 'sentence', Operation: 'operanding', Operator: '!!!none', OperatorCategory: '' }],
    ['a Control triple tap', {}, k('modifier', 't', 'tF3'), { Operand: 'paragraph', Operation: 'operanding', Operator: '!!!none', OperatorCategory: '' }],
    ['a release', { Operand: 'word', CapsLock: 1 }, k('modifier', '', ''), { Operand: '', Operation: '', Operator: '!!!none', OperatorCategory: '' }],
    ['an Alt tap', { Operand: 'caps' }, k('modifier', '', 'F'), { Operand: '', Operation: '', Operator: '!!!none', OperatorCategory: '' }],
    // Done at once: nothing is left pending for an unknown key to repeat.
    ['an undo under Control', { ...TYPED_X, Operand: 'word' }, k('history', '', 'undo'), { Operation: 'undo', OperatorCategory: '' }],
    ['a redo under Control', { ...TYPED_X, Operand: 'word' }, k('history', '', 'redo'), { Operation: 'redo', OperatorCategory: '' }],
  ];
  for (const [name, from, detail, changes] of cases) {
    it(name, () => assert.deepEqual(after(from, detail), { ...START, ...from, ...changes }));
  }
});

describe('applyWheel', () => {
  it('sets the wheel scroll with its delta', () => {
    const state = { ...START, ...TYPED_X };
    applyWheel(state, -100);
    assert.deepEqual(state, { ...START, Operation: 'wheelscroll', Operator: 'x', OperatorCategory: 'physical', AnyValue: -100 });
  });
});
