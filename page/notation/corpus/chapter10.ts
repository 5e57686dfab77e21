// Chapter 10: not yet written; blank lines hold its place.

export const Chapter10Lines: readonly string[] = Array.from({ length: 40 }, () => '<x-></x->');
