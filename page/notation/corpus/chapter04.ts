// Chapter 4: not yet written; blank lines hold its place.

export const Chapter4Lines: readonly string[] = Array.from({ length: 24 }, () => '<x-></x->');
