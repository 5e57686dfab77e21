// Chapter 2: not yet written; blank lines hold its place.

export const Chapter2Lines: readonly string[] = Array.from({ length: 2 }, () => '<x-></x->');
