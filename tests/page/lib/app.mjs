// The page suite's view of the application: one session on the engine chosen by
// QUOR_ENGINE ("chromium" or "webkit"), opened on the app's index.html.
// tests/page/run.mjs starts the driver (and, for Chromium, the loopback page
// server) and passes their addresses in QUOR_WEBDRIVER_URL and QUOR_PAGE_URL.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Session } from './webdriver.mjs';

export const engine = process.env.QUOR_ENGINE ?? 'chromium';

function capabilitiesFor(profileDir) {
  if (engine === 'webkit') {
    return {
      'webkitgtk:browserOptions': { binary: process.env.QUOR_PROGRAM, args: ['--automation'] },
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
        '--disable-quic',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        '--disable-dev-shm-usage',
        '--hide-scrollbars',
        '--window-size=1920,1080',
        `--user-data-dir=${profileDir}`,
      ],
    },
  };
}

/** Runs `fn` in the page; its arguments and result travel as JSON. Rejections become errors. */
function wrap(fn) {
  return `const done = arguments[arguments.length - 1];
const args = Array.prototype.slice.call(arguments, 0, -1);
Promise.resolve().then(() => (${fn}).apply(null, args)).then(
  (value) => done({ ok: value === undefined ? null : value }),
  (error) => done({ error: String(error && error.stack ? error.stack : error) }));`;
}

class App {
  constructor(session, url, profileDir) {
    this.session = session;
    this.url = url;
    this.profileDir = profileDir;
    this.engine = engine;
  }

  /** A fresh load of index.html: the page's start-up runs again. */
  async reload() {
    await this.session.navigate(this.url);
  }

  async evalAsync(fn, ...args) {
    const result = await this.session.executeAsync(wrap(fn), args);
    if (result && 'error' in result) throw new Error(`in the page: ${result.error}`);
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

  async pointer(steps) {
    await this.session.performActions([
      { type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: steps },
    ]);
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

  async clickAt(selector, dx, dy) {
    const r = await this.rect(selector);
    await this.pointer([
      { type: 'pointerMove', duration: 0, origin: 'viewport', x: Math.round(r.left + dx), y: Math.round(r.top + dy) },
      { type: 'pointerDown', button: 0 },
      { type: 'pointerUp', button: 0 },
    ]);
  }

  async click(selector) {
    const r = await this.rect(selector);
    await this.clickAt(selector, r.width / 2, r.height / 2);
  }

  /** Presses and releases each key in turn (WebDriver key values, e.g. "a" or "\uE003"). */
  async keys(...values) {
    const actions = [];
    for (const value of values.flatMap((v) => [...v])) {
      actions.push({ type: 'keyDown', value }, { type: 'keyUp', value });
    }
    await this.session.performActions([{ type: 'key', id: 'keyboard', actions }]);
  }

  async screenshot(path) {
    const png = await this.session.screenshot();
    if (path) writeFileSync(path, png);
    return png;
  }

  async close() {
    try {
      await this.session.delete();
    } finally {
      if (this.profileDir) rmSync(this.profileDir, { recursive: true, force: true });
    }
  }
}

/** Opens the application on the engine of this run and waits for its start-up to finish. */
export async function openApp() {
  const driver = process.env.QUOR_WEBDRIVER_URL;
  const url = process.env.QUOR_PAGE_URL;
  if (!driver || !url) throw new Error('run the page suite through tests/page/run.mjs');
  const profileDir = engine === 'chromium' ? mkdtempSync(join(tmpdir(), 'quor-chromium-')) : undefined;
  const session = await Session.create(driver, capabilitiesFor(profileDir));
  const app = new App(session, url, profileDir);
  await app.reload();
  return app;
}
