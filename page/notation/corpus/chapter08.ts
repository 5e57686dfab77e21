// Chapter 8: not yet written; blank lines hold its place.

export const Chapter8Lines: readonly string[] = Array.from({ length: 3 }, () => '<x-></x->');
