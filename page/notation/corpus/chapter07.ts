// Chapter 7: not yet written; blank lines hold its place.

export const Chapter7Lines: readonly string[] = Array.from({ length: 22 }, () => '<x-></x->');
