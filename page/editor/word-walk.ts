// The word moves' walks through a line, from the current element to the next
// element worth stopping at. Token groups (t-) are entered, keyword operators
// (k-o) are skipped with their group, text segments (s-) are skipped. A walk
// never leaves its line; one that would, or that meets an empty group, ends
// without a target.

import { hasTag, Tag } from '../notation/tag-names';

/** The element a word move to the left stops at, or null. */
export function walkWordLeft(from: Element, line: Element): Element | null {
  let node: Element | null = from;
  while (node && node !== line && line.contains(node)) {
    let candidate = node.previousElementSibling;
    if (!candidate) {
      node = node.parentElement;
      continue;
    }
    while (hasTag(candidate, Tag.TokenGroup)) {
      const last: Element | null = candidate.lastElementChild;
      if (!last) return null;
      candidate = last;
    }
    if (hasTag(candidate, Tag.OperatorKeyword)) node = candidate.parentElement;
    else if (hasTag(candidate, Tag.Segment)) node = candidate;
    else return candidate;
  }
  return null;
}

export interface RightWalk {
  target: Element;
  /** The characters to move past besides the target's own offset. */
  extra: number;
}

function renderedLength(element: Element): number {
  return element instanceof HTMLElement ? element.innerText.length : (element.textContent ?? '').length;
}

/**
 * The element a word move to the right stops at, with the count `extra` (which
 * starts at what is left of the current element) grown by what the walk passed.
 * `segmentExit` is the element after the segment that holds the caret.
 */
export function walkWordRight(from: Element, line: Element, extra: number, segmentExit: Element | null): RightWalk | null {
  let node: Element | null = from;
  let n = extra;
  while (node && node !== line && line.contains(node)) {
    let candidate = node.nextElementSibling;
    if (!candidate) {
      node = node.parentElement;
      continue;
    }
    while (hasTag(candidate, Tag.TokenGroup)) {
      const first: Element | null = candidate.firstElementChild;
      if (!first) return null;
      candidate = first;
      n += 1;
    }
    if (hasTag(candidate, Tag.OperatorKeyword)) {
      node = candidate.parentElement;
      if (node) n += renderedLength(node);
    } else if (hasTag(candidate, Tag.Segment)) {
      // The walk goes on after the caret's segment; a jump back would walk in circles.
      const jumpsBack =
        !segmentExit ||
        (segmentExit !== candidate && !(candidate.compareDocumentPosition(segmentExit) & Node.DOCUMENT_POSITION_FOLLOWING));
      if (jumpsBack) return null;
      node = segmentExit;
      n += 1;
    } else {
      return { target: candidate, extra: n };
    }
  }
  return null;
}
