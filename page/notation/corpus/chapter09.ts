// Chapter 9: not yet written; blank lines hold its place.

export const Chapter9Lines: readonly string[] = Array.from({ length: 27 }, () => '<x-></x->');
