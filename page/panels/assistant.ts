// AssistantPanel: a column of requests, actions and replies, newest at the top,
// in an editable panel that the control bar's demo and the command table fill.
import { styledElement } from '../styled-element';
import { closeMark } from './close-mark';
import type { Visibility } from './visibility';
import { slot } from '../slot';

/** The nodes of one entry: a request, an action or a reply. */
const ENTRY_NODES = 3;

export class AssistantPanel {
  PanelBase: HTMLDivElement;
  Panel: HTMLDivElement;

  constructor() {
    this.PanelBase = styledElement(
      'div',
      'position:absolute; z-index:29; visibility:hidden; top:0%; left:30.5%; width:38%; height:39%;' +
        ' background:#f00; line-height:1.0em; outline:none;',
    );
    this.Panel = styledElement(
      'div',
      'position:absolute; z-index:30; visibility:inherit; top:0; left:0; width:100%; height:100%;' +
        ' background:#000; color:#777; font-family:"EB Garamond"; font-size:0.96em; line-height:1.0em;' +
        ' padding:4%; padding-top:12%; margin:0; box-sizing:border-box; overflow:hidden;' +
        ' box-shadow:0 0 32px 4px rgba(180, 150, 250, 0.08); outline:none;',
    );
    this.Panel.contentEditable = 'true';
    this.Panel.spellcheck = false;
    this.Panel.addEventListener('click', (event) => event.stopPropagation());

    const close = closeMark(
      'position:absolute; z-index:29; opacity:0.26; top:28%; left:98.8%; width:17%; height:12%;' +
        ' color:#800; font-size:3em;',
      'position:absolute; z-index:31; top:24%; left:99%; width:7%; height:13%;' +
        ' padding:12px; padding-top:18px; box-sizing:border-box;',
      () => this.setVisibility('hidden'),
    );

    this.PanelBase.append(this.Panel, close.mark, close.sensor);
    document.body.append(this.PanelBase);
  }

  setVisibility(visibility: Visibility): void {
    this.PanelBase.style.visibility = visibility;
  }

  /** Empties the panel down to one zero-width joiner, which stays below every entry added later. */
  clear(): void {
    this.Panel.replaceChildren('\u200D');
  }

  /** A request entry at the top: a line break, the text, a line break. */
  addRequest(text: string): void {
    this.Panel.prepend(document.createElement('br'), text, document.createElement('br'));
  }

  /** An action entry at the top: the action's markup between two line breaks. */
  addAction(markup: string): void {
    const action = styledElement('span', 'font-family:"Source Sans Pro"; font-size:0.8em; color:#777;');
    action.innerHTML = markup;
    this.Panel.prepend(document.createElement('br'), action, document.createElement('br'));
  }

  /** A reply entry under the topmost entry, after the replies already under it. */
  addReply(markup: string): void {
    const indent = styledElement('div', '', 'dsa');
    const reply = styledElement('div', '', 'dsb');
    reply.contentEditable = 'false';
    reply.innerHTML = markup;
    const entry = document.createDocumentFragment();
    entry.append(indent, reply, document.createElement('br'));

    const nodes = this.Panel.childNodes;
    let u = ENTRY_NODES;
    while (nodes[u] instanceof HTMLDivElement) u += ENTRY_NODES;
    this.Panel.insertBefore(entry, nodes[u] ?? null);
  }

  addActionOutput(markup: string): void {
    this.addReply(markup);
  }
}

const panel = slot<AssistantPanel>('AssistantPanel');

/** Start-up step 19: the assistant panel, hidden. */
export function createAssistantPanel(): AssistantPanel {
  return panel.set(new AssistantPanel());
}

export const assistantPanel: () => AssistantPanel = panel;
