// Chapter 9, quiddities at length, on a board game: essentials and
// accidentals, inalienable and alienable parts, quiddities handed down to a
// narrower concept, quiddities sought for a purpose, and local ones. A line
// holds at most one phrase that moves its second half to the end of the line.

export const Chapter9Lines: readonly string[] = [
  String.raw`<x-></x-><t-></t-><z-c> essentials: what a thing must be, or must have, to be what it is</z-c>`,
  String.raw`<x-></x-><t-><c-e>pieces</c-e></t->&#8203;<t-><k-u v=e L=1></k-u></t->&#8203;<t-><l-p>playable</l-p></t-><z-c v=a>a piece that cannot be played is no piece</z-c>`,
  String.raw`<x-></x-><t-><c-e>pieces</c-e></t->&#8203;<t-><k-u v=e L=2></k-u></t->&#8203;<t-><e-n>Square</e-n></t-><z-c v=a>inalienable: off its square, a piece is out of the game</z-c>`,
  String.raw`<x-></x-><t-><c-e>squares</c-e></t->&#8203;<t-><k-u v=e L=2></k-u></t->&#8203;<t- c=G><e-n>Row</e-n><e-n>Column</e-n></t-><z-c v=a>both, or the square is nowhere</z-c>`,
  String.raw`<x-></x-><t-><c-e>players</c-e></t->&#8203;<t-><k-u v=e L=2></k-u></t->&#8203;<t-><e-n>Name</e-n></t-><z-c v=a>inalienable: a player keeps it all game</z-c>`,
  String.raw`<x- b=1></x-><t-><e-n>Name</e-n></t->&#8203;<t-><k-o L=1></k-o></t->&#8203;<t-><c-t i=3></c-t></t-><z-c v=a>a nomen: a textual that names</z-c>`,
  String.raw`<x-></x->`,
  String.raw`<x-></x-><t-></t-><z-c> accidentals: what a thing could be, or could have, and still be itself</z-c>`,
  String.raw`<x-></x-><t-><c-e>pieces</c-e></t->&#8203;<t-><k-u v=a L=1></k-u></t->&#8203;<t-><l-p>threatened</l-p></t-><z-c v=a>a threatened piece is still a piece, and still playable</z-c>`,
  String.raw`<x-></x-><t-><c-e>pieces</c-e></t->&#8203;<t-><k-u v=a L=2></k-u></t->&#8203;<t-><e-n>Marking</e-n></t-><z-c v=a>alienable: a marking can be painted over</z-c>`,
  String.raw`<x-></x-><t-><c-e>squares</c-e></t->&#8203;<t-><k-u v=a L=1></k-u></t->&#8203;<t-><l-p>free</l-p></t-><z-c v=a>free now, taken the next turn</z-c>`,
  String.raw`<x-></x-><t-><c-e>players</c-e></t->&#8203;<t-><k-u v=a L=2></k-u></t->&#8203;<t-><l-p>free actions</l-p></t-><z-c v=a>alienable: won on one turn, spent on another</z-c>`,
  String.raw`<x-></x-><t-><c-e>players</c-e></t->&#8203;<t-><k-u v=a L=3></k-u></t->&#8203;<t-><l-p>pass</l-p></t-><z-c v=a>a player who passes is still in the game</z-c>`,
  String.raw`<x-></x->`,
  String.raw`<x-></x-><t-></t-><z-c> the arrow hands the quiddities of a concept down to the nested lines</z-c>`,
  String.raw`<x-></x-><t-><c-e>kings</c-e></t->&#8203;<t-><k-ka L=1></k-ka></t->&#8203;<t-><c-e>pieces</c-e><p-1></p-1></t-><z-c v=a>kings are playable and have a square, as every piece</z-c>`,
  String.raw`<x- b=1></x-><t-><c-e>kings</c-e></t->&#8203;<t-><k-u v=e L=1></k-u></t->&#8203;<t-><l-p>protected</l-p></t-><z-c v=a>an essential of their own</z-c>`,
  String.raw`<x- b=1></x-><t-><c-e>kings</c-e></t->&#8203;<t-><k-u v=a L=1></k-u></t->&#8203;<t-><l-p>in check</l-p></t-><z-c v=a>an accidental of their own</z-c>`,
  String.raw`<x- b=1></x-><t-><c-e>kings</c-e></t->&#8203;<t-><k-u v=a L=2></k-u></t->&#8203;<t-><e-n>Castling</e-n></t-><z-c v=a>alienable: once used, it is gone</z-c>`,
  String.raw`<x-></x->`,
  String.raw`<x-></x-><t-></t-><z-c> to be, to have: a quiddity sought for a purpose</z-c>`,
  String.raw`<x-></x-><t-><c-e>pawns</c-e></t->&#8203;<t-><k-ka L=1></k-ka></t->&#8203;<t-><l-p>on the board</l-p></t->&#8203;<t-><k-q L=1></k-q></t->&#8203;<t-><l-p>playable</l-p></t-><z-c v=a>what serves a purpose first, the purpose last</z-c>`,
  String.raw`<x-></x-><t-><c-e>players</c-e></t->&#8203;<t-><k-ka L=1></k-ka></t->&#8203;<t-><l-p>on turn</l-p></t->&#8203;<t-><k-q L=3></k-q></t->&#8203;<t-><l-p>free actions</l-p></t->`,
  String.raw`<x-></x->`,
  String.raw`<x-></x-><t-></t-><z-c> local quiddities hold only inside the block they are written in</z-c>`,
  String.raw`<x- b=1></x-><t-><p-e L=1></p-e></t->&#8203;<t-><c-e>turns</c-e></t->&#8203;<t-><k-u v=e L=1></k-u></t->&#8203;<t-><l-p>short</l-p></t-><z-c v=a>in this block only</z-c>`,
  String.raw`<x- b=1></x-><t-><p-e L=1></p-e></t->&#8203;<t-><e-n>Timer</e-n></t->&#8203;<t-><p- _==></p-></t->&#8203;<t-><l-9>30</l-9><u->s</u-></t-><z-c v=a>thirty seconds a turn, here and nowhere else</z-c>`,
];
