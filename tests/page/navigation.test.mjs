// @ts-check
// The window never leaves its page: a script's navigation to another address, a
// link the user clicks and a file or link dropped on the window leave the page
// where it is; web, mail and phone links go to the default application (here a
// stand-in that notes the URL, set up by run.mjs). The policy is the program's,
// so these run on the real program only, in a program of their own; they wait for
// the program's own log line of each refusal ("navigation to ... refused").
import { after, before, beforeEach, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { openApp, engine } from './lib/app.mjs';
import { dropOnWindow } from './lib/drag-source.mjs';
import { programLogMark, waitForProgramLog } from './lib/program-log.mjs';
import { poll } from './lib/waiting.mjs';
import { documentMark } from './lib/in-page.mjs';

const shellOnly = engine !== 'webkit' && 'the navigation policy is the program’s; Chromium has none';

function opened() {
  const log = process.env.QUOR_OPENED_LOG;
  return log && existsSync(log) ? readFileSync(log, 'utf8').split('\n').filter(Boolean) : [];
}

/** Waits until the stand-in has been handed `url`, or the time is up; returns what it was handed. */
async function waitForOpened(url, ms = 5000) {
  return (await poll(opened, (urls) => urls.includes(url), { timeout: ms, every: 100 })).value;
}

describe('navigation', { skip: shellOnly }, () => {
  let app;
  let page;
  const here = async () => ({
    ...(await app.eval(() => ({ href: location.href, title: !!window.quorPage?.TitleLine }))),
    document: await app.eval(documentMark),
  });
  before(async () => {
    app = await openApp({ freshProcess: true });
  });
  beforeEach(async () => {
    await app.reload();
    page = await here();
    assert.match(page.href, /^quor:\/\/app\//);
  });
  after(async () => {
    await app?.close();
  });

  it('a script cannot take the window to another address', async () => {
    // (a loopback port WebKit lets a page ask for: WebKit itself stops a page from asking for ports such as 9)
    for (const url of ['https://example.com/', 'about:blank', 'http://127.0.0.1:8/', 'mailto:someone@example.com']) {
      const mark = programLogMark();
      await app.eval((u) => setTimeout(() => (location.href = u), 0), url);
      await waitForProgramLog(`navigation to ${url} refused`, mark);
      assert.deepEqual(await here(), page, `after location.href = ${url}`);
      assert.ok(!opened().includes(url), `${url} was not handed to the default application`);
    }
    // A frame's inline document is let through the policy; at the top the window loads its page again.
    const mark = programLogMark();
    await app.eval(() => setTimeout(() => (location.href = 'about:srcdoc'), 0));
    await waitForProgramLog('about:srcdoc replaced the page', mark);
    await waitForProgramLog('page loaded', mark);
    await poll(() => here().catch(() => null), (now) => now?.title, { timeout: 5000, every: 100 });
    const after = await here();
    assert.equal(after.href, page.href, 'after location.href = about:srcdoc');
    assert.ok(after.title, 'the page started again');
  });

  it('links the user clicks: web, mail and phone go to the default application, the rest nowhere', async () => {
    const links = [
      { href: 'https://example.com/quor-link', opens: true },
      { href: 'mailto:someone@example.com', opens: true },
      { href: 'tel:+420123456789', opens: true },
      { href: 'https://example.com/quor-new-window', target: '_blank', opens: true },
      { href: 'about:blank', opens: false },
      { href: 'quor://app/index.html', target: '_blank', opens: false },
    ];
    for (const link of links) {
      await app.eval((l) => {
        const a = document.createElement('a');
        a.id = 'probe-link';
        a.href = l.href;
        if (l.target) a.target = l.target;
        a.textContent = 'a link';
        a.style.cssText = 'position:fixed; z-index:100000; left:40%; top:40%; font-size:40px; background:#fff;';
        document.getElementById('probe-link')?.remove();
        document.body.append(a);
      }, link);
      const mark = programLogMark();
      await app.click('#probe-link');
      // The program hands the link on, or says it refused it; either way it has decided.
      if (!link.opens) await waitForProgramLog(`navigation to ${link.href} refused`, mark);
      const handed = link.opens ? await waitForOpened(link.href) : opened();
      assert.equal(handed.includes(link.href), link.opens, `${link.href}${link.target ? ' (new window)' : ''}: ${JSON.stringify(handed)}`);
      assert.deepEqual(await here(), page, `the page stays after a click on ${link.href}`);
    }
  });

  it('a file or a link dropped on the window does not replace the page', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'quor-drop-'));
    const file = join(folder, 'notes.txt');
    writeFileSync(file, 'dropped\n');
    try {
      for (const uri of [`file://${file}`, 'https://example.com/dropped']) {
        await app.eval(() => {
          window.__drags = { dragenter: 0, dragover: 0 };
          for (const type of ['dragenter', 'dragover']) window.addEventListener(type, () => window.__drags[type]++, { capture: true });
        });
        const mark = programLogMark();
        await dropOnWindow(uri);
        // The drop is over once the drag source has ended. A navigation it asks for is refused at
        // once (the program logs it); WebKit itself stops a page from asking for a file, and then
        // the program has nothing to log: a second without a refusal is taken as the end.
        await waitForProgramLog(`navigation to ${uri} refused`, mark, { ms: 1000, required: false });
        const drags = await app.eval(() => window.__drags);
        assert.ok(drags?.dragenter > 0, `the drag of ${uri} reached the page: ${JSON.stringify(drags)}`);
        assert.deepEqual(await here(), page, `the page stays after ${uri} is dropped`);
        assert.ok(!opened().includes(uri), `${uri} was not handed to the default application`);
      }
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });
});
