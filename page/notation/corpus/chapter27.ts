// Chapter 27: not yet written; blank lines hold its place.

export const Chapter27Lines: readonly string[] = Array.from({ length: 16 }, () => '<x-></x->');
