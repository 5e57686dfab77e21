// Chapter 7, an introductory mix: values with units, a group of colours,
// berries with their attributes and attributive indices, concepts narrowed
// by a script, and an array with its dimensions. A predicate that narrows a
// concept is written as a literal with a script position (<l- p=1>), which
// draws it small and lowered.

export const Chapter7Lines: readonly string[] = [
  String.raw`<x-></x-><t-></t-><z-c> entities take values; a number may carry its unit</z-c>`,
  String.raw`<x-></x-><t-><e-n>Distance</e-n></t->&#8203;<t-><p- _==></p-></t->&#8203;<t-><l->42</l-><u->km</u-></t->`,
  String.raw`<x-></x-><t-><e-n>Duration</e-n></t->&#8203;<t-><p- _==></p-></t->&#8203;<t-><l->3.5</l-><u->h</u-></t->`,
  String.raw`<x-></x-><t-><e-n>Load</e-n></t->&#8203;<t-><p- _==></p-></t->&#8203;<t-><l->250</l-><u->g</u-></t->`,
  String.raw`<x- d=M></x-><t-><e-n>Speed</e-n></t->&#8203;<t-><j- _==></j-></t->&#8203;<t-><e-n>Distance</e-n><o- _=/></o-><e-n>Duration</e-n></t-><z-c v=a>a math line: names in the math serif; 12 km/h</z-c>`,
  String.raw`<x-></x->`,
  String.raw`<x-></x-><t-></t-><z-c> extensionals: a concept given by its members, such as a group of colours or of berries</z-c>`,
  String.raw`<x-></x-><t-><c-e>colors</c-e></t->&#8203;<t-><k-g L=1></k-g></t->&#8203;<t- v=e><l-p>red</l-p><s- v=0.3></s-><l-p>green</l-p><s- v=0.3></s-><l-p>blue</l-p><s- v=0.3></s-><l-p>black</l-p></t->`,
  String.raw`<x-></x-><t-><c-e>berries</c-e></t->&#8203;<t-><k-g L=1></k-g></t->&#8203;<t- c=G><e-n>Strawberry</e-n><e-n>Raspberry</e-n><e-n>Blueberry</e-n><e-n>Blackcurrant</e-n></t->`,
  String.raw`<x-></x-><t-><e-n>Strawberry</e-n><g-s _=s></g-s><e-n>Color</e-n></t->&#8203;<t-><p- _==></p-></t->&#8203;<t-><l-p>red</l-p></t-><z-c v=a>an attribute, and a predicate as its value</z-c>`,
  String.raw`<x-></x-><t-><e-n>Blueberry</e-n><g-s _=s></g-s><e-n>Color</e-n></t->&#8203;<t-><p- _==></p-></t->&#8203;<t-><l-p>blue</l-p></t->`,
  String.raw`<x-></x->`,
  String.raw`<x-></x-><t-></t-><z-c> attributes and attributive indices: a lowered script picks one of many</z-c>`,
  String.raw`<x-></x-><t-><e-n>Basket</e-n><g-s _=s></g-s><e-n>Berries</e-n><k-t _=A></k-t></t->&#8203;<t-><k-o L=4></k-o></t->&#8203;<t- c=G><e-n>Strawberry</e-n><e-n>Raspberry</e-n><e-n>Blueberry</e-n></t->`,
  String.raw`<x-></x-><t-><e-n>Basket</e-n><g-s _=s></g-s><e-n>Berries</e-n><l-9 p=1>2</l-9></t->&#8203;<t-><k-o L=1></k-o></t->&#8203;<t-><e-n>Raspberry</e-n></t-><z-c v=a>the second berry in the basket</z-c>`,
  String.raw`<x-></x-><t-><e-n>Basket</e-n><g-s _=s></g-s><e-n>Weight</e-n></t->&#8203;<t-><p- _==></p-></t->&#8203;<t-><l->500</l-><u->g</u-></t->`,
  String.raw`<x-></x->`,
  String.raw`<x-></x-><t-></t-><z-c> concepts with scripts: the script narrows the concept; dimensions of an array</z-c>`,
  String.raw`<x-></x-><t-><c-e>berries</c-e><l- p=1>red</l-></t->&#8203;<t-><k-g L=1></k-g></t->&#8203;<t- c=G><e-n>Strawberry</e-n><e-n>Raspberry</e-n><e-n>Redcurrant</e-n></t-><z-c v=a>the red berries only</z-c>`,
  String.raw`<x-></x-><t-><c-e>berries</c-e><l- p=1>blue</l-></t->&#8203;<t-><k-g L=1></k-g></t->&#8203;<t- c=G><e-n>Blueberry</e-n><e-n>Bilberry</e-n></t->`,
  String.raw`<x-></x-><t-><e-n>Tray</e-n><k-t _=A></k-t></t->&#8203;<t-><k-o L=2></k-o></t->&#8203;<t-><l-9>4</l-9><o- _=×></o-><l-9>6</l-9><s- v=0.3></s-><c-e>cells</c-e></t-><z-c v=a>two dimensions: 4 rows of 6 cells</z-c>`,
  String.raw`<x-></x-><t-><e-n>Tray</e-n><t- p=1><l-9 p=p>2</l-9><k-s _=. p=-></k-s><l-9 p=p>3</l-9></t-></t->&#8203;<t-><p- _==></p-></t->&#8203;<t-><e-n>Blueberry</e-n></t-><z-c v=a>row 2, cell 3</z-c>`,
];
