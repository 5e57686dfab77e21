// Chapter 8, new: three short lines.

export const Chapter8Lines: readonly string[] = [
  String.raw`<x-></x-><t-><e-n>Draft</e-n></t->&#8203;<t-><k-o L=1></k-o></t->&#8203;<t-><l-p>new</l-p></t->`,
  String.raw`<x-></x-><t-><e-n>Draft</e-n></t->&#8203;<t-><k-o L=2></k-o></t->&#8203;<t-><k-n L=3></k-n><s- v=0.3></s-><c-e>pages</c-e></t->`,
  String.raw`<x-></x-><t-><e-n>Cover</e-n></t->&#8203;<t-><k-r L=1></k-r></t->&#8203;<t-><e-n>Draft</e-n></t->`,
];
