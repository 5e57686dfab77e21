// Chapter 5, arrays with French expressions: the picks of chapter 4 again,
// now over the items of an array instead of the characters of a textual.

export const Chapter5Lines: readonly string[] = [
  String.raw`<x-></x-><t-></t-><z-c> an array of textuals: its name carries the suffix A, and the group spaces its items</z-c>`,
  String.raw`<x-></x-><t-><e-n>Expressions</e-n><k-t _=A></k-t></t->&#8203;<t-><k-o L=4></k-o></t->&#8203;<t- c=G><k-t _=t></k-t><l-t>déjà vu</l-t><k-t _=t></k-t><l-t>savoir-faire</l-t><k-t _=t></k-t><l-t>coup de foudre</l-t><k-t _=t></k-t><l-t>raison d'être</l-t><k-t _=t></k-t><l-t>joie de vivre</l-t></t->`,
  String.raw`<x-></x-><t-><e-n>Salutations</e-n><k-t _=A></k-t></t->&#8203;<t-><k-o L=4></k-o></t->&#8203;<t-><k-t _=t></k-t><l-t>bonjour</l-t><s- v=0.4></s-><k-t _=t></k-t><l-t>bonsoir</l-t><s- v=0.4></s-><k-t _=t></k-t><l-t>salut</l-t><s- v=0.4></s-><k-t _=t></k-t><l-t>à bientôt</l-t></t-><z-c v=a>spaced by hand: an s- with v 0.4 between the items</z-c>`,
  String.raw`<x-></x-><t-><e-n>Longueurs</e-n><k-t _=A></k-t></t->&#8203;<t-><k-o L=4></k-o></t->&#8203;<t-><l-9>7</l-9><s- v=0.4></s-><l-9>12</l-9><s- v=0.4></s-><l-9>14</l-9><s- v=0.4></s-><l-9>13</l-9><s- v=0.4></s-><l-9>13</l-9></t-><z-c v=a>a numeral array: the lengths of the five expressions</z-c>`,
  String.raw`<x-></x->`,
  String.raw`<x-></x-><t-></t-><z-c> sporadics pick items by their index; a picked item can be replaced</z-c>`,
  String.raw`<x-></x-><t-><e-n>Préférées</e-n><k-t _=A></k-t></t->&#8203;<t-><k-o L=4></k-o></t->&#8203;<t-><e-n>Expressions</e-n><t- p=1><l-9 p=p>1</l-9><k-s _=. p=-></k-s><l-9 p=p>4</l-9></t-></t-><z-c v=a>'déjà vu and 'raison d'être</z-c>`,
  String.raw`<x-></x-><t-><e-n>Expressions</e-n><l-9 p=1>5</l-9></t->&#8203;<t-><p- _==></p-></t->&#8203;<t-><k-t _=t></k-t><l-t>bon vivant</l-t></t-><z-c v=a>'joie de vivre gives way to 'bon vivant</z-c>`,
  String.raw`<x-></x->`,
  String.raw`<x-></x-><t-></t-><z-c> ranges ⠤ and strides ⠴ over the items</z-c>`,
  String.raw`<x-></x-><t-><e-n>Début</e-n><k-t _=A></k-t></t->&#8203;<t-><k-o L=4></k-o></t->&#8203;<t-><e-n>Expressions</e-n><t- p=1><l-9 p=p>1</l-9><k-s _=⠤ p=-></k-s><l-9 p=p>3</l-9></t-></t-><z-c v=a>the first three items</z-c>`,
  String.raw`<x-></x-><t-><e-n>Paires</e-n><k-t _=A></k-t></t->&#8203;<t-><k-o L=4></k-o></t->&#8203;<t-><e-n>Expressions</e-n><t- p=1><l-9 p=p>2</l-9><k-s _=⠤ p=-></k-s><l-9 p=p>5</l-9><k-s _=⠴ p=-></k-s><l-9 p=p>2</l-9></t-></t-><z-c v=a>items 2 and 4: 'savoir-faire and 'raison d'être</z-c>`,
  String.raw`<x-></x-><t-><e-n>Rebours</e-n><k-t _=A></k-t></t->&#8203;<t-><k-o L=4></k-o></t->&#8203;<t-><e-n>Expressions</e-n><t- p=1><l-9 p=p>5</l-9><k-s _=⠤ p=-></k-s><l-9 p=p>1</l-9><k-s _=⠴ p=-></k-s><l-9 p=p>-1</l-9></t-></t-><z-c v=a>all five, last first</z-c>`,
  String.raw`<x-></x->`,
  String.raw`<x-></x-><t-></t-><z-c> a prefixed script counts from the last item; a pattern keeps the items that match</z-c>`,
  String.raw`<x-></x-><t-><e-n>Dernières</e-n><k-t _=A></k-t></t->&#8203;<t-><k-o L=4></k-o></t->&#8203;<t-><t- p=5><l-9 p=p>2</l-9><k-s _=⠤ p=-></k-s><l-9 p=p>1</l-9></t-><e-n>Expressions</e-n></t-><z-c v=a>'raison d'être and 'bon vivant</z-c>`,
  String.raw`<x-></x-><t-><e-n>Locutions</e-n><k-t _=A></k-t></t->&#8203;<t-><k-o L=4></k-o></t->&#8203;<t-><e-n>Expressions</e-n><t- p=1><k-t _=t></k-t><l-t v=p>RP: de </l-t></t-></t-><z-c v=a>only 'coup de foudre holds ' de ' now</z-c>`,
  String.raw`<x-></x-><t-><e-n>Composées</e-n><k-t _=A></k-t></t->&#8203;<t-><k-o L=4></k-o></t->&#8203;<t-><e-n>Expressions</e-n><t- p=1><k-t _=t></k-t><l-t v=p>RP:^[a-z]+-[a-z]+$</l-t></t-></t-><z-c v=a>the hyphenated one: 'savoir-faire</z-c>`,
];
