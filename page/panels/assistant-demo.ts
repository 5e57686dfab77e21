// The demonstration that control-bar item 8 ("run") plays: an alert, a scripted
// exchange in the assistant panel and three objects in the scene (CONTROLBAR listener 3).
import { listen } from '../bus';
import { shownLineMarkup } from '../editor/line-view';
import { showAlert } from './alert';
import { assistantPanel } from './assistant';
import { commandTable } from './command-table';

/** The demo reads the line numbered 6. */
const DEMO_LINE = 5;
const LINE_CLOSE = '</x-';

export function runAssistantDemo(): void {
  // Without line index 5, or without an x- element closing in it, nothing happens at all.
  const markup = shownLineMarkup(DEMO_LINE);
  const close = markup?.indexOf(LINE_CLOSE) ?? -1;
  if (markup === undefined || close < 0) return;
  showAlert(' 2' + markup.slice(0, close));

  const assistant = assistantPanel();
  assistant.setVisibility('visible');
  assistant.clear();
  assistant.addRequest('request 1');
  assistant.addRequest('request 2');
  assistant.addReply('first reply');
  assistant.addReply('second reply');
  assistant.addReply('third reply');
  assistant.addAction('txt');

  const commands = commandTable();
  commands.put('box', 'translation:2 1.2 2, rotation:0 1 0 0.4, scale:1.2 0.6 1.2, diffusecolor:0.1 0.5 0.6');
  commands.put('sphere', 'translation:-4 0.4 2, diffusecolor:0.16 0 0');
  commands.put('sphere', 'diffusecolor:1 0.2 1, translation:-1 1 0');
}

/** Start-up step 19: CONTROLBAR listener 3. */
export function listenAssistantDemo(): void {
  listen('CONTROLBAR', (detail) => {
    if (detail.Category === '8') runAssistantDemo();
  });
}
