#!/usr/bin/env node
// The page's modules lie in layers, each importing only from its own layer and
// those under it, and no import circle anywhere:
//   base (page/*.ts) < notation/ < editor/ < chapters/ < panels/ < main (main.ts and the start-up)
// Usage: node scripts/check-layers.mjs [page-folder]; exits 1 listing offenders.
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { importCircles, importGraph, layerOffences } from './page-layers.mjs';

const pageFolder = resolve(process.argv[2] ?? join(dirname(fileURLToPath(import.meta.url)), '..', 'page'));
const graph = importGraph(pageFolder);
const offences = [...layerOffences(graph), ...importCircles(graph).map((circle) => `import circle: ${circle}`)];
if (offences.length > 0) {
  console.error(`page layers: ${offences.length} offence(s)`);
  for (const offence of offences) console.error(`  ${offence}`);
  process.exit(1);
}
console.log(`page layers: ${graph.size} modules, no upward import, no circle`);
