import { after, before, describe, it } from 'node:test';
import { openApp } from './lib/app.mjs';
describe('probe', () => {
  let app;
  before(async () => { app = await openApp(); });
  after(async () => { await app?.close(); });
  it('geometry', async () => {
    const g1 = await app.eval(() => {
      window.quorPage.LineView.loadLines([
        ...Array(4).fill('<x-></x->'),
        '<x-></x-><t-><l-t><s->Paris, Paris, Paris, Paris, Paris</s-></l-t></t->',
      ]);
      document.getElementById('T4').style.top = '9em';
      const r = document.querySelector('#T4 l-t').getBoundingClientRect();
      return [r.left, r.right, r.top, r.bottom, document.getElementById('T4').innerHTML];
    });
    console.log(JSON.stringify(g1));
    await app.eval(() => window.quorPage.loadChapter(4));

    await app.eval(() => { window.__log=[]; document.addEventListener('QUORETTE', (e) => window.__log.push(e.detail.Operator + ' ' + e.detail.Element.tagName)); });
    const r = await app.rect('#T2 l-t s-');
    await app.moveTo(r.left + 3, r.top + r.height/2);
    console.log(JSON.stringify(await app.eval(() => [window.__log, document.getElementById('TEXTPALETTE').style.visibility, document.elementFromPoint(0,0)?.tagName])), JSON.stringify(r));
  });
});
