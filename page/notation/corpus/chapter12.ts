// Chapter 12: not yet written; blank lines hold its place.

export const Chapter12Lines: readonly string[] = Array.from({ length: 45 }, () => '<x-></x->');
