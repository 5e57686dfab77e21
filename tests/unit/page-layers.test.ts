// The layer check on a tiny page folder holding one fault of each kind.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { importCircles, importGraph, layerOffences } from '../../scripts/page-layers.mjs';

const Fixture: Record<string, string> = {
  'bus.ts': "import { shown } from './notation/shown';\n",
  'main.ts': "import './styles/page.css';\nimport { panel } from './panels/panel';\n",
  'notation/shown.ts': "export const shown = 1;\n",
  'editor/view.ts': "import type { Row } from './row';\nexport { shown } from '../notation/shown';\n",
  'editor/row.ts': "import {\n  view,\n} from './view';\nexport type Row = 1;\n",
  'chapters/load.ts': "import { view } from '../editor/view';\n",
  'panels/panel.ts': "import { load } from '../chapters/load';\nimport { boot } from '../main';\n",
  'loose/odd.ts': "export const odd = 1;\n",
};

function pageFolder(): string {
  const folder = mkdtempSync(join(tmpdir(), 'page-layers-'));
  for (const [path, text] of Object.entries(Fixture)) {
    mkdirSync(dirname(join(folder, path)), { recursive: true });
    writeFileSync(join(folder, path), text);
  }
  return folder;
}

describe('page layers', () => {
  const folder = pageFolder();
  const graph = importGraph(folder);
  rmSync(folder, { recursive: true });

  it('reports imports that reach a higher layer, and modules outside the layers', () => {
    assert.deepEqual(layerOffences(graph).sort(), [
      'bus.ts (base) imports notation/shown.ts (notation)',
      'loose/odd.ts: lies in no layer (base < notation < editor < chapters < panels < main)',
      'panels/panel.ts (panels) imports main.ts (main)',
    ]);
  });

  it('reports each circle once, type imports and re-exports included', () => {
    assert.deepEqual(importCircles(graph), [
      'editor/view.ts -> editor/row.ts -> editor/view.ts',
      'main.ts -> panels/panel.ts -> main.ts',
    ]);
  });
});
