// @ts-check
// The page suite's view of the application: one session on the engine chosen by
// QUOR_ENGINE ("chromium" or "webkit"), opened on the app's index.html.
// tests/page/run.mjs starts the driver (and, for Chromium, the loopback page
// server) and passes their addresses in QUOR_WEBDRIVER_URL and QUOR_PAGE_URL.
// The files of one run share the session (lib/shared-session.mjs).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { endRecordedSession, recordedSession, recordSession } from './shared-session.mjs';
import { waitFor } from './waiting.mjs';
import { documentMark } from './in-page.mjs';
import { Session } from './webdriver.mjs';

export const engine = process.env.QUOR_ENGINE ?? 'chromium';

/** Key action steps that press and release each of `values` (WebDriver key values) in turn. */
export const presses = (values) => values.flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }]);

function capabilitiesFor(profileDir, programArgs) {
  if (engine === 'webkit') {
    return {
      'webkitgtk:browserOptions': { binary: process.env.QUOR_PROGRAM, args: ['--automation', ...programArgs] },
    };
  }
  return {
    browserName: 'chrome',
    'goog:chromeOptions': {
      binary: process.env.QUOR_CHROMIUM ?? '/usr/bin/chromium',
      args: [
        '--headless=new',
        '--no-sandbox',
        '--disable-gpu',
        // WebGL (the scene panel's X3DOM) on SwiftShader, Chromium's software GL;
        // the opt-in flag replaces the implicit fallback that Chromium deprecated.
        '--use-angle=swiftshader',
        '--enable-unsafe-swiftshader',
        '--disable-quic',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        '--disable-dev-shm-usage',
        '--hide-scrollbars',
        '--window-size=1920,1080',
        '--screen-info={1920x1080}',
        `--user-data-dir=${profileDir}`,
        // window.gc, so that a heap reading follows a full collection; and no compilation cache: the
        // driver sends each script with its arguments written into it, so every call with new
        // arguments is a new script, and the cache kept them all (about 20 KB a call), as if the page grew.
        ...(process.env.QUOR_EXPOSE_GC ? ['--js-flags=--expose-gc --no-compilation-cache'] : []),
      ],
    },
  };
}

/**
 * Runs `fn` in the page; its arguments and result travel as JSON. Rejections become errors.
 * With `counted`, the answer also brings the page's input counts (countInputEvents) and the
 * mark of the document they count in, so that real input sent next needs no round trip of
 * its own to learn them.
 */
function wrap(fn, counted) {
  const counts = counted ? `(${countInputEvents})()` : 'undefined';
  return `const done = arguments[arguments.length - 1];
const args = Array.prototype.slice.call(arguments, 0, -1);
Promise.resolve().then(() => (${fn}).apply(null, args)).then(
  (value) => done({ ok: value === undefined ? null : value, counts: ${counts}, origin: window.__documentMark }),
  (error) => done({ error: String(error) + (error && error.stack ? ' @ ' + error.stack : '') }));`;
}

/**
 * Runs in the page: how many real input events of each type the window has seen since the harness
 * started counting (this call starts it). Events a script dispatches are not counted, so that a
 * wait for real input never ends on one. "keyupOther": releases of keys other than modifiers,
 * which xdotool may press and release around a character of its own accord.
 */
function countInputEvents() {
  if (!window.__quorInputCounts) {
    /** @type {Record<string, number>} */
    const counts = (window.__quorInputCounts = {});
    // the document's mark, as documentMark (lib/in-page.mjs) sets it
    window.__documentMark ??= `${performance.timeOrigin}:${Math.random()}`;
    const modifiers = ['Shift', 'Control', 'Alt', 'AltGraph', 'Meta'];
    for (const t of ['mousemove', 'mousedown', 'mouseup', 'keydown', 'keyup', 'keyupOther', 'wheel']) counts[t] = 0;
    for (const t of ['mousemove', 'mousedown', 'mouseup', 'keydown', 'keyup', 'wheel']) {
      window.addEventListener(
        t,
        (e) => {
          if (!e.isTrusted) return;
          counts[t]++;
          if (t === 'keyup' && !modifiers.includes(/** @type {KeyboardEvent} */ (e).key)) counts.keyupOther++;
        },
        { capture: true },
      );
    }
  }
  return { ...window.__quorInputCounts };
}

/**
 * Runs in the page: resolves with true once the window has seen, of each type in `totals`, at
 * least that many events (counted by countInputEvents, which starts the count), or with false
 * after `ms`; with "changed" at once if this is no longer the document marked `origin`, whose
 * counts the totals were taken from. The page waits, so that a wait costs one WebDriver
 * round trip rather than one a poll.
 */
function awaitInputEvents(totals, origin, ms) {
  const deadline = performance.now() + ms;
  const seen = () => Object.entries(totals).every(([type, total]) => (window.__quorInputCounts?.[type] ?? 0) >= total);
  return new Promise((resolve) => {
    const check = () => {
      if (origin !== null && window.__documentMark !== origin) resolve('changed');
      else if (seen()) resolve(true);
      else if (performance.now() > deadline) resolve(false);
      else setTimeout(check, 5);
    };
    check();
  });
}

// WebDriver's key values for the keys the page handles, as X key names.
const X_KEYS = {
  '\uE003': 'BackSpace', '\uE004': 'Tab', '\uE006': 'Return', '\uE007': 'Return', '\uE008': 'Shift_L',
  '\uE009': 'Control_L', '\uE00A': 'Alt_L', '\uE00C': 'Escape', '\uE00D': 'space', '\uE00E': 'Prior',
  '\uE00F': 'Next', '\uE010': 'End', '\uE011': 'Home', '\uE012': 'Left', '\uE013': 'Up', '\uE014': 'Right',
  '\uE015': 'Down', '\uE017': 'Delete', '\uE031': 'F1', '\uE035': 'F5', '\uE03D': 'Super_L',
  '\uE01A': 'KP_0', '\uE01B': 'KP_1', '\uE01C': 'KP_2', '\uE01D': 'KP_3', '\uE01E': 'KP_4', '\uE01F': 'KP_5',
  '\uE020': 'KP_6', '\uE021': 'KP_7', '\uE022': 'KP_8', '\uE023': 'KP_9', '\uE025': 'KP_Add', '\uE027': 'KP_Subtract',
  ' ': 'space', '+': 'plus', '-': 'minus', '=': 'equal', '<': 'less', '>': 'greater', ',': 'comma', '.': 'period',
};

function xKeyName(key) {
  if (X_KEYS[key]) return X_KEYS[key];
  if (/^[A-Za-z0-9]$/.test(key)) return key;
  return `U${key.codePointAt(0).toString(16).toUpperCase().padStart(4, '0')}`;
}

/** How long a session taken over from an earlier file may take to answer before a new one is started. */
const TAKE_OVER_TIMEOUT_MS = 15000;

/** Runs in the page: empties what the page's origin keeps for the life of the process. */
async function emptyOriginStorage() {
  for (const storage of ['localStorage', 'sessionStorage']) {
    try {
      window[storage].clear();
    } catch {
      // no such storage for this origin
    }
  }
  window.name = '';
  const databases = (await globalThis.indexedDB?.databases?.().catch(() => [])) ?? [];
  await Promise.all(
    databases.map(
      ({ name }) =>
        new Promise((done) => {
          const request = indexedDB.deleteDatabase(name);
          request.onsuccess = request.onerror = request.onblocked = done;
        }),
    ),
  );
}

export class App {
  /** `shared`: the run's files share the session; closing it leaves it to the next file. */
  constructor(session, url, profileDir, shared = false) {
    this.session = session;
    this.url = url;
    this.profileDir = profileDir;
    this.shared = shared;
    this.engine = engine;
  }

  /**
   * Makes a session an earlier file used what a new one would be: no alert open,
   * no key or button held, the pointer at the viewport's origin (Chromium; the
   * program's X pointer stays where it is, as it does between programs), no
   * storage of the page's origin. Throws when the session does not answer.
   */
  async takeOver() {
    await this.session.command('POST', '/alert/dismiss', {}, TAKE_OVER_TIMEOUT_MS).catch(() => {});
    const at = await this.session.command('GET', '/url', undefined, TAKE_OVER_TIMEOUT_MS);
    if (this.engine === 'webkit') {
      releaseRealInput();
    } else {
      await this.session.releaseActions();
      await this.pointer([{ type: 'pointerMove', duration: 0, origin: 'viewport', x: 0, y: 0 }]);
      await this.session.releaseActions();
    }
    if (new URL(at).origin !== new URL(this.url).origin) await this.reload();
    await this.eval(emptyOriginStorage);
    await this.session.command('DELETE', '/cookie').catch(() => {});
  }

  /** A fresh load of index.html: the page's start-up runs again. */
  async reload() {
    const previous = await this.documentState().catch(() => null);
    this.counted = null;
    await this.session.navigate(this.url);
    // A navigation can return before the new document exists (WebKitWebDriver does
    // when the program is still loading the same address): wait for a new document
    // that has finished loading.
    await waitFor(
      'the page did not load',
      () => this.documentState().catch(() => null),
      (state) => state && state.readyState === 'complete' && state.mark !== previous?.mark,
      { timeout: 30000, every: 50 },
    );
  }

  /** Waits for the page that a program just started loads by itself, as reload() waits for its own load. */
  async firstLoad() {
    await waitFor(
      'the page did not load',
      () => this.session.execute('return { readyState: document.readyState, href: location.href };').catch(() => null),
      (state) => state && state.readyState === 'complete' && state.href === this.url,
      { timeout: 30000, every: 50 },
    );
  }

  /** Gives the page the viewport the program has full screen on a 1920 x 1080 screen. */
  async fitViewport(width, height) {
    const [innerWidth, innerHeight] = await this.session.execute('return [innerWidth, innerHeight];');
    const rect = await this.session.command('GET', '/window/rect');
    await this.session.command('POST', '/window/rect', {
      width: rect.width + width - innerWidth,
      height: rect.height + height - innerHeight,
    });
  }

  documentState() {
    return this.session.execute(`return { readyState: document.readyState, mark: (${documentMark})() };`);
  }

  async evalAsync(fn, ...args) {
    // In the program every answer brings the input counts that the next real input starts from.
    this.counted = null;
    const result = await this.session.executeAsync(wrap(fn, this.engine === 'webkit'), args);
    if (result && 'error' in result) throw new Error(`in the page: ${result.error}`);
    if (result?.counts) this.counted = { counts: result.counts, origin: result.origin };
    return result?.ok;
  }

  eval(fn, ...args) {
    return this.evalAsync(fn, ...args);
  }

  /** The element's box in viewport coordinates (CSS pixels). */
  async rect(selector) {
    const rect = await this.eval((s) => {
      const element = document.querySelector(s);
      if (!element) return null;
      const r = element.getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    }, selector);
    if (!rect) throw new Error(`no element matches ${selector}`);
    return rect;
  }

  /**
   * Performs W3C pointer action steps (pointerMove with origin "viewport",
   * pointerDown, pointerUp, button 0). Chromium takes them through WebDriver;
   * WebKitWebDriver has no input simulation for this WebKitGTK, so in the real
   * program the same steps become real X input on the run's own X server, where
   * the full-screen window's viewport starts at the screen's origin.
   */
  async pointer(steps) {
    if (this.engine !== 'webkit') {
      await this.session.performActions([
        { type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: steps },
      ]);
      return;
    }
    // One xdotool run for the steps, and one wait for the page to have seen all they cause: X
    // and the engine keep the events in order. Two moves in a row may reach the page as one
    // (both GDK and WebKit merge queued moves), so such a pair goes in runs of their own.
    let run = [];
    let counts = {};
    const flush = async () => {
      if (run.length > 0) await this.realInputs(run, counts);
      run = [];
      counts = {};
    };
    const add = (args, type) => {
      run.push(...args);
      counts[type] = (counts[type] ?? 0) + 1;
    };
    let lastWasMove = false;
    for (const step of steps) {
      if (step.type === 'pointerMove') {
        const [x, y] = [Math.round(step.x), Math.round(step.y)];
        if (lastWasMove) await flush();
        // A move to where the pointer already is makes no event: step aside first.
        if (this.pointerAt?.x === x && this.pointerAt?.y === y) {
          add(['mousemove', '--sync', String(x > 0 ? x - 1 : x + 1), String(y)], 'mousemove');
          await flush();
        }
        add(['mousemove', '--sync', String(x), String(y)], 'mousemove');
        this.pointerAt = { x, y };
        lastWasMove = true;
      } else if (step.type === 'pointerDown') {
        add(['mousedown', String((step.button ?? 0) + 1)], 'mousedown');
        lastWasMove = false;
      } else if (step.type === 'pointerUp') {
        add(['mouseup', String((step.button ?? 0) + 1)], 'mouseup');
        lastWasMove = false;
      }
    }
    await flush();
  }

  /** Sends one X input command and waits until the page has seen `count` events of `eventType` more. */
  async realInput(xdotoolArgs, eventType, count = 1) {
    await this.realInputs(xdotoolArgs, { [eventType]: count });
  }

  /** Sends one X input command and waits until the page has seen, of each type in `counts`, that many events more. */
  async realInputs(xdotoolArgs, counts) {
    // The counts the last answer from the page brought (nothing has run in the page for the
    // test since), else a round trip for them.
    if (!this.counted) await this.eval(countInputEvents);
    const before = this.counted;
    if (!before) throw new Error('the page gave no input counts');
    execFileSync('xdotool', xdotoolArgs, { env: process.env });
    const totals = Object.fromEntries(Object.entries(counts).map(([type, count]) => [type, before.counts[type] + count]));
    await this.waitForInputs(totals, `after xdotool ${xdotoolArgs.join(' ')}`, before.origin);
  }

  /** Waits until the page has seen `total` events of `eventType` since the harness started counting. */
  async waitForInput(eventType, total, context = '') {
    await this.waitForInputs({ [eventType]: total }, context);
  }

  /**
   * Waits until the page has seen, of each type in `totals`, that many events since the harness
   * started counting; with `origin`, in the document of that mark, which the totals count in.
   */
  async waitForInputs(totals, context = '', origin = undefined) {
    const seen = await this.eval(awaitInputEvents, totals, origin ?? null, 5000);
    if (seen === 'changed') throw new Error(`the page changed documents before it took the input ${context}`.trim());
    if (!seen) {
      const missing = Object.keys(totals).join(', ');
      throw new Error(`the page saw too few ${missing} events ${context}`.trim());
    }
  }

  async moveTo(x, y) {
    await this.pointer([{ type: 'pointerMove', duration: 0, origin: 'viewport', x: Math.round(x), y: Math.round(y) }]);
  }

  async hoverAt(selector, dx, dy) {
    const r = await this.rect(selector);
    await this.moveTo(r.left + dx, r.top + dy);
  }

  async hover(selector) {
    const r = await this.rect(selector);
    await this.moveTo(r.left + r.width / 2, r.top + r.height / 2);
  }

  async clickPoint(x, y) {
    await this.pointer([
      { type: 'pointerMove', duration: 0, origin: 'viewport', x: Math.round(x), y: Math.round(y) },
      { type: 'pointerDown', button: 0 },
      { type: 'pointerUp', button: 0 },
    ]);
  }

  async clickAt(selector, dx, dy) {
    const r = await this.rect(selector);
    await this.clickPoint(r.left + dx, r.top + dy);
  }

  /** A click at the element's centre, or at (dx, dy) from its top-left corner. */
  async click(selector, dx, dy) {
    const r = await this.rect(selector);
    await this.clickPoint(r.left + (dx ?? r.width / 2), r.top + (dy ?? r.height / 2));
  }

  /** Presses at `from`, moves to `to` and releases there: a text selection. */
  async drag(from, to) {
    const move = (p, duration) => ({ type: 'pointerMove', duration, origin: 'viewport', x: Math.round(p.x), y: Math.round(p.y) });
    await this.pointer([move(from, 0), { type: 'pointerDown', button: 0 }, move(to, 50), { type: 'pointerUp', button: 0 }]);
  }

  /**
   * Performs W3C key action steps in one sequence: { type: 'keyDown' | 'keyUp', value }
   * (WebDriver key values) and { type: 'pause', duration } (ms). In the real program
   * they are real X key presses and releases from one xdotool run, so the page sees
   * the browser's real events, modifiers held exactly as long as the steps hold them.
   */
  async keyActions(steps) {
    if (steps.length === 0) return;
    if (this.engine !== 'webkit') {
      await this.session.performActions([{ type: 'key', id: 'keyboard', actions: steps }]);
      return;
    }
    // Only pauses: time passes, and no X input is needed for that.
    if (steps.every((step) => step.type === 'pause')) {
      await new Promise((r) => setTimeout(r, steps.reduce((sum, step) => sum + (step.duration ?? 0), 0)));
      return;
    }
    const args = steps.flatMap((step) => {
      if (step.type === 'pause') return ['sleep', String((step.duration ?? 0) / 1000)];
      return [step.type === 'keyDown' ? 'keydown' : 'keyup', xKeyName(step.value)];
    });
    const releases = steps.filter((step) => step.type === 'keyUp').length;
    await this.realInput(args, 'keyup', releases);
  }

  /** Holds `modifiers` (WebDriver key values such as "\uE009" Control) while each key is pressed and released. */
  async chord(modifiers, ...values) {
    const held = [...modifiers];
    const keys = values.flatMap((v) => [...v]);
    await this.keyActions([
      ...held.map((value) => ({ type: 'keyDown', value })),
      ...presses(keys),
      ...held.reverse().map((value) => ({ type: 'keyUp', value })),
    ]);
  }

  /**
   * Turns the wheel by whole notches (positive: towards the user, the page goes
   * down) with the pointer at (x, y): WebDriver scroll actions of 100 a notch on
   * Chromium, real wheel buttons (X buttons 5 and 4) in the program. Each notch
   * waits until the page has seen it, so that no two notches merge into one event.
   *
   * With `together`, the notches come at once: on Chromium one wheel event that
   * carries them all (deltaY 100 a notch). In the program they are a burst of real
   * wheel clicks with no delay between them, as close as real input there comes:
   * under Xvfb neither the X server's pointer nor the XTEST pointer has scroll
   * valuators, so every X wheel event carries exactly one notch.
   */
  async wheel(x, y, notches, { together = false } = {}) {
    const [px, py] = [Math.round(x), Math.round(y)];
    const count = Math.abs(notches);
    if (this.engine === 'webkit') {
      // The first notch (or the burst) goes in one run with the move to (x, y), the pointer
      // there before the wheel turns.
      const button = notches > 0 ? '5' : '4';
      const to = this.pointerAt?.x === px && this.pointerAt?.y === py ? null : ['mousemove', '--sync', String(px), String(py)];
      this.pointerAt = { x: px, y: py };
      const moved = to ? { mousemove: 1 } : {};
      if (together) {
        await this.realInputs([...(to ?? []), 'click', '--repeat', String(count), '--delay', '0', button], { ...moved, wheel: count });
        return;
      }
      for (let i = 0; i < count; i += 1) {
        await this.realInputs([...(i === 0 && to ? to : []), 'click', button], { ...(i === 0 ? moved : {}), wheel: 1 });
      }
      return;
    }
    const perEvent = together ? notches : Math.sign(notches);
    for (let i = 0; i < (together ? 1 : count); i += 1) {
      const before = (await this.eval(countInputEvents)).wheel;
      const scroll = { type: 'scroll', x: px, y: py, deltaX: 0, deltaY: perEvent * 100, origin: 'viewport', duration: 0 };
      await this.session.performActions([{ type: 'wheel', id: 'wheel', actions: [scroll] }]);
      await this.waitForInput('wheel', before + 1);
    }
  }

  /** Presses and releases each key in turn (WebDriver key values, e.g. "a" or "\uE003"). */
  async keys(...values) {
    const keys = values.flatMap((v) => [...v]);
    if (this.engine !== 'webkit') {
      await this.session.performActions([{ type: 'key', id: 'keyboard', actions: presses(keys) }]);
      return;
    }
    // One xdotool run: each key is pressed and released in turn (xdotool's 12 ms apart), and the
    // page has handled them all once it has seen the last release of a key that is no modifier.
    const modifierKeys = ['\uE008', '\uE009', '\uE00A', '\uE03D'];
    const others = keys.filter((key) => !modifierKeys.includes(key)).length;
    await this.realInputs(['key', '--clearmodifiers', ...keys.map(xKeyName)], { keyup: keys.length, keyupOther: others });
  }

  async screenshot(path) {
    const png = await this.session.screenshot();
    if (path) writeFileSync(path, png);
    return png;
  }

  /**
   * The real program's X screen as a PNG (webkit runs only): what the window
   * really shows, composited by the X server, beside WebDriver's own screenshot.
   */
  screenCapture() {
    if (this.engine !== 'webkit') throw new Error('only the real program has an X screen of its own');
    return execFileSync('import', ['-window', 'root', 'PNG24:-'], { env: process.env, maxBuffer: 64 << 20 });
  }

  /** A screenshot of the first element that matches `selector`, as PNG bytes (also written to `path`). */
  async screenshotOf(selector, path) {
    const found = await this.session.command('POST', '/element', { using: 'css selector', value: selector });
    const id = found['element-6066-11e4-a52e-4f735466cecf'];
    const png = Buffer.from(await this.session.command('GET', `/element/${id}/screenshot`), 'base64');
    if (path) writeFileSync(path, png);
    return png;
  }

  /** Ends the session; a shared one is left open for the run's next file, which takes it over. */
  async close() {
    if (this.shared) return;
    try {
      await this.session.delete();
    } catch (error) {
      // the program ends with its one window, so the window may be gone before the session is
      if (error.error !== 'no such window') throw error;
    } finally {
      if (this.profileDir) rmSync(this.profileDir, { recursive: true, force: true });
    }
  }
}

/** Every key the suite presses in the program, by X name: what a file may have left held. */
const X_KEY_NAMES = [...new Set(Object.values(X_KEYS))].concat([...'abcdefghijklmnopqrstuvwxyz0123456789']);

/** Releases any key or button still held on the program's X server (a release of one that is up does nothing). */
function releaseRealInput() {
  execFileSync('xdotool', ['keyup', '--delay', '0', ...X_KEY_NAMES], { env: process.env });
  for (const button of ['1', '2', '3']) execFileSync('xdotool', ['mouseup', button], { env: process.env });
}

async function startSession(driver, url, shared, programArgs, reusable) {
  const profileDir = engine === 'chromium' ? mkdtempSync(join(tmpdir(), 'quor-chromium-')) : undefined;
  let session;
  try {
    session = await Session.create(driver, capabilitiesFor(profileDir, programArgs));
  } catch (error) {
    if (profileDir) rmSync(profileDir, { recursive: true, force: true });
    throw error;
  }
  if (shared) recordSession({ id: session.id, profileDir, reusable });
  return new App(session, url, profileDir, shared);
}

/**
 * Opens the application on the engine of this run and waits for its start-up to finish.
 * Under tests/page/run.mjs the files of a run share one session: each call takes it over
 * (App.takeOver) and loads the page afresh, so a file starts as it would in a new
 * program; a program just started has loaded it by itself, and that load is waited for
 * rather than made again. `freshProcess: true` starts a new program (or browser) for a file whose
 * tests need one (a reload key, navigations, the command bridge, what the first load
 * of a process fetches, a shell that keeps a window's state); QUOR_FRESH_SESSIONS=1
 * starts one for every call. `programArgs`: further arguments of the real program
 * after --automation (webkit runs only), which always start a new program.
 * `keepsState: true` (and `programArgs`): the program keeps what this file did (a
 * settings folder, the window's lines file), so no later file takes it over.
 */
export async function openApp({ freshProcess = false, programArgs = /** @type {string[]} */ ([]), keepsState = false } = {}) {
  const driver = process.env.QUOR_WEBDRIVER_URL;
  const url = process.env.QUOR_PAGE_URL;
  if (!driver || !url) throw new Error('run the page suite through tests/page/run.mjs');
  if (programArgs.length > 0 && engine !== 'webkit') throw new Error('only the real program takes arguments');
  const shared = Boolean(process.env.QUOR_SESSION_RECORD);
  let app = null;
  const reusable = programArgs.length === 0 && !keepsState;
  const recorded = shared && !freshProcess && reusable && process.env.QUOR_FRESH_SESSIONS !== '1' ? recordedSession() : null;
  if (recorded?.reusable) {
    app = new App(new Session(driver, recorded.id, {}), url, recorded.profileDir, true);
    // A session that no longer answers is ended; a new one takes its place.
    if (!(await app.takeOver().then(() => true, () => false))) app = null;
  }
  let started = false;
  if (!app) {
    // The real program's driver takes one session at a time.
    if (shared) await endRecordedSession(driver);
    app = await startSession(driver, url, shared, programArgs, reusable);
    started = true;
  }
  try {
    if (engine === 'chromium') await app.fitViewport(1920, 1080);
    // A program just started loads its page by itself: that first load is the fresh one.
    if (started && engine === 'webkit') await app.firstLoad();
    else await app.reload();
  } catch (error) {
    if (shared) await endRecordedSession(driver);
    else await app.close().catch(() => {});
    throw error;
  }
  return app;
}
