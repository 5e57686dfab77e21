// Chapter 11: not yet written; blank lines hold its place.

export const Chapter11Lines: readonly string[] = Array.from({ length: 23 }, () => '<x-></x->');
