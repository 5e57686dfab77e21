// @ts-check
// A drop on the real program's window, as a file manager makes one: the suite's
// drag source (tests/page/tools/drag_source.cpp, built beside the program) offers
// a URI, and real X pointer input drags it onto the window (webkit runs only).
import { execFileSync, spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { sleep } from './waiting.mjs';

/** @param {...(string | number)} args */
const xdotool = (...args) => execFileSync('xdotool', args.map(String), { encoding: 'utf8', env: process.env }).trim();

/**
 * Drags `uri` from the drag source onto an empty stretch of the window, away from
 * the editable lines and the drag source; resolves once the drag source has ended
 * (or five seconds after the release).
 * @param {string} uri
 */
export async function dropOnWindow(uri) {
  const dragSource = join(dirname(process.env.QUOR_PROGRAM ?? ''), 'quor-drag-source');
  if (!existsSync(dragSource)) throw new Error(`missing ${dragSource}: build the program first`);
  const source = spawn(dragSource, [uri], { env: process.env, stdio: ['ignore', 'pipe', 'inherit'] });
  const ended = new Promise((r) => source.on('exit', r));
  await new Promise((resolve, reject) => {
    source.stdout.on('data', (chunk) => String(chunk).includes('ready') && resolve(undefined));
    source.on('exit', (code) => reject(new Error(`the drag source ended (${code}) before it showed`)));
    setTimeout(() => reject(new Error('the drag source did not show')), 10000);
  });
  const [sourceWindow] = xdotool('search', '--sync', '--onlyvisible', '--name', '^quor-drag-source$').split('\n');
  const geometry = xdotool('getwindowgeometry', '--shell', sourceWindow);
  const g = Object.fromEntries(geometry.split('\n').map((l) => l.split('=')).map(([k, v]) => [k, Number(v)]));
  const [sx, sy] = [g.X + Math.round(g.WIDTH / 2), g.Y + Math.round(g.HEIGHT / 2)];
  const [tx, ty] = [sx < 960 ? 1500 : 400, 1000];
  xdotool('mousemove', '--sync', sx, sy);
  xdotool('mousedown', 1);
  for (let step = 1; step <= 12; step += 1) {
    xdotool('mousemove', '--sync', Math.round(sx + ((tx - sx) * step) / 12), Math.round(sy + ((ty - sy) * step) / 12));
    await sleep(40);
  }
  xdotool('mousemove', '--sync', tx + 3, ty + 3);
  await sleep(200);
  xdotool('mouseup', 1);
  await Promise.race([ended, sleep(5000)]);
  if (source.exitCode === null) source.kill();
}
