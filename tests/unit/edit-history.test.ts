// The undo history's rules: what becomes a step, which typed characters join
// one, the pending paint of a Control press, the bounds of what is kept, and
// whether the lines stand where they were last saved.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import {
  closeTypingGroup,
  commitPending,
  discardPending,
  GROUP_PAUSE_MS,
  hasUnsavedChanges,
  markSaved,
  MAX_BYTES,
  MAX_STEPS,
  newEditHistory,
  recordChange,
  stepBytes,
  takeRedo,
  takeUndo,
  type Change,
  type ChangeKind,
  type EditHistory,
} from '../../page/editor/edit-history';

/** The caret as a number: enough to tell moves apart. */
type Caret = number;

/** A change of `line` from markup `from` to `to`, the caret going from `at` to `at` + the characters added. */
function change(kind: ChangeKind, from: string, to: string, at = from.length, line = 4, language = 0): Change<Caret> {
  return { line, kind, language, markupBefore: from, markupAfter: to, caretBefore: at, caretAfter: at + to.length - from.length };
}

/** The markups the undo list holds, as "before>after". */
const undoList = (h: EditHistory<Caret>): string[] => h.undo.map((s) => `${s.markupBefore}>${s.markupAfter}`);

describe('recordChange and typing groups', () => {
  // Each case: the changes with their times (ms), and the steps they leave.
  type Timed = readonly [Change<Caret>, number] | 'close';
  const cases: ReadonlyArray<[string, readonly Timed[], string[]]> = [
    ['characters typed in one go: one step', [[change('typing', 'a', 'ab'), 0], [change('typing', 'ab', 'abc'), 300], [change('typing', 'abc', 'abcd'), 600]], ['a>abcd']],
    ['a pause of a second starts a new step', [[change('typing', 'a', 'ab'), 0], [change('typing', 'ab', 'abc'), GROUP_PAUSE_MS]], ['a>ab', 'ab>abc']],
    ['just under a second still joins', [[change('typing', 'a', 'ab'), 0], [change('typing', 'ab', 'abc'), GROUP_PAUSE_MS - 1]], ['a>abc']],
    ['a caret move starts a new step', [[change('typing', 'a', 'ab'), 0], 'close', [change('typing', 'ab', 'abc'), 100]], ['a>ab', 'ab>abc']],
    ['a caret that moved unseen between characters starts a new step', [[change('typing', 'a', 'ab'), 0], [change('typing', 'ab', 'abc', 0), 100]], ['a>ab', 'ab>abc']],
    ['another line starts a new step', [[change('typing', 'a', 'ab'), 0], [change('typing', 'ab', 'abc', 2, 5), 100]], ['a>ab', 'ab>abc']],
    ['a deletion between characters: three steps', [[change('typing', 'a', 'ab'), 0], [change('deletion', 'ab', 'a'), 100], [change('typing', 'a', 'ac'), 200]], ['a>ab', 'ab>a', 'a>ac']],
    ['deletions are one step each', [[change('deletion', 'abc', 'ab'), 0], [change('deletion', 'ab', 'a'), 100]], ['abc>ab', 'ab>a']],
    ['a paint between characters: three steps', [[change('typing', 'a', 'ab'), 0], [change('paint', 'ab', 'aB', 2), 100], [change('typing', 'aB', 'aBc', 2), 200]], ['a>ab', 'ab>aB', 'aB>aBc']],
    ['a wrap is a step', [[change('wrap', 'abc', 'a<b>b</b>c', 2), 0]], ['abc>a<b>b</b>c']],
    ['a change that changed nothing is no step', [[change('typing', 'a', 'ab'), 0], [change('paint', 'ab', 'ab', 2), 100], [change('typing', 'ab', 'abc'), 200]], ['a>abc']],
    ['markup that changed unseen between characters starts a new step', [[change('typing', 'a', 'ab'), 0], [change('typing', 'xb', 'xbc', 2), 100]], ['a>ab', 'xb>xbc']],
  ];
  for (const [name, changes, steps] of cases) {
    it(name, () => {
      const history = newEditHistory<Caret>();
      for (const item of changes) {
        if (item === 'close') closeTypingGroup(history);
        else recordChange(history, item[0], item[1]);
      }
      assert.deepEqual(undoList(history), steps);
    });
  }

  it('keeps the caret from before the first character and after the last', () => {
    const history = newEditHistory<Caret>();
    recordChange(history, change('typing', 'a', 'ab', 1), 0);
    recordChange(history, change('typing', 'ab', 'abc', 2), 10);
    const [step] = history.undo;
    assert.deepEqual([step?.caretBefore, step?.caretAfter, step?.time], [1, 3, 10]);
  });
});

describe('takeUndo and takeRedo', () => {
  it('moves steps between the lists, and a new change drops what was undone', () => {
    const history = newEditHistory<Caret>();
    recordChange(history, change('typing', 'a', 'ab'), 0);
    recordChange(history, change('deletion', 'ab', 'a'), 100);
    assert.equal(takeUndo(history)?.markupAfter, 'a');
    assert.equal(takeUndo(history)?.markupAfter, 'ab');
    assert.equal(takeUndo(history), null);
    assert.equal(takeRedo(history)?.markupAfter, 'ab');
    assert.deepEqual([history.undo.length, history.redo.length], [1, 1]);
    recordChange(history, change('wrap', 'ab', 'a<b>b</b>'), 200);
    assert.deepEqual([history.undo.length, history.redo.length], [2, 0]);
    assert.equal(takeRedo(history), null);
  });

  it('lets no character join a step after an undo or a redo', () => {
    const history = newEditHistory<Caret>();
    recordChange(history, change('typing', 'a', 'ab'), 0);
    recordChange(history, change('typing', 'ab', 'abc'), 10);
    takeUndo(history);
    takeRedo(history);
    recordChange(history, change('typing', 'abc', 'abcd'), 20);
    assert.deepEqual(undoList(history), ['a>abc', 'abc>abcd']);
  });
});

describe('the pending change of a modifier press', () => {
  it('waits: an undo discards it, and the redo list stays', () => {
    const history = newEditHistory<Caret>();
    recordChange(history, change('typing', 'a', 'ab'), 0);
    takeUndo(history);
    recordChange(history, change('paint', 'a', 'A', 1), 100, true);
    assert.deepEqual([history.undo.length, history.redo.length], [0, 1]);
    assert.equal(discardPending(history)?.markupAfter, 'A');
    assert.equal(history.pending, null);
    assert.equal(takeRedo(history)?.markupAfter, 'ab');
  });

  it('becomes a step of its own when anything else follows', () => {
    const history = newEditHistory<Caret>();
    recordChange(history, change('typing', 'a', 'ab'), 0);
    recordChange(history, change('paint', 'ab', 'AB', 2), 100, true);
    commitPending(history);
    recordChange(history, change('typing', 'AB', 'ABc'), 200);
    assert.deepEqual(undoList(history), ['a>ab', 'ab>AB', 'AB>ABc']);
    recordChange(history, change('paint', 'ABc', 'abc', 3), 300, true);
    recordChange(history, change('deletion', 'abc', 'ab'), 400);
    assert.deepEqual(undoList(history).slice(-2), ['ABc>abc', 'abc>ab']);
  });

  it('is no step when it changed nothing', () => {
    const history = newEditHistory<Caret>();
    recordChange(history, change('paint', 'A', 'A'), 0, true);
    assert.equal(history.pending, null);
  });
});

describe('bounds', () => {
  it('holds the last MAX_STEPS steps of a long line, dropping the oldest', () => {
    const history = newEditHistory<Caret>();
    const line = 'x'.repeat(8000);
    for (let i = 0; i < MAX_STEPS + 50; i += 1) recordChange(history, change('deletion', `${i}${line}`, `${i + 1}${line}`, 0), i * 10);
    assert.equal(history.undo.length, MAX_STEPS);
    assert.ok(history.undo[0]?.markupBefore.startsWith('50x'));
    assert.ok(history.bytes <= MAX_BYTES);
  });

  it('keeps its byte count equal to what it holds, through groups, undos and new changes', () => {
    const history = newEditHistory<Caret>(10, 1_000_000);
    recordChange(history, change('typing', 'a', 'ab'), 0);
    recordChange(history, change('typing', 'ab', 'abc'), 1);
    recordChange(history, change('deletion', 'abc', 'ab'), 2);
    takeUndo(history);
    recordChange(history, change('wrap', 'abc', 'a<b>bc</b>', 2), 3);
    const held = [...history.undo, ...history.redo].reduce((sum, s) => sum + stepBytes(s), 0);
    assert.equal(history.bytes, held);
  });

  it('drops the oldest steps over the byte bound, but never the newest', () => {
    const big = 'y'.repeat(1000);
    const history = newEditHistory<Caret>(100, 3 * stepBytes({ ...change('paint', `0${big}`, `1${big}`), serial: 1, time: 0 }));
    for (let i = 0; i < 5; i += 1) recordChange(history, change('paint', `${i}${big}`, `${i + 1}${big}`, 0), i);
    assert.deepEqual(history.undo.map((s) => s.markupBefore[0]), ['2', '3', '4']);
    const tiny = newEditHistory<Caret>(100, 10);
    recordChange(tiny, change('paint', big, big + 'z'), 0);
    recordChange(tiny, change('paint', big + 'z', big), 1);
    assert.equal(tiny.undo.length, 1);
    assert.equal(tiny.undo[0]?.markupAfter, big);
  });
});

describe('the saved point', () => {
  // Each action acts on one line (typing adds "a", a paint "^"); after each
  // one, whether the lines have unsaved changes.
  type Action = 'type' | 'type later' | 'delete' | 'paint' | 'undo' | 'redo' | 'save';
  const cases: ReadonlyArray<[string, readonly (readonly [Action, boolean])[], number?]> = [
    ['an edit, its undo and its redo', [['type', true], ['undo', false], ['redo', true], ['save', false], ['undo', true], ['redo', false]]],
    ['a character typed right after a save joins no step of before it', [['type', true], ['save', false], ['type', true], ['undo', false]]],
    ['an edit after undoing past the saved point leaves it out of reach', [['type', true], ['type later', true], ['save', false], ['undo', true], ['type later', true], ['undo', true], ['undo', true]]],
    ['the paint of a Control press, kept or undone, changes nothing that is saved', [['paint', false], ['type later', true], ['paint', true], ['undo', true], ['undo', false], ['undo', false], ['redo', false], ['redo', true]]],
    ['an edit and a deletion that takes it back are still changes', [['type', true], ['delete', true], ['undo', true], ['undo', false]]],
    ['a saved step dropped for room is still where undoing everything leads', [['type', true], ['save', false], ['type later', true], ['type later', true], ['undo', true], ['undo', false]], 2],
    ['a saved point older than what is kept cannot be come back to', [['type', true], ['save', false], ['type later', true], ['type later', true], ['type later', true], ['undo', true], ['undo', true]], 2],
  ];
  for (const [name, actions, maxSteps] of cases) {
    it(name, () => {
      const history = newEditHistory<Caret>(maxSteps);
      let markup = '';
      let time = 0;
      const seen = actions.map(([action]) => {
        time += action === 'type later' ? GROUP_PAUSE_MS : 10;
        const before = markup;
        if (action === 'type' || action === 'type later') recordChange(history, change('typing', before, (markup += 'a')), time);
        else if (action === 'delete') recordChange(history, change('deletion', before, (markup = markup.slice(0, -1))), time);
        else if (action === 'paint') {
          recordChange(history, change('paint', before, (markup += '^'), 0), time, true);
          commitPending(history);
        } else if (action === 'save') markSaved(history);
        else {
          const step = action === 'undo' ? takeUndo(history) : takeRedo(history);
          if (step) markup = action === 'undo' ? step.markupBefore : step.markupAfter;
        }
        return [action, hasUnsavedChanges(history)];
      });
      assert.deepEqual(seen, actions);
    });
  }
});
