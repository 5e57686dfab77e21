// Chapter 2, essences and intensional concepts: the same two concepts joined
// by a generic verb, once by their members and once by their intension.

export const Chapter2Lines: readonly string[] = [
  String.raw`<x-></x-><t-><c-e>cats</c-e></t->&#8203;<t-><k-g L=1></k-g></t->&#8203;<t-><c-e>animals</c-e></t-><z-c v=a>extensional: every cat is among the animals</z-c>`,
  String.raw`<x-></x-><t-><c-i k=1>cats</c-i></t->&#8203;<t-><k-g L=3></k-g></t->&#8203;<t-><c-i k=1>animals</c-i></t-><z-c v=a>intensional: the concept cats refers to the concept animals</z-c>`,
];
