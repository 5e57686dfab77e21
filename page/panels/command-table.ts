// CommandTable: the two commands through which output reaches the assistant
// panel and the scene, named after the notation's command words "txt" and "put".
import { assistantPanel } from './assistant';
import { scenePanel } from './scene';
import { slot } from '../slot';

export interface CommandTable {
  /** Shows the assistant panel and adds the markup as an action's output. */
  txt(markup: string): void;
  /** Shows the scene and adds an object: `geometry` is an X3D geometry node name, `description` an ObjectSpec text. */
  put(geometry: string, description: string): void;
}

const table = slot<CommandTable>('CommandTable');

/** Start-up step 19, after the assistant and scene panels. */
export function createCommandTable(): CommandTable {
  return table.set({
    txt(markup) {
      assistantPanel().setVisibility('visible');
      assistantPanel().addActionOutput(markup);
    },
    put(geometry, description) {
      scenePanel().setVisibility('visible');
      scenePanel().create3DObject(geometry, description);
    },
  });
}

export const commandTable: () => CommandTable = table;
