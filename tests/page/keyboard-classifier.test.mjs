// @ts-check
// The keyboard classifier on real key events: every key but F5 is taken from
// the browser and announced as KEYBOARD; modifiers as taps; the wheel over the
// lines as WE. In the program the keys are real X keys (xdotool).
import { after, before, beforeEach, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { engine, openApp } from './lib/app.mjs';
import { tapModifiers } from './lib/taps.mjs';
import { poll } from './lib/waiting.mjs';
import { collectErrors } from './lib/in-page.mjs';

const SHIFT = '\uE008';
const CONTROL = '\uE009';
const ALT = '\uE00A';

/** Logs, per keydown, its code, whether its default was cancelled and what KEYBOARD said. */
function record() {
  /** @type {{ keys: { code: string, key: string, cancelled: boolean, raised: string[][] }[], taps: string[], wheel: [string, number][] }} */
  const log = (window.__log = { keys: [], taps: [], wheel: [] });
  let raised = [];
  document.addEventListener('KEYBOARD', (e) => {
    raised.push([e.detail.Category, e.detail.Subcategory, e.detail.Value]);
    if (e.detail.Category === 'modifier') log.taps.push(e.detail.Value);
  });
  document.addEventListener('WE', (e) => log.wheel.push([e.detail.Category, e.detail.Arg1]));
  // The window's bubble listener runs after the page's document listener.
  window.addEventListener('keydown', (e) => {
    log.keys.push({ code: e.code, key: e.key, cancelled: e.defaultPrevented, raised });
    raised = [];
  });
  window.addEventListener('keyup', () => (raised = []));
}

describe('keyboard classifier', () => {
  let app;
  before(async () => {
    app = await openApp();
  });
  beforeEach(async () => {
    await app.reload();
    await app.eval(collectErrors);
    await app.eval(record);
  });
  after(async () => {
    await app?.close();
  });

  it('classifies key presses and cancels their defaults', async () => {
    // One real key for each class of the classifier's rules (and for Shift's and the keypad's
    // effect on them); tests/unit/key-classification.test.ts holds every rule to its full table.
    // [WebDriver key value, keys held with it, physical code, expected KEYBOARD detail]
    const cases = [
      ['a', [], 'KeyA', ['symbol', 'alphabetic', 'a']],
      ['1', [], 'Digit1', ['symbol', 'numeric', '1']],
      ['1', [SHIFT], 'Digit1', ['symbol', '', '!']],
      [' ', [], 'Space', ['symbol', 'space', ' ']],
      [',', [], 'Comma', ['', '', ',']],
      ['=', [], 'Equal', ['symbol', 'special', '=']],
      [',', [SHIFT], 'Comma', ['symbol', 'special', '<']],
      ['\uE025', [], 'NumpadAdd', ['symbol', 'special', '+']],
      ['\uE021', [], 'Numpad7', ['', '', '7']],
      ['\uE012', [], 'ArrowLeft', ['navigator', '', 'ArrowLeft']],
      ['\uE00F', [], 'PageDown', ['navigator', '', 'PageDown']],
      ['\uE003', [], 'Backspace', ['terminator', '', 'Backspace']],
      ['\uE004', [], 'Tab', ['modifier', '', 'F']],
    ];
    for (const [value, held, code, expected] of cases) {
      // A modifier pressed apart from the last one, so that no two presses make a double tap.
      if (held.length > 0 || value === '\uE004') await app.keyActions([{ type: 'pause', duration: 300 }]);
      await app.chord(held, value);
      const seen = await app.eval((c) => {
        const entry = window.__log.keys.findLast((k) => k.code === c);
        window.__log.keys = [];
        return entry;
      }, code);
      const what = `${held.length ? 'Shift+' : ''}${code}`;
      assert.ok(seen, `${what} reached the page`);
      assert.deepEqual(seen.raised, [expected], what);
      assert.equal(seen.cancelled, true, `${what} is cancelled`);
    }
    assert.deepEqual(await app.eval(() => window.__errors), []);
  });

  it('keeps the focus on its line when Tab is pressed', async () => {
    await app.click('#T1 z-c');
    await app.keys('\uE004', '\uE004');
    assert.equal(await app.eval(() => document.activeElement?.id), 'T1');
  });

  it('leaves F5 alone', async () => {
    const seen = await app.eval(() => {
      const event = new KeyboardEvent('keydown', { key: 'F5', code: 'F5', bubbles: true, cancelable: true });
      document.body.dispatchEvent(event);
      return { cancelled: event.defaultPrevented, raised: window.__log.keys.at(-1).raised };
    });
    assert.deepEqual(seen, { cancelled: false, raised: [] });
  });

  it('reports single, double and triple taps, and starts a new series with another modifier', async () => {
    const runs = [
      [[CONTROL, 40, CONTROL, 40, CONTROL, 40, CONTROL], ['tF', 'tF2', 'tF3', 'tF']],
      [[SHIFT, 400, SHIFT], ['sF', 'sF']],
      [[SHIFT, 190, SHIFT], ['sF', 'sF3']],
      [[CONTROL, 40, SHIFT], ['tF', 'sF']],
      [[ALT, 40, ALT], ['F', 'F2']],
    ];
    for (const [sequence, expected] of runs) {
      assert.deepEqual(await tapModifiers(app, sequence), expected, sequence.join(' '));
    }
  });

  it('reports a held Shift once; its auto-repeats report nothing and its release opens no tap window', async () => {
    const taps = await app.eval(async () => {
      // The page's start counts as the last release: begin once it is out of the tap windows.
      await new Promise((r) => setTimeout(r, Math.max(0, 300 - performance.now())));
      const shift = (type, repeat) =>
        /** @type {Element} */ (document.activeElement).dispatchEvent(
          new KeyboardEvent(type, { key: 'Shift', code: 'ShiftLeft', shiftKey: type === 'keydown', repeat, bubbles: true, cancelable: true }),
        );
      const before = window.quorPage.ModifierTapState.LastRelease;
      window.__log.taps = [];
      shift('keydown', false);
      shift('keydown', true);
      shift('keydown', true);
      shift('keyup', false);
      const opened = window.quorPage.ModifierTapState.LastRelease !== before;
      // A press right after the held one's release is a new single tap, not a double.
      shift('keydown', false);
      shift('keyup', false);
      return { taps: window.__log.taps, opened, operand: window.quorPage.OperationState.Operand };
    });
    assert.deepEqual(taps, { taps: ['sF', '', 'sF', ''], opened: false, operand: '' });
  });

  it('announces a wheel notch over the lines as a delta of 100, and an event of several notches as their sum', async () => {
    const row = await app.rect('#T8');
    await app.wheel(row.left + 40, row.top + 4, 1);
    await app.wheel(row.left + 40, row.top + 4, -1);
    await app.wheel(row.left + 40, row.top + 4, 2, { together: true });
    await app.wheel(row.left + 40, row.top + 4, -3, { together: true });
    // In the program every real X wheel event carries one notch (see app.wheel).
    const several = (n) => (engine === 'webkit' ? Array(Math.abs(n)).fill(['Wheel', Math.sign(n) * 100]) : [['Wheel', n * 100]]);
    assert.deepEqual(await app.eval(() => window.__log.wheel), [['Wheel', 100], ['Wheel', -100], ...several(2), ...several(-3)]);
  });
});

// F5 is the program's own reload key: a program of its own, so that nothing an earlier
// file did to the shared one takes part.
describe('the reload key', { skip: engine !== 'webkit' && 'only the program has a reload key' }, () => {
  let app;
  before(async () => {
    app = await openApp({ freshProcess: true });
    await app.eval(collectErrors);
    await app.eval(record);
  });
  after(async () => {
    await app?.close();
  });

  it('reloads the page on a real F5 in the program, unless the page cancels it', async () => {
    // The probe is a mark set in the document: a new document has none.
    const mark = () => (window.__reloadProbe = true);
    const probe = () => ({ marked: window.__reloadProbe !== undefined, ready: document.readyState });
    await app.eval(mark);
    // Not through app.realInput: the document that would count the key goes away.
    execFileSync('xdotool', ['key', 'F5']);
    const reloaded = (p) => p && !p.marked && p.ready === 'complete';
    const { value: now, met } = await poll(() => app.eval(probe).catch(() => null), reloaded, { timeout: 30000, every: 50 });
    assert.ok(met, 'the page reloads');
    assert.equal(now.marked, false);
    // The start-up ran again: chapter 44 with line 2 current.
    assert.equal(await app.eval(() => window.quorPage.CursorState.LineNo), 1);

    // A page that cancels F5 keeps it: the key after it is handled by the same document.
    await app.eval(() => window.addEventListener('keydown', (e) => e.key === 'F5' && e.preventDefault(), { capture: true }));
    await app.eval(mark);
    await app.realInput(['key', 'F5'], 'keyup');
    await app.realInput(['key', 'Escape'], 'keyup');
    assert.deepEqual(await app.eval(probe), { marked: true, ready: 'complete' });
  });
});
