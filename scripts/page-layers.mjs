// The page's layers and its import graph, read from the sources (no dependency).
//   base (page/*.ts) < notation/ < editor/ < chapters/ < panels/ < main (main.ts and the start-up)
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { dirname, join, relative, resolve, sep } from 'node:path';

export const LayerOrder = ['base', 'notation', 'editor', 'chapters', 'panels', 'main'];

/** The page script and the start-up it runs, which reach every layer. */
const MainModules = ['main.ts', 'start-page.ts', 'page-records.ts'];

/** The layer of a module, from its path relative to the page folder. */
export function layerOf(modulePath) {
  const parts = modulePath.split('/');
  if (parts.length === 1) return MainModules.includes(parts[0]) ? 'main' : 'base';
  return LayerOrder.includes(parts[0]) && parts[0] !== 'base' && parts[0] !== 'main' ? parts[0] : null;
}

function typeScriptFiles(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) return typeScriptFiles(path);
    return name.endsWith('.ts') && !name.endsWith('.d.ts') ? [path] : [];
  });
}

const ImportPattern = /^\s*(?:import|export)\s+(?:type\s+)?(?:[^'";]*?\s+from\s+)?['"](\.[^'"]+)['"]/gm;

/** The page modules each module imports (relative imports only; CSS and the like are left out). */
export function importGraph(pageFolder) {
  const files = typeScriptFiles(pageFolder);
  const known = new Set(files.map((file) => relative(pageFolder, file).split(sep).join('/')));
  const graph = new Map();
  for (const file of files) {
    const from = relative(pageFolder, file).split(sep).join('/');
    const imports = [];
    for (const [, specifier] of readFileSync(file, 'utf8').matchAll(ImportPattern)) {
      const target = relative(pageFolder, resolve(dirname(file), specifier)).split(sep).join('/');
      const candidates = [target, `${target}.ts`, `${target}/index.ts`];
      const found = candidates.find((candidate) => known.has(candidate));
      if (found) imports.push(found);
    }
    graph.set(from, imports);
  }
  return graph;
}

/** Imports that reach up a layer, and modules outside every layer. */
export function layerOffences(graph) {
  const offences = [];
  for (const [from, imports] of graph) {
    const fromLayer = layerOf(from);
    if (fromLayer === null) {
      offences.push(`${from}: lies in no layer (${LayerOrder.join(' < ')})`);
      continue;
    }
    for (const to of imports) {
      const toLayer = layerOf(to);
      if (toLayer !== null && LayerOrder.indexOf(toLayer) > LayerOrder.indexOf(fromLayer)) {
        offences.push(`${from} (${fromLayer}) imports ${to} (${toLayer})`);
      }
    }
  }
  return offences;
}

/** Every import circle, each reported once, as the path that closes it. */
export function importCircles(graph) {
  const circles = [];
  const state = new Map(); // module -> 'open' while on the path, 'done' after
  const path = [];
  const visit = (module) => {
    state.set(module, 'open');
    path.push(module);
    for (const next of graph.get(module) ?? []) {
      if (state.get(next) === 'open') circles.push([...path.slice(path.indexOf(next)), next].join(' -> '));
      else if (!state.has(next)) visit(next);
    }
    path.pop();
    state.set(module, 'done');
  };
  for (const module of [...graph.keys()].sort()) if (!state.has(module)) visit(module);
  return circles;
}
