// The markup panel's text: a line's live markup turned into markup that shows
// that markup as text. Every "<" and ">" of the line is escaped, so the only
// live elements in the result are the panel's own `color-` and `z-` elements.

/** A tag of serialized markup; attribute values are double-quoted and may hold ">". */
const TAG = /<(?:[^<>"]|"[^"]*")*>/g;
/** A style attribute with its leading blank. */
const STYLE_ATTRIBUTE = /\s+style="[^"]*"/g;
/** The content of an x- element, from the first tag end to its closing tag, within one text line. */
const X_CONTENT = /&gt;.*?&lt;\/x-&gt;/g;
/** The text between a tag's end and the next tag's start. */
const BETWEEN_TAGS = /&gt;([\s\S]*?)&lt;/g;
const ZERO_WIDTH_SPACE = /\u200B/g;

/** How a zero-width space between tokens shows: the marker "zws" between no-break spaces. */
export const ZwsMarker = '<z->&nbsp;zws&nbsp;</z->';

/**
 * Escapes and cleans a line's live markup: "<" and ">" escaped (ampersands stay,
 * so entities still show as their characters), the kinds' own classes `sOW` and
 * `sKW` gone, the content of the line-start element gone, and style attributes
 * dropped. Style attributes go from tags only: the words of the line show whole,
 * even one such as "lifestyle".
 */
export function escapeLineMarkup(markup: string): string {
  // The style attributes are found in the markup itself, where a "<" can only open a tag;
  // once escaped, a tag and a text that reads like one look the same.
  const unstyled = markup.replace(TAG, (tag) => tag.replace(STYLE_ATTRIBUTE, ''));
  return unstyled
    .replace(/</g, '&lt;')
    .replace(/>/g, '&gt;')
    .replaceAll(' class="sOW"', '')
    .replaceAll(' class="sKW"', '')
    .replace(X_CONTENT, '&gt;&lt;/x-&gt;');
}

/**
 * The markup panel's content for a line's live markup: the cleaned text, with
 * each zero-width space shown as the zws marker, the words between tags set in
 * `color-` elements, ▐ marker attributes and quotes gone, and no blank left
 * before a tag's end.
 */
export function lineMarkupAsText(markup: string): string {
  return escapeLineMarkup(markup)
    .replace(ZERO_WIDTH_SPACE, ZwsMarker)
    .replace(BETWEEN_TAGS, '&gt;<color->$1</color->&lt;')
    .replaceAll(' ▐=', '')
    .replaceAll('"', '')
    .replaceAll(' &gt;', '&gt;');
}
