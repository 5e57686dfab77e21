// Fonts and script sizes, read once from the root's computed style when the page
// script starts; later changes to the custom properties do not reach them.

export interface NotationConstants {
  readonly SansFont: string;
  readonly SerifFont: string;
  readonly CommentFont: string;
  readonly FixedFont: string;
  readonly MathSerifFont: string;
  readonly HighScriptSize: string;
  readonly LowScriptSize: string;
}

/** Width factors of the raised and lowered script sizes (used by the script pair). */
export const HighScriptFactor = 0.72;
export const LowScriptFactor = 0.76;

let Constants: NotationConstants | null = null;

export function readNotationConstants(): void {
  const root = getComputedStyle(document.documentElement);
  const read = (name: string): string => root.getPropertyValue(name).trim();
  Constants = Object.freeze({
    SansFont: read('--Sans'),
    SerifFont: read('--Serif'),
    CommentFont: read('--SerifComment'),
    FixedFont: read('--Courier'),
    MathSerifFont: read('--MathSerif'),
    HighScriptSize: `${HighScriptFactor}em`,
    LowScriptSize: `${LowScriptFactor}em`,
  });
}

export function notationConstants(): NotationConstants {
  if (Constants === null) readNotationConstants();
  return Constants as NotationConstants;
}
