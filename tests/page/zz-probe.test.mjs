// @ts-check
import { after, before, describe, it } from 'node:test';
import { openApp } from './lib/app.mjs';
import { installReaders, readerSources } from './lib/in-page.mjs';
import * as pageSide from '../soak/page-side.mjs';
describe('probe', () => {
  let app;
  before(async () => { app = await openApp(); });
  after(async () => { await app?.close(); });
  it('reads', async () => {
    const out = [];
    await app.eval(() => { window.__errors = []; });
    await app.eval(pageSide.installRecorders);
    await app.eval(installReaders, readerSources({ __s: pageSide.state, __n: pageSide.nodeCounts }));
    out.push(await app.eval(pageSide.heap));
    for (let i = 0; i < 300; i += 1) await app.eval(() => window.__s());
    out.push(await app.eval(pageSide.heap));
    for (let i = 0; i < 300; i += 1) await app.eval(() => window.__n());
    out.push(await app.eval(pageSide.heap));
    for (let i = 0; i < 300; i += 1) await app.eval(pageSide.state);
    out.push(await app.eval(pageSide.heap));
    for (let i = 0; i < 100; i += 1) await app.keyActions([{ type: 'keyDown', value: 'a' }, { type: 'keyUp', value: 'a' }]);
    out.push(await app.eval(pageSide.heap));
    console.log('HEAP', JSON.stringify(out));
  });
});
