// The real program under X: arguments, the fatal path, the page load from the
// store, and the command bridge through WebKitWebDriver.
//   xvfb-run -a node shell/tests/program_smoke.mjs /abs/build/quor /abs/quor-x11-probe
import { describe, it, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { createServer } from 'node:net';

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
