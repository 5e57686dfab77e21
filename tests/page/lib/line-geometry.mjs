// Rules for how a line of notation must look, as pure functions of what the
// page measured (line-drawing.mjs): tokens that do not overlap, words kept
// apart by visible space, scripts that sit lower or higher than their base and
// are drawn smaller, keywords drawn as whole words of their table; and the
// comparison of a line as two engines draw it.
//
// A token is { tag, text, box, ink, baseline, fontSize, role, base, fraction,
// comment }, in CSS pixels from the line's text cell: box { left, top,
// right, bottom } is the text's box, ink { top, bottom } how far its glyphs
// reach up and down; role is null for a token on the line, or "raised",
// "lowered", "lower limit" or "upper limit" for a script, whose base is the
// index of the token it belongs to (or null); fraction { id, part } marks the
// numerator (part 0) and denominator (part 1) of a MathML fraction. A line is
// { line, top, left, tokens, keywords, tails }: its number, its cell's place in
// the line view, its tokens, and the table keywords it draws with the tails of
// its split keywords.

/**
 * Pixels two boxes may share before they count as overlapping. Text boxes take
 * in the glyphs' side bearings, and a lowered script is tucked 0.1em back under
 * its base (1.2 px at script size) without its ink touching the base's.
 */
export const OVERLAP_TOLERANCE = 1.5;
/**
 * The least gap between two words on the line. A keyword's own padding (0.1em at
 * 0.82rem) is 1.3 px; two words closer than this read as one ("catnamed").
 */
export const MIN_WORD_GAP = 1.5;
/** How far a script's baseline must sit from its base's to read as raised or lowered. */
export const MIN_SCRIPT_OFFSET = 1.5;
/**
 * A script is drawn smaller than its base: at most this fraction of its size.
 * A script at 0.76em of the text under a concept in the keyword look (0.82rem)
 * is 0.93 of it; a script drawn at its base's size is 1.0.
 */
export const MAX_SCRIPT_SCALE = 0.95;

/** Keyword cells that do not read as words: cut-off stems and placeholders of the tables. */
export const UNREADABLE_WORDS = new Set(['pued', 'peuv', 'potr', 'n/y', '?do', 'spanish', 'italian', 'czech', 'MIwhen/...ing']);

const hasWordCharacter = (text) => /[\p{L}\p{N}]/u.test(text);
const isWordCharacter = (character) => character !== undefined && hasWordCharacter(character);
const opensText = (token) => (token.tag === 'k-t' || token.tag === 'm-m') && token.text.trim() === "'";
const centre = (box) => (box.top + box.bottom) / 2;
const quote = (token) => `«${token.text.trim()}»`;

/** The box two boxes share, or null. */
export function intersection(a, b) {
  const left = Math.max(a.left, b.left);
  const right = Math.min(a.right, b.right);
  const top = Math.max(a.top, b.top);
  const bottom = Math.min(a.bottom, b.bottom);
  return right > left && bottom > top ? { left, top, right, bottom } : null;
}

/** Whether two boxes overlap by more than the tolerance in both directions. */
export function overlaps(a, b, tolerance = OVERLAP_TOLERANCE) {
  const shared = intersection(a, b);
  return shared !== null && shared.right - shared.left > tolerance && shared.bottom - shared.top > tolerance;
}

/** Tokens of a line that draw on top of each other (a limit may stand by its integral sign). */
export function overlapFaults(tokens) {
  const faults = [];
  tokens.forEach((a, i) => {
    for (let j = i + 1; j < tokens.length; j += 1) {
      const b = tokens[j];
      const limitOfSign = (s, t) => (s.role === 'lower limit' || s.role === 'upper limit') && tokens[s.base] === t;
      if (limitOfSign(a, b) || limitOfSign(b, a)) continue;
      // A fraction keeps its parts apart by their ink; their text boxes may meet across the bar.
      if (a.fraction && b.fraction && a.fraction.id === b.fraction.id && a.fraction.part !== b.fraction.part) continue;
      if (overlaps(a.box, b.box)) faults.push(`${quote(a)} and ${quote(b)} overlap`);
    }
  });
  return faults;
}

/**
 * Words that follow each other on the line without visible space between them:
 * where one token ends in a letter or digit and the next begins with one. Only
 * neighbours on the same baseline count; scripts and comments are left out,
 * and marks (apostrophes, signs, chain dots, punctuation) bind to their
 * neighbours.
 */
export function separationFaults(tokens) {
  const faults = [];
  for (let i = 1; i < tokens.length; i += 1) {
    const [before, after] = [tokens[i - 1], tokens[i]];
    const onLine = (t) => t.role === null && !t.comment && t.baseline !== null;
    if (!onLine(before) || !onLine(after)) continue;
    // An apostrophe opens the text after it: it binds to that text only.
    const start = opensText(after) ? after.text.trim() : after.text.trimStart()[0];
    if (!isWordCharacter(before.text.trimEnd().at(-1)) || !(start === "'" || isWordCharacter(start))) continue;
    if (Math.abs(before.baseline - after.baseline) > 1) continue;
    const gap = after.box.left - before.box.right;
    if (gap < MIN_WORD_GAP) faults.push(`${quote(before)} and ${quote(after)} are ${gap.toFixed(1)} px apart`);
  }
  return faults;
}

/**
 * Where a script sits against its base: "raised", "lowered" or "level", by
 * baselines when both have one (text), else by the centres of their boxes.
 */
export function scriptLevel(script, base, minimum = MIN_SCRIPT_OFFSET) {
  const shift =
    script.baseline !== null && base.baseline !== null && !script.role?.endsWith('limit')
      ? script.baseline - base.baseline
      : centre(script.box) - centre(base.box);
  if (shift <= -minimum) return 'raised';
  if (shift >= minimum) return 'lowered';
  return 'level';
}

/**
 * Scripts drawn as large as their base, or not raised or lowered as asked. Marks
 * inside a script (range and index separators) are held to the size rule only.
 */
export function scriptFaults(tokens) {
  const faults = [];
  for (const script of tokens) {
    if (script.role === null || script.base === null) continue;
    const base = tokens[script.base];
    if (script.fontSize > base.fontSize * MAX_SCRIPT_SCALE) {
      faults.push(`script ${quote(script)} is drawn at ${script.fontSize.toFixed(1)} px, its base ${quote(base)} at ${base.fontSize.toFixed(1)} px`);
    }
    if (!hasWordCharacter(script.text)) continue;
    const asked = script.role === 'upper limit' ? 'raised' : script.role === 'lower limit' ? 'lowered' : script.role;
    const level = scriptLevel(script, base);
    if (level !== asked) faults.push(`script ${quote(script)} should sit ${asked} against ${quote(base)} but sits ${level}`);
  }
  return faults;
}

/**
 * Keywords that do not draw a whole word of their table: the drawn text must be
 * a cell of the language's tables, or the head of a cell whose tail ("um/zu
 * sein") stands at the end of the line; and no drawn word may be one of the
 * tables' cut-off stems or placeholders.
 */
export function keywordFaults(keywords, tails, cells) {
  const faults = [];
  const split = [...cells].filter((cell) => cell.includes('/')).map((cell) => cell.split('/'));
  const unusedTails = [...tails];
  for (const { tag, text } of keywords) {
    let reading = text;
    if (!cells.has(text)) {
      const cell = split.find(([head, tail]) => head === text && unusedTails.includes(tail));
      if (cell === undefined) {
        faults.push(`<${tag}> draws «${text}», not a whole entry of its table`);
        continue;
      }
      unusedTails.splice(unusedTails.indexOf(cell[1]), 1);
      reading = `${cell[0]} ${cell[1]}`;
    }
    for (const word of reading.split(/\s+/)) {
      if (UNREADABLE_WORDS.has(word)) faults.push(`<${tag}> draws «${reading.trim()}»: «${word}» is not a word`);
    }
  }
  return faults;
}

/**
 * Where a token's glyphs are drawn in the line view: across its box, and from
 * the top to the bottom of its ink (lines carry their cell's left and top).
 */
const inkInView = (line, token) => ({
  left: line.left + token.box.left,
  right: line.left + token.box.right,
  top: line.top + token.ink.top,
  bottom: line.top + token.ink.bottom,
});

/**
 * Tokens of a line whose glyphs reach into the glyphs of the next line (a tall
 * fraction, a comment that wraps). Text boxes of neighbouring lines always
 * meet, as a font's ascent and descent take more than the line's step: the
 * glyphs themselves must not.
 */
export function neighbourFaults(line, next) {
  const faults = [];
  for (const a of line.tokens) {
    for (const b of next.tokens) {
      if (overlaps(inkInView(line, a), inkInView(next, b))) faults.push(`${quote(a)} runs into ${quote(b)} of line ${next.line}`);
    }
  }
  return faults;
}

/** Every fault of one measured line. */
export function lineFaults(line, cells, next = null) {
  return [
    ...(next === null ? [] : neighbourFaults(line, next)).map((f) => ['neighbour', f]),
    ...overlapFaults(line.tokens).map((f) => ['overlap', f]),
    ...separationFaults(line.tokens).map((f) => ['separation', f]),
    ...scriptFaults(line.tokens).map((f) => ['script', f]),
    ...keywordFaults(line.keywords, line.tails, cells).map((f) => ['keyword', f]),
  ];
}

/** The box around everything a line draws, or null for a line that draws nothing. */
export function drawnBox(tokens) {
  let box = null;
  for (const { box: b } of tokens) {
    box =
      box === null
        ? { ...b }
        : { left: Math.min(box.left, b.left), top: Math.min(box.top, b.top), right: Math.max(box.right, b.right), bottom: Math.max(box.bottom, b.bottom) };
  }
  return box;
}

/**
 * How far apart two drawings of one line are, in pixels: the largest move of the
 * cell's top or of an edge of the drawn box; Infinity when one draws nothing.
 */
export function lineDistance(a, b) {
  const [boxA, boxB] = [drawnBox(a.tokens), drawnBox(b.tokens)];
  const topMove = Math.abs(a.top - b.top);
  if (boxA === null || boxB === null) return boxA === boxB ? topMove : Infinity;
  return Math.max(topMove, ...['left', 'top', 'right', 'bottom'].map((edge) => Math.abs(boxA[edge] - boxB[edge])));
}

/** The token of `b` that moved furthest from its place in `a` (tokens matched by order and text). */
export function furthestMovedToken(a, b) {
  /** @type {{ text: string, move: number } | null} */
  let worst = null;
  for (const [i, t] of a.tokens.entries()) {
    const u = b.tokens[i];
    if (u === undefined || u.text !== t.text) continue;
    const move = Math.max(...['left', 'top', 'right', 'bottom'].map((edge) => Math.abs(t.box[edge] - u.box[edge])));
    if (worst === null || move > worst.move) worst = { text: t.text, move };
  }
  return worst;
}
