// @ts-check
// Waiting in the test process for something the page, the program or the X
// server does: a read repeated until its value is right or the time is up.

/** @param {number} ms */
export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/**
 * Reads `read` every `every` ms until `done` holds for its value, for at most
 * `timeout` ms; resolves with the last value read and whether `done` held for it.
 * A read that may fail while the thing is not there yet catches its own error.
 * @template T
 * @param {() => T | Promise<T>} read
 * @param {(value: T) => unknown} done
 * @param {{ timeout?: number, every?: number }} [options]
 * @returns {Promise<{ value: T, met: boolean }>}
 */
export async function poll(read, done, { timeout = 30000, every = 250 } = {}) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const value = await read();
    if (done(value)) return { value, met: true };
    if (Date.now() > deadline) return { value, met: false };
    await sleep(every);
  }
}

/**
 * As poll, but the time running out is an error that names `what` and the value
 * last read. Resolves with the value for which `done` held.
 * @template T
 * @param {string} what
 * @param {() => T | Promise<T>} read
 * @param {(value: T) => unknown} done
 * @param {{ timeout?: number, every?: number }} [options]
 * @returns {Promise<T>}
 */
export async function waitFor(what, read, done, options = {}) {
  const { value, met } = await poll(read, done, options);
  if (!met) throw new Error(`${what}: still ${JSON.stringify(value)}`);
  return value;
}
