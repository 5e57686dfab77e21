// Chapter 6, quiddities: essentials (must) and accidentals (could) of the
// cards and players of a card game, and what a narrower concept inherits.

export const Chapter6Lines: readonly string[] = [
  String.raw`<x-></x-><t-><c-e>cards</c-e></t->&#8203;<t-><k-u v=e L=1></k-u></t->&#8203;<t-><l-p>playable</l-p></t-><z-c v=a>an essential: a card that cannot be played is no card</z-c>`,
  String.raw`<x-></x-><t-><c-e>cards</c-e></t->&#8203;<t-><k-u v=a L=1></k-u></t->&#8203;<t-><l-p>face up</l-p></t-><z-c v=a>an accidental: some are, some are not</z-c>`,
  String.raw`<x-></x-><t-><c-e>players</c-e></t->&#8203;<t-><k-u v=e L=2></k-u></t->&#8203;<t-><e-n>Hand</e-n></t-><z-c v=a>inalienable: the hand goes where its player goes</z-c>`,
  String.raw`<x-></x-><t-><c-e>players</c-e></t->&#8203;<t-><k-u v=a L=2></k-u></t->&#8203;<t-><l-p>free actions</l-p></t-><z-c v=a>alienable: granted by a card, spent in a turn</z-c>`,
  String.raw`<x-></x-><t-><c-e>jokers</c-e></t->&#8203;<t-><k-ka L=1></k-ka></t->&#8203;<t-><c-e>cards</c-e><p-1></p-1></t-><z-c v=a>the arrow hands the essentials of cards down to jokers</z-c>`,
  String.raw`<x- b=1></x-><t-><p-e L=1></p-e></t->&#8203;<t-><e-n>Value</e-n></t->&#8203;<t-><k-o L=1></k-o></t->&#8203;<t-><c-t i=1></c-t></t-><z-c v=a>a local Value: each joker names the card it stands for</z-c>`,
];
