// Row layout: where each row of the line view stands and how it is drawn, from
// plain facts about its line. Nothing here touches the document; the line view
// draws the result.

/** The top of row 0, in em. */
export const FIRST_ROW_TOP = 2.7;
/** The vertical step below a row, in em. */
export const FULL_LINE_HEIGHT = 1.5;
export const SHORT_LINE_HEIGHT = 0.75;
/** Extra room, in em, that a line holding an integral needs above and below. */
const INTEGRAL_DEBT = 0.64;
/** The line that holds only its start marker. */
const BARE_LINE = '<x-></x->';
const INTEGRAL = '∫';

/** What the layout needs to know of one line. */
export interface LineFacts {
  /** A bare marker, or a marker with one empty element. */
  readonly short: boolean;
  /** The line draws an integral, which reaches into the rows around it. */
  readonly integral: boolean;
  /** The line holds only its start marker. */
  readonly bare: boolean;
  /** The text right after the start marker is the comment mark. */
  readonly commented: boolean;
}

/** How one row is drawn. */
export interface RowLayout {
  /** The row's top, in em, to two decimals. */
  readonly top: number;
  /** The vertical step below the row, in em, not counting the room for integrals. */
  readonly lineHeight: number;
  /** The row's number is drawn at half size. */
  readonly smallNumber: boolean;
  /** The row gets a seed, an almost invisible placeholder to click on. */
  readonly seed: boolean;
  /** The row is shown commented out: dimmed, its mark drawn in the start marker. */
  readonly dimmed: boolean;
}

/** The facts a line's markup tells by itself; whether it is commented out shows only once it is drawn. */
export function markupFacts(markup: string): Omit<LineFacts, 'commented'> {
  // Exactly 2 or 4 "<": a bare marker, or a marker with one empty element.
  const opens = markup.split('<').length - 1;
  return {
    short: opens === 2 || opens === 4,
    integral: markup.indexOf(INTEGRAL, 1) !== -1,
    bare: markup === BARE_LINE,
  };
}

function roundToHundredths(value: number): number {
  return Math.round(value * 100) / 100;
}

/**
 * One layout per line. Each row stands below the one before by that row's
 * height, plus the room for an integral in either of the two; the last row
 * leaves no room, as nothing follows it.
 */
export function layoutRows(lines: readonly LineFacts[]): RowLayout[] {
  let top = FIRST_ROW_TOP;
  return lines.map((line, r) => {
    const lineHeight = line.short ? SHORT_LINE_HEIGHT : FULL_LINE_HEIGHT;
    const next = lines[r + 1];
    let debt = 0;
    if (next) {
      if (next.integral) debt += INTEGRAL_DEBT;
      if (line.integral) debt += INTEGRAL_DEBT;
    }
    const row: RowLayout = {
      top: roundToHundredths(top),
      lineHeight,
      smallNumber: line.short,
      seed: line.bare,
      dimmed: line.commented,
    };
    top += lineHeight + debt;
    return row;
  });
}
