// The real program under X: arguments, the fatal path, the page load from the
// store, and the command bridge through WebKitWebDriver.
//   xvfb-run -a node shell/tests/program_smoke.mjs /abs/build/quor /abs/quor-x11-probe
import { describe, it, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [program, probe] = process.argv.slice(2);

// A window manager on the test's X server, so that full screen is really granted.
const windowManager = spawn('openbox', ['--sm-disable'], { stdio: 'ignore' });
windowManager.unref();
process.on('exit', () => windowManager.kill('SIGTERM'));
await new Promise((r) => setTimeout(r, 500));
assert.ok(program?.startsWith('/') && probe, 'usage: program_smoke.mjs /abs/quor /abs/quor-x11-probe');

const freePort = () =>
  new Promise((resolve) => {
    const server = createServer().listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });

describe('command line', () => {
  it('rejects unknown arguments with the usage', () => {
    const run = spawnSync(program, ['--bogus'], { encoding: 'utf8' });
    assert.equal(run.status, 2);
    assert.match(run.stderr, /^quor: unknown argument `--bogus`\nusage: quor \[--automation\]/);
  });

  it('fails with the cause when there is no display', () => {
    const env = { ...process.env };
    delete env.DISPLAY;
    delete env.WAYLAND_DISPLAY;
    const run = spawnSync(program, [], { encoding: 'utf8', env });
    assert.equal(run.status, 1);
    assert.equal(run.stderr, 'quor: running the application failed: cannot open display\n');
  });
});

describe('start-up and close', () => {
  it('loads the page, shows the window record and ends when the window is closed', async () => {
    const child = spawn(program, [], { env: { ...process.env, G_MESSAGES_DEBUG: 'quor' } });
    const exited = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal })));
    let output = '';
    const loaded = new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`no load report: ${output}`)), 60000);
      // GLib writes debug messages to stdout or stderr depending on its version.
      const read = (chunk) => {
        output += chunk;
        const match = /page loaded (\d+) ms after start/.exec(output);
        if (match) {
          clearTimeout(timer);
          resolve(Number(match[1]));
        }
      };
      child.stdout.on('data', read);
      child.stderr.on('data', read);
    });
    try {
      assert.ok((await loaded) > 0);
      assert.doesNotMatch(output, /WARNING|CRITICAL/);

      // What the window manager made of the window record: full screen over the
      // whole screen; out of full screen an 800 x 600 frame that cannot be
      // resized; the title and the 16 x 16 icon throughout.
      const probeWindow = async (option) => {
        for (let attempt = 0; ; attempt++) {
          const seen = spawnSync(probe, [String(child.pid), ...(option ? [option] : [])], { encoding: 'utf8' });
          if (seen.status === 0) return JSON.parse(seen.stdout);
          if (attempt > 50) assert.fail(seen.stderr || seen.stdout);
          await new Promise((r) => setTimeout(r, 100));
        }
      };
      const settled = async (expected) => {
        for (let attempt = 0; ; attempt++) {
          const seen = await probeWindow();
          if (attempt > 50 || JSON.stringify(seen) === JSON.stringify(expected)) return seen;
          await new Promise((r) => setTimeout(r, 100));
        }
      };
      const common = { title: 'quor', iconWidth: 16, iconHeight: 16 };
      const fullscreen = { ...common, width: 1920, height: 1080, fullscreen: true, minWidth: 0, minHeight: 0, maxWidth: 0, maxHeight: 0 };
      assert.deepEqual(await settled(fullscreen), fullscreen);
      await probeWindow('--leave-fullscreen');
      const windowed = { ...common, width: 800, height: 600, fullscreen: false, minWidth: 800, minHeight: 600, maxWidth: 800, maxHeight: 600 };
      assert.deepEqual(await settled(windowed), windowed);
      await probeWindow('--close');
      // Closing the window ends the process.
      const end = await Promise.race([exited, new Promise((r) => setTimeout(() => r('still running'), 10000))]);
      assert.deepEqual(end, { code: 0, signal: null });
    } finally {
      if (child.exitCode === null) child.kill('SIGTERM');
    }
  });
});

describe('bridge through WebDriver', () => {
  let driver;
  let base;
  let browserName;

  const request = async (method, path, body) => {
    const response = await fetch(`${base}${path}`, {
      method,
      headers: { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const json = await response.json();
    if (json.value?.error) throw new Error(`${json.value.error}: ${json.value.message}`);
    return json.value;
  };
  // Runs `script` (the body of an async function) in the page and returns its result.
  const run = (script) =>
    request('POST', '/execute/async', {
      script: `const done = arguments[0]; (async () => { ${script} })().then(done, (e) => done({ thrown: String(e) }));`,
      args: [],
    });
  const invoke = (command, args) =>
    run(`try { return { value: await window.quorShell.invoke(${JSON.stringify(command)}, ${args}) }; }
         catch (e) { return { rejected: e }; }`);

  before(async () => {
    const port = await freePort();
    driver = spawn('WebKitWebDriver', [`--port=${port}`], { stdio: 'ignore' });
    const root = `http://127.0.0.1:${port}`;
    for (let i = 0; ; i++) {
      try {
        await fetch(`${root}/status`);
        break;
      } catch (error) {
        if (i > 100) throw error;
        await new Promise((r) => setTimeout(r, 100));
      }
    }
    const session = await (
      await fetch(`${root}/session`, {
        method: 'POST',
        body: JSON.stringify({
          capabilities: {
            alwaysMatch: { 'webkitgtk:browserOptions': { binary: program, args: ['--automation'] } },
          },
        }),
      })
    ).json();
    base = `${root}/session/${session.value.sessionId}`;
    browserName = session.value.capabilities.browserName;
    await request('POST', '/url', { url: 'quor://app/index.html' });
  });

  after(async () => {
    if (base) await request('DELETE', '');
    driver?.kill('SIGTERM');
  });

  it('shows the page from the app origin', async () => {
    assert.equal(browserName, 'quor');
    assert.deepEqual(await run('return [document.title, location.origin];'), ['quor', 'quor://app']);
  });

  it('answers greet and rejects what it cannot read', async () => {
    const prefix = 'invalid args `name` for command `greet`: ';
    const cases = [
      ['greet', '{ name: "abc" }', { value: "Hello, abc! You've been greeted from the native backend." }],
      ['greet', '{ name: "" }', { value: "Hello, ! You've been greeted from the native backend." }],
      ['greet', '{}', { rejected: `${prefix}command greet missing required key name` }],
      ['greet', '{ name: 5 }', { rejected: `${prefix}invalid type: integer \`5\`, expected a string` }],
      ['greet', '{ name: 1.5 }', { rejected: `${prefix}invalid type: floating point \`1.5\`, expected a string` }],
      ['greet', 'new Uint8Array([1, 2])', {
        rejected: `${prefix}command greet expected a value for key name but the IPC call used a bytes payload`,
      }],
      ['Greet', '{ name: "abc" }', { rejected: 'Command Greet not found' }],
      ['greet2', '{ name: "abc" }', { rejected: 'Command greet2 not found' }],
      // A plain automation run keeps no settings; a bad change is refused before that.
      ['settings_write', '{ language: "fr", dayNight: "day", textSize: 18 }', {
        rejected: 'the settings could not be kept: this run keeps no settings',
      }],
      ['settings_write', '{ language: "xx", dayNight: "day", textSize: 18 }', {
        rejected: 'invalid args `language` for command `settings_write`: invalid value: string "xx", expected one of en, es, fr, de, it or cs',
      }],
      ['open_url', '{ url: "javascript:alert(1)" }', {
        rejected: 'Command open_url refused: the scheme `javascript` is not allowed; only http, https, mailto and tel URLs are opened',
      }],
    ];
    for (const [command, args, expected] of cases) {
      assert.deepEqual(await invoke(command, args), expected, `${command} ${args}`);
    }
  });

  it('keeps the bridge to the top document of the app', async () => {
    const result = await run(`
      const frame = document.createElement('iframe');
      frame.src = 'quor://app/index.html';
      await new Promise((resolve) => { frame.onload = resolve; document.body.append(frame); });
      const inner = frame.contentWindow;
      const message = JSON.stringify({ token: 'guess', cmd: 'greet', args: { name: 'x' } });
      let answer;
      try { answer = await inner.webkit.messageHandlers.quor.postMessage(message); }
      catch (e) { answer = String(e.message ?? e); }
      frame.remove();
      return [typeof inner.quorShell, answer, Object.isFrozen(window.quorShell)];`);
    assert.deepEqual(result, [
      'undefined',
      'Command greet refused: the caller is not the application page',
      true,
    ]);
  });
});

/** A blank or half-drawn window holds a handful of colours; the drawn page, hundreds. */
const DRAWN_PAGE_COLOURS = 64;
const screenColours = () =>
  Number(execFileSync('bash', ['-c', "import -window root miff:- | convert - -format '%k' info:"], { encoding: 'utf8' }));

describe('settings on a normal start', () => {
  /**
   * Starts the program without --automation under `configHome` as XDG_CONFIG_HOME,
   * waits for its page, reads the colour of the page's background at the left edge
   * of its window (at 8, 300: inside the 800 by 600 window that a screen without a
   * window manager leaves it), and closes it. Returns its standard error and that colour.
   * The colour is read again for a while until it is `expected`: on a busy machine the
   * screen can show the drawn page before every part of the window is painted (a page
   * drawn in the wrong colour stays wrong, and the last colour read is returned).
   */
  const startWith = async (configHome, expected) => {
    const child = spawn(program, [], { env: { ...process.env, XDG_CONFIG_HOME: configHome, G_MESSAGES_DEBUG: 'quor' } });
    const exited = new Promise((resolve) => child.on('exit', resolve));
    let output = '';
    let stderr = '';
    child.stdout.on('data', (chunk) => (output += chunk));
    child.stderr.on('data', (chunk) => {
      output += chunk;
      stderr += chunk;
    });
    try {
      // The program says when the page's first frame is drawn; the screen shows it once it
      // holds more than a blank window's few colours (whatever the background's colour).
      for (let waited = 0; !/page drawn/.test(output) || screenColours() < DRAWN_PAGE_COLOURS; waited += 100) {
        if (waited > 60000) assert.fail(`the page was not drawn on the screen: ${output}`);
        await new Promise((r) => setTimeout(r, 100));
      }
      const backgroundColour = () => {
        const pixel = execFileSync('import', ['-window', 'root', '-crop', '1x1+8+300', '-depth', '8', 'txt:-'], { encoding: 'utf8' });
        return /\((\d+),(\d+),(\d+)/.exec(pixel)?.slice(1, 4).map(Number);
      };
      let background = backgroundColour();
      for (let waited = 0; String(background) !== String(expected) && waited < 10000; waited += 250) {
        await new Promise((r) => setTimeout(r, 250));
        background = backgroundColour();
      }
      return { background, problems: stderr.split('\n').filter((line) => line.startsWith('quor:')) };
    } finally {
      child.kill('SIGTERM');
      await exited;
    }
  };

  it('starts at night and writes nothing without a settings file', async () => {
    const home = mkdtempSync(join(tmpdir(), 'quor-config-'));
    try {
      const run = await startWith(home, [17, 17, 18]);
      assert.deepEqual(run, { background: [17, 17, 18], problems: [] });
      assert.equal(existsSync(join(home, 'quor')), false);
    } finally {
      rmSync(home, { recursive: true, force: true });
    }
  });

  it('starts as the file says, reports each problem once on standard error, and leaves the file as it was', async () => {
    const home = mkdtempSync(join(tmpdir(), 'quor-config-'));
    const path = join(home, 'quor', 'settings.ini');
    mkdirSync(join(home, 'quor'));
    const text = '[Settings]\nDayNight=day\nColour=red\nTextSize=big\n';
    writeFileSync(path, text);
    try {
      const run = await startWith(home, [255, 255, 255]);
      assert.deepEqual(run, {
        background: [255, 255, 255],
        problems: [
          `quor: settings file ${path}: line 3: the key \`Colour\` is unknown; it is ignored`,
          `quor: settings file ${path}: line 4: TextSize is \`big\`, not a whole number of pixels from 8 to 40; 16 stands`,
        ],
      });
      assert.equal(readFileSync(path, 'utf8'), text);
    } finally {
      rmSync(home, { recursive: true, force: true });
    }
  });
});
