// Chapter 5: not yet written; blank lines hold its place.

export const Chapter5Lines: readonly string[] = Array.from({ length: 18 }, () => '<x-></x->');
