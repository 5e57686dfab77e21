#!/usr/bin/env node
// @ts-check
// Start-up time of the real program: from the process start (the kernel's start
// time of build/quor) to the moment its page script starts running, and to the end
// of the start-up sequence, under WebKitWebDriver (which adds its own handshake);
// then, without WebDriver, the program's own report of the finished page load;
// then build/quor against the bare view (bench/bare_view.cpp: a plain GTK/WebKit
// window showing the same built page files from build/dist, and an empty page),
// run in turn on the same display and window manager: the time from spawning the
// process to its page loaded, to the first reading of the X screen that shows the
// drawn page as a user sees it (bench/screen_watch.cpp: the page's text, or the
// empty page's one colour), and the PSS of its whole process tree (UI, web and
// network processes) a few seconds after the load, with the ratios of quor to each.
// Prints min / median / max. Usage: node bench/startup.mjs [runs]   (default 5; QUOR_BUILD_DIR: another build)
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { median } from '../tests/page/lib/samples.mjs';
import { sleep } from '../tests/page/lib/waiting.mjs';
import { freePort, Session, waitForDriver } from '../tests/page/lib/webdriver.mjs';

const root = resolve(import.meta.dirname, '..');
// QUOR_BUILD_DIR: another build's program and page (the bare view is always this tree's).
const build = resolve(process.env.QUOR_BUILD_DIR ?? join(root, 'build'));
const program = join(build, 'quor');
const runs = Number(process.argv[2] ?? 5);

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
  // A window manager, so that the windows really go full screen.
  children.push(spawn('openbox', ['--sm-disable'], { env, stdio: 'ignore' }));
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

/** The pids of `pid` and all its descendants. */
function processTree(pid) {
  const parents = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      parents.set(Number(entry), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch {
      // the process ended meanwhile
    }
  }
  const tree = [pid];
  for (let i = 0; i < tree.length; i++) for (const [child, parent] of parents) if (parent === tree[i]) tree.push(child);
  return tree;
}

/** Proportional set size of the whole process tree, in MiB. */
function treePssMiB(pid) {
  let kib = 0;
  for (const p of processTree(pid)) {
    try {
      kib += Number(/^Pss:\s+(\d+) kB/m.exec(readFileSync(`/proc/${p}/smaps_rollup`, 'utf8'))?.[1] ?? 0);
    } catch {
      // a kernel thread or a process that ended
    }
  }
  return kib / 1024;
}

const bareView = join(root, 'build', 'quor-bare-view');
const screenWatch = join(root, 'build', 'quor-screen-watch');
const built = spawnSync('cmake', ['--build', join(root, 'build'), '--target', 'quor-bare-view', 'quor-screen-watch'], { stdio: 'ignore' });
if (built.status !== 0) throw new Error('cannot build quor-bare-view (cmake --build build --target quor-bare-view quor-screen-watch)');

/** The monotonic clock in ms, the clock quor-screen-watch reports in. */
const monotonicMs = () => Number(process.hrtime.bigint()) / 1e6;

/** Starts watching the screen for `goal`; resolves once the watcher reads it, with the promise of the moment it is shown. */
function watchScreen(goal) {
  const watcher = spawn(screenWatch, [...goal, '--timeout', '120'], { env, stdio: ['ignore', 'pipe', 'inherit'] });
  let seen = '';
  const shown = new Promise((res, rej) => {
    watcher.stdout.on('data', (chunk) => {
      seen += chunk;
      const match = /shown ([\d.]+)/.exec(seen);
      if (match) res(Number(match[1]));
    });
    watcher.on('exit', () => rej(new Error(`the screen never showed the page: ${seen}`)));
  });
  shown.catch(() => {});
  return new Promise((res) => {
    const ready = () => (/watching/.test(seen) ? res({ shown, stop: () => watcher.kill() }) : setTimeout(ready, 5));
    ready();
  });
}
const SETTLE_MS = 4000;
// A drawn page of text holds hundreds of colours; a blank or half-drawn window, a handful.
const TEXT_PAGE = ['--colours', '64'];
const contenders = [
  { name: 'quor', command: program, args: [], drawn: TEXT_PAGE },
  { name: 'bare view, page files', command: bareView, args: [join(build, 'dist')], drawn: TEXT_PAGE },
  // The bare view's empty page is one colour of its own (bench/bare_view.cpp).
  { name: 'bare view, empty page', command: bareView, args: ['--empty'], drawn: ['--colour', '1f5d8a'] },
];
/** @returns {Record<string, number[]>} samples by contender */
const byContender = () => Object.fromEntries(contenders.map((c) => [c.name, []]));
const loaded = byContender();
const drawn = byContender();
const pss = byContender();
for (let i = 0; i < runs; i++) {
  for (const { name, command, args, drawn: goal } of contenders) {
    const watch = await watchScreen(goal);
    const spawnedAt = monotonicMs();
    const spawned = performance.now();
    const child = spawn(command, args, { env: { ...env, G_MESSAGES_DEBUG: 'quor' } });
    const ms = await new Promise((res, rej) => {
      let seen = '';
      const read = (chunk) => {
        seen += chunk;
        if (/page loaded \d+ ms after start/.test(seen)) res(performance.now() - spawned);
      };
      child.stdout.on('data', read);
      child.stderr.on('data', read);
      child.on('exit', () => rej(new Error(`${name} exited before the page loaded: ${seen}`)));
    });
    loaded[name].push(ms);
    drawn[name].push((await watch.shown) - spawnedAt);
    watch.stop();
    await sleep(SETTLE_MS);
    pss[name].push(treePssMiB(child.pid));
    child.removeAllListeners('exit');
    const ended = new Promise((res) => child.once('exit', res));
    child.kill();
    await ended;
  }
}
for (const c of children) c.kill();

const summary = (xs, unit = 'ms') => {
  const s = [...xs].sort((a, b) => a - b);
  return `min ${s[0].toFixed(0)} ${unit}, median ${median(s).toFixed(0)} ${unit}, max ${s[s.length - 1].toFixed(0)} ${unit}`;
};
console.log(`process start -> page script runs:      ${summary(scriptStart)} (${runs} runs)`);
console.log(`process start -> start-up sequence done: ${summary(startupDone)}`);
console.log(`navigation start -> page script runs:    ${summary(navigationToScript)}`);
console.log(`program alone, start -> page loaded:     ${summary(loadReported)}`);
console.log(`\nagainst the bare view (${runs} runs each, in turn; PSS of the process tree ${SETTLE_MS / 1000} s after the load)`);
for (const { name } of contenders) {
  console.log(`${name.padEnd(22)} spawn -> page loaded: ${summary(loaded[name])};  PSS: ${summary(pss[name], 'MiB')}`);
  console.log(`${''.padEnd(22)} spawn -> first drawn frame on the screen: ${summary(drawn[name])}`);
}
const quorTime = median(loaded['quor']);
const quorDrawn = median(drawn['quor']);
const quorPss = median(pss['quor']);
for (const { name } of contenders.slice(1)) {
  const time = (quorTime / median(loaded[name])).toFixed(2);
  const frame = (quorDrawn / median(drawn[name])).toFixed(2);
  const memory = (quorPss / median(pss[name])).toFixed(2);
  console.log(`quor / ${name.padEnd(22)} loaded ${time}×, first drawn frame ${frame}×, memory ${memory}× (medians)`);
}
