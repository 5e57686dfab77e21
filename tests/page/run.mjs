#!/usr/bin/env node
// @ts-check
// Runs the page suite on one engine:
//   node tests/page/run.mjs chromium [test files...]
//   node tests/page/run.mjs webkit   [test files...]
// chromium: headless Chromium through chromedriver, the built page (build/dist)
//   served on loopback by the project's own server, build/quor-pageserve.
// webkit: the real program, build/quor --automation, through WebKitWebDriver,
//   on an Xvfb of its own (with openbox), pointer and keys as real X input.
//
// The files run one after the other, each in a process of its own, and share
// one session (tests/page/lib/shared-session.mjs); the run ends with each file's
// time and the counts of all files. With --queue DIR, several runs on one engine
// (each with its own program or browser) share the files between them.
import { spawn } from 'node:child_process';
import { appendFileSync, createWriteStream, existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, dirname, join, resolve } from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';
import { endRecordedSession } from './lib/shared-session.mjs';
import { freePort, waitForDriver } from './lib/webdriver.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..', '..');
const build = resolve(process.env.QUOR_BUILD_DIR ?? join(root, 'build'));
const [engine = 'chromium', ...rest] = process.argv.slice(2);
// --queue DIR: several runs on one engine share the files through DIR, each taking the
// next file no run has taken yet (the longest first, by the last times recorded).
const queueAt = rest.indexOf('--queue');
const queue = queueAt === -1 ? null : rest[queueAt + 1];
const files = queueAt === -1 ? rest : rest.filter((_, i) => i !== queueAt && i !== queueAt + 1);
if (!['chromium', 'webkit'].includes(engine) || (queueAt !== -1 && !queue)) {
  console.error(`usage: run.mjs chromium|webkit [--queue DIR] [test files...]`);
  process.exit(2);
}

const children = [];
function start(command, args, options = {}) {
  const child = spawn(command, args, { stdio: ['ignore', 'pipe', 'inherit'], ...options });
  children.push(child);
  child.on('error', (error) => {
    console.error(`cannot start ${command}: ${error.message}`);
    process.exit(1);
  });
  return child;
}
function stopAll() {
  for (const child of children.reverse()) if (child.exitCode === null) child.kill('SIGTERM');
}
process.on('exit', stopAll);
for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => process.exit(130));

/** Resolves with the first stdout line of `child` that matches `pattern`. */
function firstMatch(child, pattern, what) {
  return new Promise((res, rej) => {
    let seen = '';
    const timer = setTimeout(() => rej(new Error(`${what} did not start`)), 20000);
    child.stdout.on('data', (chunk) => {
      seen += chunk;
      const match = seen.match(pattern);
      if (match) {
        clearTimeout(timer);
        res(match);
      }
    });
    child.on('exit', (code) => rej(new Error(`${what} exited (${code}) before it was ready`)));
  });
}

/**
 * Makes a stand-in the default application for web, mail and phone links, so that
 * a link the program hands to the system opens nothing real: it only notes the
 * URL in QUOR_OPENED_LOG, which the tests read.
 */
function standInDefaultApplication(env) {
  const home = mkdtempSync(join(tmpdir(), 'quor-xdg-'));
  process.on('exit', () => rmSync(home, { recursive: true, force: true }));
  const log = join(home, 'opened.log');
  const opener = join(home, 'opener.sh');
  writeFileSync(opener, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${log}'\n`, { mode: 0o755 });
  const schemes = ['http', 'https', 'mailto', 'tel'].map((s) => `x-scheme-handler/${s}`);
  mkdirSync(join(home, 'data', 'applications'), { recursive: true });
  mkdirSync(join(home, 'config'), { recursive: true });
  writeFileSync(
    join(home, 'data', 'applications', 'quor-test-opener.desktop'),
    `[Desktop Entry]\nType=Application\nName=quor test opener\nExec=${opener} %u\nMimeType=${schemes.join(';')};\nNoDisplay=true\n`,
  );
  writeFileSync(join(home, 'config', 'mimeapps.list'), `[Default Applications]\n${schemes.map((s) => `${s}=quor-test-opener.desktop`).join('\n')}\n`);
  env.XDG_DATA_HOME = join(home, 'data');
  env.XDG_CONFIG_HOME = join(home, 'config');
  env.QUOR_OPENED_LOG = log;
}

function requireFile(path, hint) {
  if (!existsSync(path)) {
    console.error(`missing ${path}: ${hint}`);
    process.exit(1);
  }
}

/** @type {NodeJS.ProcessEnv} */
const env = { ...process.env, QUOR_ENGINE: engine };

if (engine === 'chromium' && env.QUOR_PAGE_URL) {
  // the page is already served elsewhere (e.g. a development server)
  const port = await freePort();
  start('/usr/bin/chromedriver', [`--port=${port}`]);
  env.QUOR_WEBDRIVER_URL = `http://127.0.0.1:${port}`;
} else if (engine === 'chromium') {
  const server = join(build, 'quor-pageserve');
  requireFile(
    server,
    'build the project first (cmake --build build), or serve build/dist yourself and set QUOR_PAGE_URL=http://127.0.0.1:PORT/index.html',
  );
  requireFile(join(build, 'dist', 'index.html'), 'build the page first (node page/build.mjs --out build/dist)');
  const page = start(server, ['--root', join(build, 'dist'), '--port', '0']);
  const [, address] = await firstMatch(page, /listening on (http:\/\/127\.0\.0\.1:\d+\/)/, 'quor-pageserve');
  const port = await freePort();
  start('/usr/bin/chromedriver', [`--port=${port}`]);
  env.QUOR_WEBDRIVER_URL = `http://127.0.0.1:${port}`;
  env.QUOR_PAGE_URL = `${address}index.html`;
} else {
  const program = join(build, 'quor');
  requireFile(program, 'build the program first (cmake --build build)');
  // The program always runs on an X server of its own, with a window manager so
  // that its window really goes full screen, and real input comes from xdotool.
  const xvfb = start('Xvfb', ['-displayfd', '1', '-screen', '0', '1920x1080x24', '-nolisten', 'tcp']);
  const [, display] = await firstMatch(xvfb, /^(\d+)\s*$/m, 'Xvfb');
  env.DISPLAY = `:${display}`;
  delete env.WAYLAND_DISPLAY;
  start('openbox', ['--sm-disable'], { env, stdio: 'ignore' });
  standInDefaultApplication(env);
  // The program's own log (its debug lines too, e.g. "navigation to ... refused") goes
  // to QUOR_PROGRAM_LOG, which tests read; its warnings are shown as before.
  env.G_MESSAGES_DEBUG = 'quor';
  const programLog = join(mkdtempSync(join(tmpdir(), 'quor-log-')), 'program.log');
  env.QUOR_PROGRAM_LOG = programLog;
  process.on('exit', () => rmSync(dirname(programLog), { recursive: true, force: true }));
  const port = await freePort();
  const driver = start('WebKitWebDriver', [`--port=${port}`], { env, stdio: ['ignore', 'pipe', 'pipe'] });
  const log = createWriteStream(programLog);
  // GLib writes debug lines to standard output, warnings to standard error.
  for (const output of [driver.stdout, driver.stderr]) {
    createInterface({ input: /** @type {import('node:stream').Readable} */ (output) }).on('line', (line) => {
      log.write(line + '\n');
      if (!/quor-DEBUG/.test(line)) process.stderr.write(line + '\n');
    });
  }
  env.QUOR_WEBDRIVER_URL = `http://127.0.0.1:${port}`;
  env.QUOR_PAGE_URL = 'quor://app/index.html';
  env.QUOR_PROGRAM = program;
}
await waitForDriver(env.QUOR_WEBDRIVER_URL);

const tests = files.length
  ? files
  : readdirSync(here)
      .filter((f) => f.endsWith('.test.mjs'))
      .sort()
      .map((f) => join(here, f));
// Each file's seconds, appended line by line after every run (the last line of a file counts).
const timesRecord = join(build, 'page-times', `${engine}.log`);
function lastTimes() {
  const seconds = new Map();
  if (!existsSync(timesRecord)) return seconds;
  for (const line of readFileSync(timesRecord, 'utf8').split('\n')) {
    const [name, value] = line.split(' ');
    if (name && Number.isFinite(Number(value))) seconds.set(name, Number(value));
  }
  return seconds;
}
const nameOf = (file) => basename(file).replace(/\.test\.mjs$|\.mjs$/, '');
if (queue) {
  const seconds = lastTimes();
  tests.sort((a, b) => (seconds.get(nameOf(b)) ?? 0) - (seconds.get(nameOf(a)) ?? 0));
  mkdirSync(queue, { recursive: true });
}
/** Takes `file` for this run: always without a queue; through the queue, only if no other run has. */
function take(file) {
  if (!queue) return true;
  try {
    mkdirSync(join(queue, basename(file)));
    return true;
  } catch {
    return false;
  }
}
console.log(`page suite on ${engine}: ${tests.length} file(s)${queue ? `, shared with the other runs of ${queue}` : ''}`);
const sessionRecord = join(mkdtempSync(join(tmpdir(), 'quor-suite-')), 'session');
env.QUOR_SESSION_RECORD = sessionRecord;
process.on('exit', () => rmSync(dirname(sessionRecord), { recursive: true, force: true }));
// The timeout bounds each test file as a whole: a long file on a loaded machine needs minutes.
const timeout = process.env.QUOR_TEST_TIMEOUT ?? '600000';
const spec = process.stdout.isTTY;
// The runner's closing counts, "# pass 12" (TAP) or "ℹ pass 12" (spec): added up over the files.
const COUNT = /^(?:# |\u2139 )(tests|suites|pass|fail|cancelled|skipped|todo|duration_ms) ([\d.]+)$/;
const totals = { tests: 0, suites: 0, pass: 0, fail: 0, cancelled: 0, skipped: 0, todo: 0, duration_ms: 0 };

/**
 * Runs one test file in a process of its own, the file run by Node's test runner
 * directly; resolves with its exit status. A file that runs out of time is killed;
 * such a file, or one that ends in failure without a failed test (a crash), counts
 * as one failed test.
 */
function runFile(file, first) {
  return new Promise((done) => {
    const runner = start(process.execPath, [`--test-reporter=${spec ? 'spec' : 'tap'}`, file], { env });
    let timedOut = false;
    let failures = 0;
    const timer = setTimeout(() => {
      timedOut = true;
      runner.kill('SIGTERM');
    }, Number(timeout));
    createInterface({ input: runner.stdout }).on('line', (line) => {
      const count = COUNT.exec(line);
      if (!count) {
        if (first || line !== 'TAP version 13') console.log(line);
        return;
      }
      totals[count[1]] += Number(count[2]);
      if (count[1] === 'fail') failures += Number(count[2]);
    });
    // 'close', not 'exit': the counts are read to the last line first
    runner.on('close', (code, signal) => {
      clearTimeout(timer);
      const status = code ?? 1;
      if (status !== 0 && failures === 0) {
        totals.tests += 1;
        totals.fail += 1;
        const why = timedOut ? `ran out of its ${timeout} ms` : `ended with ${signal ?? `status ${code}`}`;
        console.log(`not ok - ${basename(file)} ${why}`);
      }
      done(status);
    });
  });
}

const times = [];
let failed = false;
mkdirSync(dirname(timesRecord), { recursive: true });
for (const file of tests) {
  if (!take(file)) continue;
  const started = Date.now();
  const status = await runFile(file, times.length === 0);
  const seconds = `${nameOf(file)} ${((Date.now() - started) / 1000).toFixed(1)}`;
  times.push(seconds);
  appendFileSync(timesRecord, seconds + '\n');
  if (status !== 0) {
    failed = true;
    // Whatever the file left in the session (it may have been killed halfway) goes with it.
    await endRecordedSession(env.QUOR_WEBDRIVER_URL, env.QUOR_SESSION_RECORD);
  }
}
await endRecordedSession(env.QUOR_WEBDRIVER_URL, env.QUOR_SESSION_RECORD);
const mark = spec ? '\u2139' : '#';
console.log(`${mark} seconds per file on ${engine}: ${times.join(', ')}`);
for (const [name, value] of Object.entries(totals)) console.log(`${mark} ${name} ${name === 'duration_ms' ? value.toFixed(0) : value}`);
stopAll();
process.exit(failed || totals.fail > 0 ? 1 : 0);
