#!/usr/bin/env node
// Time from a language click to the redrawn lines, on chapter 12, on one engine:
//   node bench/language-switch.mjs chromium|webkit [runs]   (default 20)
// The build must exist (scripts/build.sh). The script runs itself under the page
// suite's runner, which starts the engine, and prints min / median / max of:
//   handler   a click on a language symbol until its listeners have all returned
//             (LocaleTables refilled, both MI events delivered, every line re-parsed);
//   frame     the same click until the next frame after it (style, layout, paint);
//   real      a real pointer click (xdotool on the program, WebDriver on Chromium),
//             from the event's time stamp to the next frame after it.
import { spawn } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { dirname, join, resolve } from 'node:path';

const here = fileURLToPath(import.meta.url);
const root = resolve(dirname(here), '..');

if (!process.env.QUOR_WEBDRIVER_URL) {
  const [engine = 'chromium', runs = '20'] = process.argv.slice(2);
  const child = spawn(process.execPath, [join(root, 'tests/page/run.mjs'), engine, here], {
    stdio: 'inherit',
    env: { ...process.env, QUOR_BENCH_RUNS: runs },
  });
  child.on('exit', (code) => process.exit(code ?? 1));
} else {
  const { it } = await import('node:test');
  const { openApp } = await import('../tests/page/lib/app.mjs');
  const runs = Number(process.env.QUOR_BENCH_RUNS ?? 20);
  const symbol = (language) => `.sLANGUAGESYMBOLSMENU > span:nth-of-type(${language + 1})`;
  const summary = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))].toFixed(1);
    return `min ${at(0)}  median ${at(0.5)}  max ${at(1)} ms  (${sorted.length} runs)`;
  };

  it(`language switch on chapter 12 (${process.env.QUOR_ENGINE})`, async () => {
    const app = await openApp();
    try {
      await app.eval(() => {
        window.quorPage.loadChapter(12);
        // The real clicks' time stamps and the frame after each.
        window.__clicks = [];
        window.addEventListener(
          'click',
          (e) => {
            if (!e.target.classList?.contains('sLANGUAGESYMBOL')) return;
            const stamp = e.timeStamp;
            requestAnimationFrame(() => setTimeout(() => window.__clicks.push(performance.now() - stamp)));
          },
          true,
        );
      });
      const lines = await app.eval(() => window.quorPage.LineView.Line.length);
      const handler = [];
      const frame = [];
      for (let i = 0; i < runs; i++) {
        // German and Czech in turn, so that every click changes the keywords.
        const timing = await app.eval(async (language) => {
          const menu = document.querySelector('.sLANGUAGESYMBOLSMENU');
          menu.style.visibility = 'visible';
          const start = performance.now();
          menu.querySelectorAll('span')[language].click();
          const returned = performance.now();
          await new Promise((r) => requestAnimationFrame(() => setTimeout(r)));
          return { handler: returned - start, frame: performance.now() - start };
        }, i % 2 === 0 ? 3 : 5);
        handler.push(timing.handler);
        frame.push(timing.frame);
      }
      await app.eval(() => (window.__clicks = []));
      const realRuns = Math.max(1, Math.floor(runs / 2));
      for (let i = 0; i < realRuns; i++) {
        await app.click('#CONTROLBAR > :nth-child(13)');
        await app.click(symbol(i % 2 === 0 ? 3 : 5));
        const deadline = Date.now() + 5000;
        while ((await app.eval(() => window.__clicks.length)) < i + 1 && Date.now() < deadline) {
          await new Promise((r) => setTimeout(r, 20));
        }
      }
      const real = await app.eval(() => window.__clicks);
      console.log(`${process.env.QUOR_ENGINE}, chapter 12 (${lines} lines)`);
      console.log(`  handler  ${summary(handler)}`);
      console.log(`  frame    ${summary(frame)}`);
      console.log(`  real     ${summary(real)}`);
    } finally {
      await app.close();
    }
  });
}
