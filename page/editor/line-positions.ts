// Positions inside a line that survive the line being set again from its own
// markup. Parsing merges adjacent text nodes and drops empty ones, so a
// position counts a parent's children as the markup shows them: each element
// (or comment) is one child, and each run of adjacent text nodes is one child
// whose characters are counted through the whole run.

/** A boundary point: `path` of child indexes from the line's cell; in text, `offset` counts characters of the run. */
export interface LinePosition {
  readonly path: readonly number[];
  readonly offset: number;
  readonly inText: boolean;
}

/** A parent's children as the markup shows them: runs of text nodes, and every other node alone. */
function shownChildren(parent: Node): Node[][] {
  const runs: Node[][] = [];
  let run: Text[] | null = null;
  for (const child of parent.childNodes) {
    if (child instanceof Text) {
      if (!run) runs.push((run = []));
      run.push(child);
    } else {
      run = null;
      runs.push([child]);
    }
  }
  // A run with no characters is not in the markup at all.
  return runs.filter((r) => !(r[0] instanceof Text) || r.some((t) => (t as Text).length > 0));
}

/** The path of `node` (an element inside `cell`, or the cell itself), or null when it lies elsewhere. */
export function elementPath(cell: Node, node: Node): number[] | null {
  const path: number[] = [];
  for (let current = node; current !== cell; ) {
    const parent = current.parentNode;
    if (!parent) return null;
    const index = shownChildren(parent).findIndex((run) => run.includes(current));
    if (index < 0) return null;
    path.unshift(index);
    current = parent;
  }
  return path;
}

/** The element at `path`, or null when the line holds none there. */
export function elementAt(cell: Node, path: readonly number[]): Element | null {
  let node: Node = cell;
  for (const index of path) {
    const run = shownChildren(node)[index];
    if (!run || !(run[0] instanceof Element)) return null;
    node = run[0];
  }
  return node instanceof Element ? node : null;
}

/** Where an empty text run would stand among the shown children: before the next node that is shown. */
function indexOfEmptyRun(parent: Node, text: Text): number {
  const runs = shownChildren(parent);
  for (let next = text.nextSibling; next; next = next.nextSibling) {
    const index = runs.findIndex((run) => run.includes(next));
    if (index >= 0) return index;
  }
  return runs.length;
}

/** The position of the boundary point (node, offset) inside `cell`, or null outside it. */
export function positionOf(cell: Node, node: Node, offset: number): LinePosition | null {
  if (!cell.contains(node)) return null;
  if (node instanceof Text) {
    const parent = node.parentNode;
    if (!parent) return null;
    const parentPath = elementPath(cell, parent);
    if (!parentPath) return null;
    const runs = shownChildren(parent);
    const index = runs.findIndex((run) => run.includes(node));
    if (index < 0) return { path: [...parentPath, indexOfEmptyRun(parent, node)], offset: 0, inText: true };
    let before = 0;
    for (const text of runs[index] as Text[]) {
      if (text === node) break;
      before += text.length;
    }
    return { path: [...parentPath, index], offset: before + offset, inText: true };
  }
  // A point between two nodes next to text is taken in that text, as parsing would merge it.
  const after = node.childNodes[offset];
  if (after instanceof Text) return positionOf(cell, after, 0);
  const previous = offset > 0 ? node.childNodes[offset - 1] : undefined;
  if (previous instanceof Text) return positionOf(cell, previous, previous.length);
  const path = elementPath(cell, node);
  if (!path) return null;
  const runs = shownChildren(node);
  const index = after ? runs.findIndex((run) => run.includes(after)) : -1;
  return { path, offset: index < 0 ? runs.length : index, inText: false };
}

/**
 * The boundary point at `position`, or null when the line holds nothing there.
 * A point in a run that has no characters (an emptied text node, which markup
 * does not keep) gets an empty text node, so typing there goes on in text.
 */
export function boundaryAt(cell: Node, position: LinePosition): [Node, number] | null {
  const parentPath = position.inText ? position.path.slice(0, -1) : position.path;
  const parent = parentPath.length === 0 ? cell : elementAt(cell, parentPath);
  if (!parent) return null;
  const runs = shownChildren(parent);
  if (!position.inText) {
    const run = runs[position.offset];
    const index = run ? [...parent.childNodes].indexOf(run[0] as ChildNode) : parent.childNodes.length;
    return [parent, index];
  }
  const index = position.path[position.path.length - 1] ?? 0;
  const run = runs[index];
  if (!run || !(run[0] instanceof Text)) {
    if (position.offset !== 0) return null;
    const empty = document.createTextNode('');
    parent.insertBefore(empty, run?.[0] ?? null);
    return [empty, 0];
  }
  let remaining = position.offset;
  for (const text of run as Text[]) {
    if (remaining <= text.length) return [text, remaining];
    remaining -= text.length;
  }
  return null;
}
