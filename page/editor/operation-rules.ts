// The rules that turn a classified key into a pending operation. A key string
// is the held Operand followed by the key's Value ("wordArrowLeft", "word=").

/** The Operand a modifier's tap sets; a tap not listed (Shift's triple) leaves it as it is. */
export const TapOperands: Readonly<Record<string, string>> = {
  sF: 'caps',
  sF2: 'capslock',
  tF: 'word',
  tF2: 'sentence',
  tF3: 'paragraph',
};

/** The tap that also flips the page's own caps lock. */
export const CapsLockTap = 'sF2';

/** Operands under which a symbol key types its symbol. */
export const TypingOperands: readonly string[] = ['', 'caps'];

/** Symbols typed while Control is held: the font size changes instead. */
export const FontSizeOperators: Readonly<Record<string, '+' | '-'>> = {
  'word-': '-',
  'word=': '+',
};

/** Terminators that delete; Enter, or a terminator under a held modifier, is not listed. */
export const TerminatorOperations: Readonly<Record<string, string>> = {
  Backspace: 'charbackdeleting',
  Delete: 'chardeleting',
};

export interface NavigatorRule {
  readonly Operation: string;
  /** The Operator to set; absent leaves the Operator as it is. */
  readonly Operator?: string;
}

/** Caret, word, line and page moves; Home, End and Shift-held arrows are not listed. */
export const NavigatorOperations: Readonly<Record<string, NavigatorRule>> = {
  ArrowLeft: { Operation: 'chararrowleft' },
  ArrowRight: { Operation: 'chararrowright' },
  ArrowUp: { Operation: 'textarrowup' },
  wordArrowUp: { Operation: 'textarrowup' },
  ArrowDown: { Operation: 'textarrowdown' },
  wordArrowDown: { Operation: 'textarrowdown' },
  wordArrowLeft: { Operation: 'wordarrowleft', Operator: 'arrowleft' },
  wordArrowRight: { Operation: 'wordarrowright', Operator: 'arrowright' },
  PageUp: { Operation: 'pageup' },
  PageDown: { Operation: 'pagedown' },
};
