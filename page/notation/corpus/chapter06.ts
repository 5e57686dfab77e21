// Chapter 6: not yet written; blank lines hold its place.

export const Chapter6Lines: readonly string[] = Array.from({ length: 6 }, () => '<x-></x->');
