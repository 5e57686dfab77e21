// The nine classification rules, physical codes first.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { classifyKey, historyCommand, physicalCode, type KeyRecord } from '../../page/editor/key-classification';

const key = (k: string, code: string, shiftKey = false, keyCode?: number): KeyRecord => ({ key: k, code, shiftKey, keyCode });

describe('classifyKey', () => {
  const cases: ReadonlyArray<[string, KeyRecord, [string, string, string]]> = [
    ['a letter', key('a', 'KeyA'), ['symbol', 'alphabetic', 'a']],
    ['a letter with Shift', key('A', 'KeyA', true), ['symbol', 'alphabetic', 'a']],
    ['a letter another layout gives', key('ы', 'KeyS'), ['symbol', 'alphabetic', 'ы']],
    ['the space bar', key(' ', 'Space'), ['symbol', 'space', ' ']],
    ['1', key('1', 'Digit1'), ['symbol', 'numeric', '1']],
    ['Shift+1', key('!', 'Digit1', true), ['symbol', '', '!']],
    ['a comma', key(',', 'Comma'), ['', '', ',']],
    ['a full stop', key('.', 'Period'), ['', '', '.']],
    ['"<" (Shift+comma)', key('<', 'Comma', true), ['symbol', 'special', '<']],
    ['">"', key('>', 'Period', true), ['symbol', 'special', '>']],
    ['"="', key('=', 'Equal'), ['symbol', 'special', '=']],
    ['"-"', key('-', 'Minus'), ['symbol', 'special', '-']],
    ['"+" (Shift+=)', key('+', 'Equal', true), ['symbol', 'special', '+']],
    ['the keypad "+"', key('+', 'NumpadAdd'), ['symbol', 'special', '+']],
    ['the keypad "-"', key('-', 'NumpadSubtract'), ['symbol', 'special', '-']],
    ['a keypad digit', key('7', 'Numpad7'), ['', '', '7']],
    ['ArrowLeft', key('ArrowLeft', 'ArrowLeft'), ['navigator', '', 'ArrowLeft']],
    ['ArrowDown', key('ArrowDown', 'ArrowDown'), ['navigator', '', 'ArrowDown']],
    ['PageUp', key('PageUp', 'PageUp'), ['navigator', '', 'PageUp']],
    ['Home', key('Home', 'Home'), ['navigator', '', 'Home']],
    ['End', key('End', 'End'), ['navigator', '', 'End']],
    ['Backspace', key('Backspace', 'Backspace'), ['terminator', '', 'Backspace']],
    ['Delete', key('Delete', 'Delete'), ['terminator', '', 'Delete']],
    ['Enter', key('Enter', 'Enter'), ['terminator', '', 'Enter']],
    ['the keypad Enter', key('Enter', 'NumpadEnter'), ['terminator', '', 'Enter']],
    ['Shift', key('Shift', 'ShiftLeft', true), ['modifier', 's', 'Shift']],
    ['the right Control', key('Control', 'ControlRight'), ['modifier', 't', 'Control']],
    ['Alt', key('Alt', 'AltLeft'), ['modifier', '', 'Alt']],
    ['Meta', key('Meta', 'MetaLeft'), ['modifier', '', 'Meta']],
    ['Tab', key('Tab', 'Tab'), ['modifier', '', 'Tab']],
    ['Escape', key('Escape', 'Escape'), ['', '', 'Escape']],
    ['a function key', key('F2', 'F2'), ['', '', 'F2']],
    ['F1', key('F1', 'F1'), ['', '', 'F1']],
    ['a dead key', key('Dead', 'BracketLeft'), ['', '', 'Dead']],
    ['a letter on a platform without codes', key('q', '', false, 81), ['symbol', 'alphabetic', 'q']],
    ['a digit on a platform without codes', key('5', 'Unidentified', false, 53), ['symbol', 'numeric', '5']],
    ['the space bar on a platform without codes', key(' ', '', false, 32), ['symbol', 'space', ' ']],
  ];
  for (const [name, record, [Category, Subcategory, Value]] of cases) {
    it(name, () => assert.deepEqual(classifyKey(record), { Category, Subcategory, Value }));
  }
});

describe('physicalCode', () => {
  it('keeps a physical code and forms one from the key position without it', () => {
    assert.equal(physicalCode(key('a', 'KeyA', false, 65)), 'KeyA');
    assert.equal(physicalCode(key('a', '', false, 65)), 'KeyA');
    assert.equal(physicalCode(key('0', 'Unidentified', false, 48)), 'Digit0');
    assert.equal(physicalCode(key(',', '', false, 188)), '');
    assert.equal(physicalCode(key('x', '')), '');
  });
});

describe('historyCommand', () => {
  const held = (k: string, code: string, mods: { shift?: boolean; ctrl?: boolean; alt?: boolean; meta?: boolean }): KeyRecord => ({
    key: k,
    code,
    shiftKey: mods.shift ?? false,
    ctrlKey: mods.ctrl ?? false,
    altKey: mods.alt ?? false,
    metaKey: mods.meta ?? false,
  });
  const cases: ReadonlyArray<[string, KeyRecord, 'undo' | 'redo' | null]> = [
    ['Control+Z', held('z', 'KeyZ', { ctrl: true }), 'undo'],
    ['Control+Shift+Z', held('Z', 'KeyZ', { ctrl: true, shift: true }), 'redo'],
    ['Control+Y', held('y', 'KeyY', { ctrl: true }), 'redo'],
    ['Control+Shift+Y: none', held('Y', 'KeyY', { ctrl: true, shift: true }), null],
    ['Z alone: none', held('z', 'KeyZ', {}), null],
    ['Shift+Z: none', held('Z', 'KeyZ', { shift: true }), null],
    ['Control+Alt+Z: none', held('z', 'KeyZ', { ctrl: true, alt: true }), null],
    ['Control+Meta+Z: none', held('z', 'KeyZ', { ctrl: true, meta: true }), null],
    ['Control+A: none', held('a', 'KeyA', { ctrl: true }), null],
    // A German layout: the key marked Z stands where US keyboards have Y.
    ['Control+Z on a German layout', held('z', 'KeyY', { ctrl: true }), 'undo'],
    ['Control+Y on a German layout', held('y', 'KeyZ', { ctrl: true }), 'redo'],
    // A layout without Latin letters: the key's position names the letter.
    ['Control+Z on a Russian layout', held('я', 'KeyZ', { ctrl: true }), 'undo'],
    ['Control+Z without physical codes', { ...held('я', '', { ctrl: true }), keyCode: 90 }, 'undo'],
  ];
  for (const [name, record, command] of cases) {
    it(name, () => assert.equal(historyCommand(record), command));
  }
});
