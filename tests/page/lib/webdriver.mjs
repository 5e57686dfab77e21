// @ts-check
// A small W3C WebDriver client: the one page suite drives Chromium (chromedriver)
// and the real program (WebKitWebDriver) through the same commands.
import { createServer } from 'node:net';
import { poll } from './waiting.mjs';

/**
 * A loopback port no one listens on now, for a driver or server to take.
 * @returns {Promise<number>}
 */
export function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.listen(0, '127.0.0.1', () => {
      const address = /** @type {import('node:net').AddressInfo} */ (server.address());
      server.close(() => resolve(address.port));
    });
    server.on('error', reject);
  });
}

/** What a driver's /status reads as before the driver listens. */
const NOT_LISTENING = Symbol('not listening');

export class WebDriverError extends Error {
  constructor(command, status, value) {
    super(`${command}: ${value?.error ?? status}: ${value?.message ?? ''}`.trim());
    this.error = value?.error;
  }
}

async function request(base, method, path, body, timeoutMs) {
  const response = await fetch(base + path, {
    method,
    headers: body === undefined ? {} : { 'Content-Type': 'application/json; charset=utf-8' },
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: timeoutMs === undefined ? undefined : AbortSignal.timeout(timeoutMs),
  });
  const text = await response.text();
  const value = text ? JSON.parse(text).value : null;
  if (!response.ok) throw new WebDriverError(`${method} ${path}`, response.status, value);
  return value;
}

/** Waits until the driver at `base` answers /status as ready. */
export async function waitForDriver(base, timeoutMs = 20000) {
  const ready = (status) => status !== NOT_LISTENING && status?.ready !== false;
  const status = () => request(base, 'GET', '/status').catch(() => NOT_LISTENING);
  if (!(await poll(status, ready, { timeout: timeoutMs, every: 100 })).met) throw new Error(`WebDriver at ${base} did not become ready`);
}

export class Session {
  static async create(base, capabilities) {
    const value = await request(base, 'POST', '/session', { capabilities: { alwaysMatch: capabilities } });
    return new Session(base, value.sessionId, value.capabilities);
  }

  constructor(base, id, capabilities) {
    this.base = base;
    this.id = id;
    this.capabilities = capabilities;
    /** How many scripts this session has run in the page (the driver keeps a little of each). */
    this.scriptsRun = 0;
  }

  /** One W3C command; with `timeoutMs`, a driver that does not answer in time is an error too. */
  command(method, path, body, timeoutMs) {
    return request(this.base, method, `/session/${this.id}${path}`, body, timeoutMs);
  }

  navigate(url) {
    return this.command('POST', '/url', { url });
  }

  executeAsync(script, args = []) {
    this.scriptsRun += 1;
    return this.command('POST', '/execute/async', { script, args });
  }

  execute(script, args = []) {
    this.scriptsRun += 1;
    return this.command('POST', '/execute/sync', { script, args });
  }

  performActions(actions) {
    return this.command('POST', '/actions', { actions });
  }

  releaseActions() {
    return this.command('DELETE', '/actions');
  }

  async screenshot() {
    return Buffer.from(await this.command('GET', '/screenshot'), 'base64');
  }

  delete(timeoutMs) {
    return this.command('DELETE', '', undefined, timeoutMs);
  }
}
