// Disposing the page: listeners stop hearing, slots empty, and a new start
// registers afresh. The bus needs only an event target for a document.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { listen, raise } from '../../page/bus';
import { listenOn, undoPageSetUp, whenDisposed } from '../../page/page-lifetime';
import { slot } from '../../page/slot';

(globalThis as { document?: unknown }).document ??= new EventTarget();

const stix = (): void => raise('STIX', { Dummy: '' });

describe('page lifetime', () => {
  it("a listener's remover stops it alone; the others keep their order", () => {
    const heard: string[] = [];
    listen('STIX', () => heard.push('first'));
    const removeSecond = listen('STIX', () => heard.push('second'));
    listen('STIX', () => heard.push('third'));
    stix();
    removeSecond();
    stix();
    assert.deepEqual(heard, ['first', 'second', 'third', 'first', 'third']);
    undoPageSetUp();
  });

  it('undoes bus and document listeners and the slots, latest first, once', () => {
    const heard: string[] = [];
    const undone: string[] = [];
    const record = slot<{ n: number }>('Record');
    record.set({ n: 1 });
    listen('STIX', () => heard.push('bus'));
    listenOn(document, 'click', () => heard.push('click'));
    whenDisposed(() => undone.push('earlier'));
    whenDisposed(() => undone.push('later'));
    undoPageSetUp();
    stix();
    document.dispatchEvent(new Event('click'));
    assert.deepEqual(heard, []);
    assert.deepEqual(undone, ['later', 'earlier']);
    assert.throws(() => record(), /Record is read before the start-up created it/);
    undoPageSetUp();
    assert.deepEqual(undone, ['later', 'earlier']);
    // A new start sets and registers again.
    record.set({ n: 2 });
    assert.equal(record().n, 2);
    undoPageSetUp();
    assert.throws(() => record());
  });
});
