// @ts-check
// A module of the page, bundled for Node by esbuild, so that a test reads the
// page's own tables (labels, ...) rather than a copy that can drift from them.
import { build } from 'esbuild';
import { resolve } from 'node:path';

const root = resolve(import.meta.dirname, '..', '..', '..');

/**
 * The exports of the page module at `path` (from the repository's root). Give the
 * result its type at the call: `typeof import('../../page/...')`.
 * @param {string} path
 * @returns {Promise<any>}
 */
export async function importPageModule(path) {
  const bundled = await build({
    entryPoints: [resolve(root, path)],
    bundle: true,
    platform: 'node',
    format: 'esm',
    target: 'node20',
    write: false,
    logLevel: 'warning',
  });
  return import(`data:text/javascript;base64,${Buffer.from(bundled.outputFiles[0].text).toString('base64')}`);
}
