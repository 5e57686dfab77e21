// Raised and lowered scripts chosen by a p code. Offsets are the CSS top of the
// element; an absolutely placed element (set before the call) moves further
// down (x1.9) and less far up (x0.8) than a relatively placed one.
import { notationConstants, type NotationConstants } from './constants';

type Direction = 'lowering' | 'raising';

interface ScriptPosition {
  readonly top?: { readonly offset: string; readonly direction: Direction };
  readonly fontSize: (constants: NotationConstants) => string;
  readonly other?: Readonly<Partial<Record<'right' | 'left' | 'paddingLeft' | 'paddingRight', string>>>;
}

const fixed = (size: string) => () => size;
const low = (c: NotationConstants) => c.LowScriptSize;
const high = (c: NotationConstants) => c.HighScriptSize;
const lowered = (offset: string) => ({ offset, direction: 'lowering' as const });
const raised = (offset: string) => ({ offset, direction: 'raising' as const });

export const ScriptPositions: Readonly<Record<string, ScriptPosition>> = {
  '1': { top: lowered('0.40em'), fontSize: low, other: { right: '0.1em' } },
  '4': { top: raised('-0.45em'), fontSize: high, other: { right: '0.1em' } },
  '5': { top: lowered('0.40em'), fontSize: fixed('0.76em'), other: { paddingLeft: '0.05em', paddingRight: '0.05em' } },
  '8': { top: raised('-0.45em'), fontSize: fixed('0.76em') },
  '7': { top: raised('-0.35em'), fontSize: fixed('0.46em'), other: { left: '-0.3em', paddingRight: '0.4em' } },
  '1s': { top: lowered('0.25em'), fontSize: fixed('0.76em') },
  '2s': { top: lowered('0.25em'), fontSize: fixed('0.76em') },
  '5s': { top: lowered('0.25em'), fontSize: fixed('0.76em') },
  '0s': { fontSize: fixed('0.82em') },
  p: { fontSize: fixed('0.96em') },
  j: { fontSize: fixed('0.85em') },
};

const AbsoluteFactor: Readonly<Record<Direction, string>> = { lowering: '1.9', raising: '0.8' };

/** Applies position code `code` to the element's inline style; unknown codes change nothing. */
export function applyScriptPosition(style: CSSStyleDeclaration, code: string): void {
  if (!Object.hasOwn(ScriptPositions, code)) return;
  const position = ScriptPositions[code] as ScriptPosition;
  if (position.top) {
    const factor = style.position === 'absolute' ? AbsoluteFactor[position.top.direction] : '1';
    style.top = `calc(${factor} * ${position.top.offset})`;
  }
  style.fontSize = position.fontSize(notationConstants());
  for (const [property, value] of Object.entries(position.other ?? {})) style[property as 'right'] = value;
}
