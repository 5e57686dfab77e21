// The program in a desktop session: one instance per session bus (a second
// launch presents the open window; --automation launches stand alone; no bus,
// no handover), the window as the launcher and the window manager see it
// (class, application id, the logo from the installed icon theme), and no web
// data in the user's home.
//   dbus-run-session -- xvfb-run -a node shell/desktop/tests/session.mjs \
//     /abs/build/quor /abs/quor-x11-probe /abs/build
import { describe, it, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { chmodSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';

const [program, probe, build] = process.argv.slice(2);
assert.ok(program?.startsWith('/') && probe && build, 'usage: session.mjs /abs/quor /abs/quor-x11-probe /abs/build');
assert.ok(process.env.DBUS_SESSION_BUS_ADDRESS && process.env.DISPLAY, 'run under dbus-run-session and xvfb-run');

const appId = 'com.quor.app';
const work = mkdtempSync(join(tmpdir(), 'quor-session-'));
const windowManager = spawn('openbox', ['--sm-disable'], { stdio: 'ignore' });
after(() => {
  windowManager.kill('SIGTERM');
  rmSync(work, { recursive: true, force: true });
});

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
/** Polls `check` until it returns a truthy value; fails with `what` after `ms`. */
const waitFor = async (what, check, ms = 60000) => {
  const end = Date.now() + ms;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) assert.fail(`timed out waiting for ${what}`);
    await sleep(100);
  }
};

const run = (command, args) => {
  const result = spawnSync(command, args, { encoding: 'utf8' });
  assert.equal(result.status, 0, `${command} ${args.join(' ')}: ${result.stderr}`);
  return result.stdout;
};

/** A launch of the program: its output, page load and end. */
const launched = [];
after(() => Promise.all(launched.map((l) => l.stop())));
const launch = (args, env) => {
  const child = spawn(program, args, { env: { ...env, G_MESSAGES_DEBUG: 'quor' } });
  let output = '';
  child.stdout.on('data', (chunk) => (output += chunk));
  child.stderr.on('data', (chunk) => (output += chunk));
  const ended = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal })));
  const handle = {
    pid: child.pid,
    output: () => output,
    ended,
    loaded: () => waitFor(`the page load of ${child.pid}: ${output}`, () => /page loaded \d+ ms/.test(output)),
    stop: async () => {
      if (child.exitCode === null && child.signalCode === null) child.kill('SIGTERM');
      await ended;
    },
  };
  launched.push(handle);
  return handle;
};

/** The windows the window manager manages, with what it reads from them. */
const clients = () => {
  const list = run('xprop', ['-root', '-notype', '_NET_CLIENT_LIST']);
  const ids = list.includes('#') ? list.split('#')[1].split(',').map((id) => id.trim()) : [];
  return ids.map((id) => {
    const text = run('xprop', ['-id', id, '-notype', '_NET_WM_PID', 'WM_CLASS', '_GTK_APPLICATION_ID', 'WM_STATE']);
    return {
      id: Number(id),
      pid: Number(/_NET_WM_PID = (\d+)/.exec(text)?.[1]),
      wmClass: /WM_CLASS = "([^"]*)", "([^"]*)"/.exec(text)?.slice(1),
      applicationId: /_GTK_APPLICATION_ID = "([^"]*)"/.exec(text)?.[1],
      state: /window state: (\w+)/.exec(text)?.[1],
    };
  });
};
const windowOf = (pid) => waitFor(`a window of ${pid}`, () => clients().find((c) => c.pid === pid));
const activeWindow = () => Number(/# (0x[0-9a-f]+)/.exec(run('xprop', ['-root', '_NET_ACTIVE_WINDOW']))?.[1]);

/** The window's icons (_NET_WM_ICON): [{ size, argb: [...] }]. */
const windowIcons = (id) => {
  const text = run('xprop', ['-id', String(id), '-notype', '-f', '_NET_WM_ICON', '32c', '=$0+\n', '_NET_WM_ICON']);
  const values = text.slice(text.indexOf('=') + 1).split(',').map(Number);
  const icons = [];
  for (let i = 0; i + 2 <= values.length; ) {
    const [width, height] = values.slice(i, i + 2);
    icons.push({ size: [width, height], argb: values.slice(i + 2, i + 2 + width * height) });
    i += 2 + width * height;
  }
  return icons;
};
/** A PNG's pixels as ARGB numbers, as a window's icon holds them. */
const pngArgb = (path) => {
  const rgba = spawnSync('convert', [path, '-depth', '8', 'RGBA:-']).stdout;
  const argb = [];
  for (let i = 0; i < rgba.length; i += 4) {
    argb.push(((rgba[i + 3] << 24) | (rgba[i] << 16) | (rgba[i + 1] << 8) | rgba[i + 2]) >>> 0);
  }
  return argb;
};

/** The window's title as the window manager shows it. */
const windowTitle = (id) => /_NET_WM_NAME\(UTF8_STRING\) = "(.*)"/.exec(run('xprop', ['-id', String(id), '_NET_WM_NAME']))?.[1];

/** A lines file in the work folder. */
const linesFile = (name, title) => {
  const path = join(work, name);
  writeFileSync(path, `quor-lines 1\ntitle: ${title}\n<x-></x-><t-><e-n>${title}</e-n></t->\n`);
  return path;
};

/** Every file and folder below `root`, relative to it. */
const entriesBelow = (root) => {
  const found = [];
  const walk = (dir) => {
    for (const entry of readdirSync(dir, { withFileTypes: true })) {
      const path = join(dir, entry.name);
      found.push({ path: relative(root, path), folder: entry.isDirectory() });
      if (entry.isDirectory()) walk(path);
    }
  };
  walk(root);
  return found;
};

describe('without a session bus', () => {
  it('starts, and every launch opens its own window', async () => {
    // A bare X server: no bus address, and no dbus-launch to start one.
    const bin = join(work, 'no-bus-bin');
    mkdirSync(bin);
    writeFileSync(join(bin, 'dbus-launch'), '#!/bin/sh\nexit 1\n');
    chmodSync(join(bin, 'dbus-launch'), 0o755);
    const env = { ...process.env, PATH: `${bin}:${process.env.PATH}` };
    delete env.DBUS_SESSION_BUS_ADDRESS;
    const launches = [launch([], env), launch([], env)];
    try {
      for (const l of launches) await l.loaded();
      for (const l of launches) await windowOf(l.pid);
      for (const l of launches) assert.doesNotMatch(l.output(), /CRITICAL|ERROR/);
    } finally {
      for (const l of launches) await l.stop();
    }
  });
});

describe('quor FILE', () => {
  it('opens the file at start: the window names it', async () => {
    const env = { ...process.env };
    delete env.DBUS_SESSION_BUS_ADDRESS;
    const file = linesFile('at-start.quor', 'first');
    const own = launch(['--', file], env);
    try {
      await own.loaded();
      const shown = await windowOf(own.pid);
      await waitFor('the title naming the file', () => windowTitle(shown.id) === 'at-start.quor \u2014 quor');
    } finally {
      await own.stop();
    }
  });

  it('refuses a second FILE with its usage', () => {
    const result = spawnSync(program, ['a.quor', 'b.quor'], { encoding: 'utf8' });
    assert.equal(result.status, 2);
    assert.match(result.stderr, /one FILE at a time\nusage: quor \[--automation\] \[FILE\]/);
  });
});

describe('with a session bus', () => {
  const home = join(work, 'home');
  const runtime = join(work, 'runtime');
  let env;
  let first;
  let window;

  before(async () => {
    mkdirSync(home);
    mkdirSync(runtime, { mode: 0o700 });
    // The icon theme of an installed quor, as if installed under /usr.
    const destdir = join(work, 'installed');
    const installed = spawnSync('cmake', ['--install', build, '--prefix', '/usr'], {
      env: { ...process.env, DESTDIR: destdir },
      encoding: 'utf8',
    });
    assert.equal(installed.status, 0, installed.stderr);
    env = { ...process.env, HOME: home, XDG_RUNTIME_DIR: runtime, XDG_DATA_DIRS: `${destdir}/usr/share:/usr/share` };
    for (const name of ['XDG_CACHE_HOME', 'XDG_CONFIG_HOME', 'XDG_DATA_HOME', 'XDG_STATE_HOME']) delete env[name];
    first = launch([], env);
    await first.loaded();
    window = await windowOf(first.pid);
  });

  after(async () => {
    await first?.stop();
  });

  it('shows a window that the desktop entry finds by its class and application id', () => {
    const entry = readFileSync(new URL(`../${appId}.desktop`, import.meta.url), 'utf8');
    const startupClass = /^StartupWMClass=(.*)$/m.exec(entry)[1];
    assert.deepEqual(window.wmClass, ['quor', startupClass]);
    assert.equal(window.applicationId, appId);
  });

  it('takes its icon from the installed icon theme: the logo at every size', () => {
    const icons = windowIcons(window.id);
    const sizes = icons.map((i) => i.size[0]);
    for (const n of [16, 24, 32, 48, 64, 128]) assert.ok(sizes.includes(n), `a ${n}x${n} icon in ${sizes}`);
    for (const n of [16, 32, 64]) {
      const icon = icons.find((i) => i.size[0] === n);
      const png = join(build, `shell/desktop/icons/${n}x${n}/${appId}.png`);
      assert.deepEqual(icon.argb, pngArgb(png), `${n}x${n} icon pixels`);
    }
  });

  it('a second launch hands over: the one window comes back to the front', async () => {
    run('xdotool', ['windowminimize', String(window.id)]);
    await waitFor('the window to be minimized', () => clients().find((c) => c.id === window.id)?.state === 'Iconic');

    const second = launch([], env);
    try {
      assert.deepEqual(await Promise.race([second.ended, sleep(30000).then(() => 'still running')]), {
        code: 0,
        signal: null,
      });
    } finally {
      await second.stop();
    }
    assert.doesNotMatch(second.output(), /page loaded/);
    await waitFor('the window to be shown again', () => clients().find((c) => c.id === window.id)?.state === 'Normal');
    await waitFor('the window to be active', () => activeWindow() === window.id);
    assert.deepEqual(
      clients().map((c) => c.pid),
      [first.pid],
    );
  });

  it('a second launch with a FILE: the running window opens it', async () => {
    const file = linesFile('second.quor', 'handed over');
    const second = launch([file], env);
    try {
      assert.deepEqual(await Promise.race([second.ended, sleep(30000).then(() => 'still running')]), {
        code: 0,
        signal: null,
      });
    } finally {
      await second.stop();
    }
    await waitFor('the title naming the file', () => windowTitle(window.id) === 'second.quor \u2014 quor');
    assert.deepEqual(clients().map((c) => c.pid), [first.pid]);
  });

  it('an automation launch is an instance of its own', async () => {
    const automation = launch(['--automation'], env);
    try {
      await automation.loaded();
      const own = await windowOf(automation.pid);
      assert.notEqual(own.id, window.id);
      assert.deepEqual(clients().map((c) => c.pid).sort(), [first.pid, automation.pid].sort());
    } finally {
      await automation.stop();
    }
  });

  it('leaves no web data in the home folder', async () => {
    run('xdotool', ['windowactivate', '--sync', String(window.id)]);
    run(probe, [String(first.pid), '--close']);
    assert.deepEqual(await first.ended, { code: 0, signal: null });
    // At most the base folders other parts of the desktop make, empty.
    const baseFolders = ['.cache', '.config', '.local', '.local/share', '.local/state'];
    assert.deepEqual(
      entriesBelow(home).filter((e) => !(e.folder && baseFolders.includes(e.path))),
      [],
    );
  });
});
