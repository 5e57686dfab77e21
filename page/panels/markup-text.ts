// The markup panel's text: a line's live markup turned into markup that shows
// that markup as text. Every "<" and ">" of the line is escaped, so the only
// live elements in the result are the panel's own `color-` and `z-` elements.

/** A tag of serialized markup; attribute values are double-quoted and may hold ">". */
const TAG = /<(?:[^<>"]|"[^"]*")*>/g;
/** A tag's opening up to its attributes: "<", an optional "/", and the tag's name. */
const TAG_NAME = /^<\/?[^\s>]*/;
/** An attribute as serialized: its leading blank, its name, and its value, if any. */
const ATTRIBUTE = /\s+([^\s"=>]+)(?:="[^"]*")?/g;
/**
 * The attributes the notation's elements write into themselves when attached:
 * a token group's spacing and size factor, an integral's limit lists. The
 * engines serialize them before the style attribute that the same elements set,
 * so cutting from "style" to the tag's end does not reach them. (The tail
 * group's "tail" stays: it tells the drawn tail from the line's own tokens.)
 */
const RunTimeAttributes: ReadonlySet<string> = new Set(['gpr', 'gpr2', 'p-g', 'tfactor', 'lowerlimit', 'upperlimit']);
const STYLE = 'style';
/** The content of an x- element, from the first tag end to its closing tag, within one text line. */
const X_CONTENT = /&gt;.*?&lt;\/x-&gt;/g;
/** The text between a tag's end and the next tag's start. */
const BETWEEN_TAGS = /&gt;([\s\S]*?)&lt;/g;
const ZERO_WIDTH_SPACE = /\u200B/g;

/** How a zero-width space between tokens shows: the marker "zws" between no-break spaces. */
export const ZwsMarker = '<z->&nbsp;zws&nbsp;</z->';

/**
 * A tag without what the elements wrote into it at run time: everything from the
 * letters "style" in an attribute's name to the tag's end, and the attributes the
 * elements add (RunTimeAttributes). Attribute values stay whole.
 */
function cleanTag(tag: string): string {
  const name = (TAG_NAME.exec(tag) as RegExpExecArray)[0];
  let kept = '';
  for (const attribute of tag.slice(name.length, -1).matchAll(ATTRIBUTE)) {
    const attributeName = attribute[1] as string;
    const style = attributeName.indexOf(STYLE);
    if (style >= 0) {
      if (style > 0) kept += ` ${attributeName.slice(0, style)}`;
      break;
    }
    if (!RunTimeAttributes.has(attributeName.toLowerCase())) kept += attribute[0];
  }
  return `${name}${kept}>`;
}

/**
 * Escapes and cleans a line's live markup: "<" and ">" escaped (ampersands stay,
 * so entities still show as their characters), the kinds' own classes `sOW` and
 * `sKW` gone, the content of the line-start element gone, and in every tag what
 * the elements wrote at run time dropped (cleanTag). That happens in tags only:
 * the words of the line show whole, even one such as "lifestyle".
 */
export function escapeLineMarkup(markup: string): string {
  // Tags are found in the markup itself, where a "<" can only open a tag; once
  // escaped, a tag and a text that reads like one look the same.
  const cleaned = markup.replace(TAG, cleanTag);
  return cleaned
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
