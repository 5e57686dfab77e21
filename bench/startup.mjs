#!/usr/bin/env node
// Start-up time of the real program: from the process start (the kernel's start
// time of build/quor) to the moment its page script starts running, and to the end
// of the start-up sequence, under WebKitWebDriver (which adds its own handshake);
// then, without WebDriver, the program's own report of the finished page load.
// Prints min / median / max. Usage: node bench/startup.mjs [runs]   (default 5)
import { execFileSync, spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { join, resolve } from 'node:path';
import { Session, waitForDriver } from '../tests/page/lib/webdriver.mjs';

const root = resolve(import.meta.dirname, '..');
const program = join(root, 'build', 'quor');
const runs = Number(process.argv[2] ?? 5);

const freePort = () =>
  new Promise((res) => {
    const s = createServer().listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => res(port));
    });
  });

/** Wall-clock start of a process in epoch ms, from /proc (clock ticks since boot). */
function processStartEpochMs(pid) {
  const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
  const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
  const startTicks = Number(fields[19]);
  // The boot time in /proc/stat has one-second resolution; anchor on the uptime instead.
  const uptimeSeconds = Number(readFileSync('/proc/uptime', 'utf8').split(' ')[0]);
  const bootEpochMs = Date.now() - uptimeSeconds * 1000;
  return bootEpochMs + (startTicks / 100) * 1000; // USER_HZ is 100 on Linux
}

const env = { ...process.env };
const children = [];
if (!env.DISPLAY) {
  const xvfb = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '1920x1080x24', '-nolisten', 'tcp'], { stdio: ['ignore', 'pipe', 'ignore'] });
  children.push(xvfb);
  env.DISPLAY = ':' + (await new Promise((res) => xvfb.stdout.once('data', (d) => res(String(d).trim()))));
}
const port = await freePort();
children.push(spawn('WebKitWebDriver', [`--port=${port}`], { env, stdio: 'ignore' }));
const driver = `http://127.0.0.1:${port}`;
await waitForDriver(driver);

const scriptStart = [];
const startupDone = [];
const navigationToScript = [];
for (let i = 0; i < runs; i++) {
  const session = await Session.create(driver, { 'webkitgtk:browserOptions': { binary: program, args: ['--automation'] } });
  await session.navigate('quor://app/index.html');
  const [pid] = String(execFileSync('pgrep', ['-n', '-f', `^${program} --automation`])).split('\n');
  const startMs = processStartEpochMs(pid);
  const timing = await session.execute(`
    const mark = performance.getEntriesByName('quor:page-script')[0];
    return { origin: performance.timeOrigin, script: mark ? mark.startTime : null,
             done: performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd };`);
  scriptStart.push(timing.origin + timing.script - startMs);
  navigationToScript.push(timing.script);
  startupDone.push(timing.origin + timing.done - startMs);
  await session.delete();
}

// Without WebDriver: the program's own report of the finished page load.
const loadReported = [];
for (let i = 0; i < runs; i++) {
  const child = spawn(program, [], { env: { ...env, G_MESSAGES_DEBUG: 'quor' } });
  loadReported.push(
    await new Promise((res, rej) => {
      let seen = '';
      const read = (chunk) => {
        seen += chunk;
        const match = /page loaded (\d+) ms after start/.exec(seen);
        if (match) res(Number(match[1]));
      };
      child.stdout.on('data', read);
      child.stderr.on('data', read);
      child.on('exit', () => rej(new Error(`quor exited before the page loaded: ${seen}`)));
    }),
  );
  child.removeAllListeners('exit');
  // The next run must not find this one still holding the application id.
  const ended = new Promise((res) => child.once('exit', res));
  child.kill();
  await ended;
}
for (const c of children) c.kill();

const summary = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return `min ${s[0].toFixed(0)} ms, median ${s[Math.floor(s.length / 2)].toFixed(0)} ms, max ${s[s.length - 1].toFixed(0)} ms`;
};
console.log(`process start -> page script runs:      ${summary(scriptStart)} (${runs} runs)`);
console.log(`process start -> start-up sequence done: ${summary(startupDone)}`);
console.log(`navigation start -> page script runs:    ${summary(navigationToScript)}`);
console.log(`program alone, start -> page loaded:     ${summary(loadReported)}`);
