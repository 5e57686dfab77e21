// Chapter 27, chaining, cascading and binging, on a card table: a chain runs
// each action on what the one before returned; a cascade runs several actions
// on one receiver, one nested line each; a binge raises an action to a power
// and runs it that many times in a row.

export const Chapter27Lines: readonly string[] = [
  String.raw`<x-></x-><t-></t-><z-c> chaining: each action works on what the action before it returns</z-c>`,
  String.raw`<x-></x-><t-><e-n>Hand</e-n></t->&#8203;<t-><p- _==></p-></t->&#8203;<t-><e-n>Deck</e-n><g-s></g-s><a-k>shuffle</a-k><g-s></g-s><a-k>cut</a-k><g-s></g-s><a-k>deal</a-k></t-><z-c v=a>three actions, one chain</z-c>`,
  String.raw`<x-></x-><t-><a-k>shuffle</a-k></t->&#8203;<t-><p-r L=2></p-r></t->&#8203;<t-><e-n>Deck</e-n></t-><z-c v=a>returns the deck it shuffled, so the chain goes on</z-c>`,
  String.raw`<x-></x-><t-><a-k>deal</a-k></t->&#8203;<t-><p-r L=2></p-r></t->&#8203;<t-><e-n>Hand</e-n></t-><z-c v=a>the last action decides what the chain gives</z-c>`,
  String.raw`<x-></x-><t-><e-n>Score</e-n></t->&#8203;<t-><p- _==></p-></t->&#8203;<t-><e-n>Hand</e-n><g-s></g-s><a-k>sort</a-k><g-s></g-s><a-k>count</a-k></t-><z-c v=a>a chain may start from any name</z-c>`,
  String.raw`<x-></x->`,
  String.raw`<x-></x-><t-></t-><z-c> cascading: several actions on one receiver, one nested line each</z-c>`,
  String.raw`<x-></x-><t-><e-n>Table</e-n><p-1></p-1></t-><z-c v=a>the arrow hands Table down to the nested lines</z-c>`,
  String.raw`<x- b=1></x-><t-><g-s></g-s><g-s></g-s><a-k>clear</a-k></t->`,
  String.raw`<x- b=1></x-><t-><g-s></g-s><g-s></g-s><a-k>lay</a-k></t->&#8203;<t-><e-n>Cloth</e-n></t->`,
  String.raw`<x- b=1></x-><t-><g-s></g-s><g-s></g-s><a-k>seat</a-k></t->&#8203;<t- c=G><e-n>Ann</e-n><e-n>Bob</e-n><e-n>Chloé</e-n><p-1></p-1></t-><z-c v=a>each line starts again from Table; the arrow hands on the players</z-c>`,
  String.raw`<x- b=2></x-><t-><g-s></g-s><g-s></g-s><a-k>deal</a-k></t->&#8203;<t-><k-f v=2 L=6></k-f></t->&#8203;<t-><e-n>Hand</e-n></t-><z-c v=a>a cascade inside the cascade: on each player seated</z-c>`,
  String.raw`<x-></x->`,
  String.raw`<x-></x-><t-></t-><z-c> binging: an action raised to a power runs that many times in a row</z-c>`,
  String.raw`<x-></x-><t-><e-n>Hand</e-n></t->&#8203;<t-><p- _==></p-></t->&#8203;<t-><e-n>Deck</e-n><g-s></g-s><a-k>draw</a-k><o- v=e>5</o-></t-><z-c v=a>five draws, one after the other</z-c>`,
  String.raw`<x-></x-><t-><e-n>Deck</e-n><g-s></g-s><a-k>shuffle</a-k><o- v=e>3</o-><g-s></g-s><a-k>cut</a-k></t-><z-c v=a>a binge inside a chain: three shuffles, then one cut</z-c>`,
];
