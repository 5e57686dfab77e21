// The four chapters whose text is fixed: stored exactly as written, including
// the markup the HTML parser has to repair (unclosed groups, stray or run-on
// closing tags) and the entities written as entity text.

/** Chapter 1, a few simple stuff. Line 6 holds a real tab before the blank `w-`. */
export const Chapter1Lines: readonly string[] = [
  String.raw`<x-></x-><t-><k-m _=. p=1></k-m><e-n m=c>k</e-n></t->&#8203;<t-><k-o L=1></k-o></t->&#8203;<t-><l-9 v=8▐>234</l-9></t-></t->`,
  String.raw`<x-></x-><t-><e-n>a</e-n></t->&#8203;<t-><k-o _=cpy></k-o></t->&#8203;<t-><e-n>b</e-n><t->`,
  String.raw`<x-></x->&nbsp;`,
  String.raw`<x-></x-><t-><e-n>Cities</e-n><k-m _=x></k-m><k-m _=A></k-m></t->&#8203;<t-><k-o L=2></k-o></t-><t- v=A><k-t _=t></k-t><l-t>Paris</l-t><s-></s-><l-t><k-t _=t></k-t>Milan</l-t><s-></s-><l-t><k-t _=t></k-t>Kyoto</l-t></t>`,
  String.raw`<x-></x-><e-n>x</e-n><e-n p=1>y</e-n>`,
  String.raw`<x-></x->xArea<k-o _=≝></k-o> radius * π` +
    '\t' +
    String.raw`<w- ></w-> 234<k-o _=+>+</k-o>456`,
];

/** Chapter 3, extensionals and predicatives: a concept with a group of colour predicates. */
export const Chapter3Lines: readonly string[] = [
  String.raw`<x-></x-><t-><e-n>System</e-n</t->`,
  String.raw`<x-></x-><t-><k-g L=3></k-g></t->&#8203;<t-><c-e>colors</c-e></t->&#8203;<t-><k-g L=1></k-g></t-><t- v=e><l-p a=Q>red</l-p><s-></s-><l-p v=16>blue</l-p><s-></s-><l-p>purple</l-p></t-><x-kg _=W></x-kg>`,
  String.raw`<x-></x-><t-><k-ka L=1></k-ka></t->&#8203;<t-><c-e>colors</c-e></t->&#8203;<t-><k-g L=1></k-g></t-><t- v=e><l-p a=Q>red</l-p><s-></s-><l-p v=16>blue</l-p><s-></s-><l-p>purple</l-p></t-><x-kg _=W></x-kg>`,
];

/** Chapter 42, monypes: acids and bases with their attributes. */
export const Chapter42Lines: readonly string[] = [
  String.raw`<x-></x-><t->`,
  String.raw`<x-></x-><t-><c-m d=C #=1>acid</c-m></t->&#8203;<t-><e-n v=i>TestAcid</e-n></t->&#8203;<t-><g-b></g-b></t->&#8203;<t-><l-m d=C #=1></l-m></t->`,
  String.raw`<x-></x-><t-><t-><e-n v=i>TestAcid</e-n><g-s _=s></g-s><e-n>Volume</e-n></t->&#8203;<t-><p- _==></p-></t->&#8203;<t-><l->140</l-><u->ml</u-></t->`,
  String.raw`<x-></x-><t-><t-><e-n v=i>TestAcid</e-n><g-s _=s></g-s><e-n>Concentration</e-n></t->&#8203;<t-><p- _==></p-></t->&#8203;<t-><l->80</l-><u->%</u-></t->`,
  String.raw`<x-></x-><t-><c-m d=C #=2>acid</c-m></t->&#8203;<t-><e-n>TestBase</e-n></t->&#8203;<t-><g-b></g-b></t->&#8203;<t-><l-m d=C #=2></l-m></t->`,
];

/** Chapter 44, mathematics, shown at start. Line 8 ends in a blank. */
export const Chapter44Lines: readonly string[] = [
  String.raw`<x-></x-><t-><e-n>MyArray</e-n><k-t _=A></k-t></t->&#8203;<t-><k-o _=∀ p=e></k-o><k-i v=es></k-i></t->&#8203;<t-><k-o L=1></k-o></t->&#8203;<t-><k-t _=t></k-t><l-t>uv</l-t></t->`,
  String.raw`<x-></x-><t-></t-><z-c> mixing experimental piggybanked MathML encoding did not allow embedding quor semantics... checking word classes for those examples reveals it</z-c>`,
  String.raw`<x-></x->&nbsp;<m-f>some</m-f> <i>ita</i> <m-i></m-i>`,
  String.raw`<x-></x-><t- d=M><t-><e-n d=M>x</e-n><o- v=e>2</o-></t->&#8203;<t->//</t->&#8203;<t-><e-n d=M>a</e-n><o- v=e>2</o-></t-></t->&#8203;<t-><o- _=+></o-></t->&#8203;<t- d=M><t-><e-n d=M>y</e-n><o- v=e>2</o-></t->&#8203;<t->//</t->&#8203;<t-><e-n d=M>b</e-n><o- v=e>2</o-></t-></t->&#8203;<t-><j- _== d=M></j-></t->&#8203;<t-><l->1</l-></t-><z-c v=a>for this circle relation, both quor and MathML encoding arew given below</z-c>`,
  String.raw`<x-></x-><t-></t-><z-c> reverting to ab ovo quor encoding</z-c>`,
  String.raw`<x-></x-><t-><e-n>a = 0</e-n></t->`,
  String.raw`<x-></x-><t-><e-n d=M>y</e-n></t->&#8203;<t-><j- _== d=M></j-></t->&#8203;<t-><l-s>a</l-s><o- v=.></o-><e-n d=M>x</e-n><o- v=e>2</o-></t->&#8203;<t-><o- _=+></o-></t->&#8203;<t-><l-s>b</l-s><o- v=.></o-><e-n d=M>x</e-n></t->&#8203;<t-><o- _=+></o-></t->&#8203;<e-n>c</e-n></t-><z-c v=a>please examine the quorette encoding below; it's not a mere presentation...</z-c>`,
  String.raw`<x- d=M></x-><t-><e-n>t</e-n></t->&#8203;<t- o=∫><o- v=∫></o-><e-n r=Lp>u</e-n><l- r=Up>-1</l-><e-n>y</e-n><o- ==d r=d></o-><e-n r=v>x</e-n></t-><z-c v=a>ab ovo quor native mathematical symbol editing</z-c> `,
  String.raw`<x-></x-><t-><e-n>a = 0</e-n></t->`,
  String.raw`<x-></x->`,
  String.raw`<x-></x->`,
  String.raw`<x-></x->`,
  String.raw`<x-></x-><t-><t id="root"></t>`,
];
