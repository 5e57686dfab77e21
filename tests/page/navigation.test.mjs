// The window never leaves its page: a script's navigation to another address, a
// link the user clicks and a file or link dropped on the window leave the page
// where it is; web, mail and phone links go to the default application (here a
// stand-in that notes the URL, set up by run.mjs). The policy is the program's,
// so these run on the real program only, in a program of their own; they wait for
// the program's own log line of each refusal ("navigation to ... refused").
import { after, before, beforeEach, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { openApp, engine } from './lib/app.mjs';
import { programLogMark, waitForProgramLog } from './lib/program-log.mjs';
import { poll, sleep } from './lib/waiting.mjs';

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
  const here = async () => app.eval(() => ({ href: location.href, timeOrigin: performance.timeOrigin, title: !!window.quorPage?.TitleLine }));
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
    const dragSource = join(dirname(process.env.QUOR_PROGRAM), 'quor-drag-source');
    if (!existsSync(dragSource)) throw new Error(`missing ${dragSource}: build the program first`);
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
        const source = spawn(dragSource, [uri], { env: process.env, stdio: ['ignore', 'pipe', 'inherit'] });
        const ended = new Promise((r) => source.on('exit', r));
        await new Promise((resolve, reject) => {
          source.stdout.on('data', (chunk) => String(chunk).includes('ready') && resolve());
          source.on('exit', (code) => reject(new Error(`the drag source ended (${code}) before it showed`)));
          setTimeout(() => reject(new Error('the drag source did not show')), 10000);
        });
        const [sourceWindow] = execFileSync('xdotool', ['search', '--sync', '--onlyvisible', '--name', '^quor-drag-source$'], {
          encoding: 'utf8',
        })
          .trim()
          .split('\n');
        const geometry = execFileSync('xdotool', ['getwindowgeometry', '--shell', sourceWindow], { encoding: 'utf8' });
        const g = Object.fromEntries(geometry.trim().split('\n').map((l) => l.split('=')).map(([k, v]) => [k, Number(v)]));
        const [sx, sy] = [g.X + Math.round(g.WIDTH / 2), g.Y + Math.round(g.HEIGHT / 2)];
        // onto an empty stretch of the page, away from the editable lines and the drag source
        const [tx, ty] = [sx < 960 ? 1500 : 400, 1000];
        const xdo = (...args) => execFileSync('xdotool', args.map(String), { env: process.env });
        xdo('mousemove', '--sync', sx, sy);
        xdo('mousedown', 1);
        for (let step = 1; step <= 12; step += 1) {
          xdo('mousemove', '--sync', Math.round(sx + ((tx - sx) * step) / 12), Math.round(sy + ((ty - sy) * step) / 12));
          await sleep(40);
        }
        xdo('mousemove', '--sync', tx + 3, ty + 3);
        await sleep(200);
        xdo('mouseup', 1);
        await Promise.race([ended, sleep(5000)]);
        if (source.exitCode === null) source.kill();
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
