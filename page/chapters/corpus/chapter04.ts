// Chapter 4, texts with French expressions: textual literals, then the parts
// of a textual picked by sporadic indices, ranges, strides, prefixed scripts
// (counted from the end) and patterns. Each word of an expression is a segment
// of its own, so the text palette can style it.
//
// Words inside a script keep their own size unless told otherwise, so a script
// of one index carries its position itself (<l-9 p=1>); a range or a list of
// indices is a script group (<t- p=1>) whose numerals take the group's size
// (p "p") and whose separators a script's (p "-").

export const Chapter4Lines: readonly string[] = [
  String.raw`<x-></x-><t-></t-><z-c> textual literals open with an apostrophe; each word of an expression is a segment of its own</z-c>`,
  String.raw`<x-></x-><t-><e-n>Devise</e-n></t->&#8203;<t-><k-o L=1></k-o></t->&#8203;<t-><k-t _=t></k-t><l-t><s->Liberté,</s-><s-> égalité,</s-><s-> fraternité</s-></l-t></t->`,
  String.raw`<x-></x-><t-><e-n>Humeur</e-n></t->&#8203;<t-><k-o L=1></k-o></t->&#8203;<t-><k-t _=t></k-t><l-t><s->Comme</s-><s-> ci,</s-><s-> comme</s-><s-> ça</s-></l-t></t->`,
  String.raw`<x-></x-><t-><e-n>Adage</e-n></t->&#8203;<t-><k-o L=1></k-o></t->&#8203;<t-><k-t _=t></k-t><l-t><s->C'est</s-><s-> la</s-><s-> vie</s-></l-t></t->`,
  String.raw`<x-></x-><t-><e-n>Souhait</e-n></t->&#8203;<t-><k-o L=1></k-o></t->&#8203;<t-><k-t _=t></k-t><l-t><s->Bon</s-><s-> appétit</s-></l-t></t-><z-c v=a>accented letters are characters like any other</z-c>`,
  String.raw`<x-></x->`,
  String.raw`<x-></x-><t-></t-><z-c> sporadics: single characters picked by their index, written as a lowered script</z-c>`,
  String.raw`<x-></x-><t-><e-n>Initiale</e-n></t->&#8203;<t-><k-o L=1></k-o></t->&#8203;<t-><e-n>Humeur</e-n><l-9 p=1>1</l-9></t-><z-c v=a>the first character: 'C</z-c>`,
  String.raw`<x-></x-><t-><e-n>Lettres</e-n><k-t _=A></k-t></t->&#8203;<t-><k-o L=4></k-o></t->&#8203;<t-><e-n>Devise</e-n><t- p=1><l-9 p=p>1</l-9><k-s _=. p=-></k-s><l-9 p=p>10</l-9><k-s _=. p=-></k-s><l-9 p=p>19</l-9></t-></t-><z-c v=a>three picks: 'L, 'é and 'f</z-c>`,
  String.raw`<x-></x->`,
  String.raw`<x-></x-><t-></t-><z-c> ranges run from one index ⠤ to another; a stride ⠴ steps over characters</z-c>`,
  String.raw`<x-></x-><t-><e-n>Début</e-n></t->&#8203;<t-><k-o L=1></k-o></t->&#8203;<t-><e-n>Devise</e-n><t- p=1><l-9 p=p>1</l-9><k-s _=⠤ p=-></k-s><l-9 p=p>7</l-9></t-></t-><z-c v=a>'Liberté</z-c>`,
  String.raw`<x-></x-><t-><e-n>Fin</e-n></t->&#8203;<t-><k-o L=1></k-o></t->&#8203;<t-><e-n>Devise</e-n><t- p=1><l-9 p=p>19</l-9><k-s _=⠤ p=-></k-s><l-9 p=p>28</l-9></t-></t-><z-c v=a>'fraternité</z-c>`,
  String.raw`<x-></x-><t-><e-n>Alternées</e-n></t->&#8203;<t-><k-o L=1></k-o></t->&#8203;<t-><e-n>Adage</e-n><t- p=1><l-9 p=p>1</l-9><k-s _=⠤ p=-></k-s><l-9 p=p>12</l-9><k-s _=⠴ p=-></k-s><l-9 p=p>2</l-9></t-></t-><z-c v=a>every second character: 'Cetl i</z-c>`,
  String.raw`<x-></x-><t-><e-n>Envers</e-n></t->&#8203;<t-><k-o L=1></k-o></t->&#8203;<t-><e-n>Adage</e-n><t- p=1><l-9 p=p>12</l-9><k-s _=⠤ p=-></k-s><l-9 p=p>1</l-9><k-s _=⠴ p=-></k-s><l-9 p=p>-1</l-9></t-></t-><z-c v=a>read backwards: 'eiv al tse'C</z-c>`,
  String.raw`<x-></x->`,
  String.raw`<x-></x-><t-></t-><z-c> a prefixed script counts from the end of the textual</z-c>`,
  String.raw`<x-></x-><t-><e-n>Dernière</e-n></t->&#8203;<t-><k-o L=1></k-o></t->&#8203;<t-><l-9 p=5>1</l-9><e-n>Souhait</e-n></t-><z-c v=a>the last character: 't</z-c>`,
  String.raw`<x-></x-><t-><e-n>Queue</e-n></t->&#8203;<t-><k-o L=1></k-o></t->&#8203;<t-><t- p=5><l-9 p=p>3</l-9><k-s _=⠤ p=-></k-s><l-9 p=p>1</l-9></t-><e-n>Adage</e-n></t-><z-c v=a>the last three: 'vie</z-c>`,
  String.raw`<x-></x->`,
  String.raw`<x-></x-><t-></t-><z-c> patterns (RP:regex) keep the parts of a textual that match</z-c>`,
  String.raw`<x-></x-><t-><e-n>Mots</e-n><k-t _=A></k-t></t->&#8203;<t-><k-o L=4></k-o></t->&#8203;<t-><e-n>Devise</e-n><t- p=1><k-t _=t></k-t><l-t v=p>RP:[^, ]+</l-t></t-></t-><z-c v=a>'Liberté, 'égalité and 'fraternité</z-c>`,
  String.raw`<x-></x-><t-><e-n>Majuscules</e-n><k-t _=A></k-t></t->&#8203;<t-><k-o L=4></k-o></t->&#8203;<t-><e-n>Humeur</e-n><t- p=1><k-t _=t></k-t><l-t v=p>RP:[A-Z]</l-t></t-></t-><z-c v=a>one capital: 'C</z-c>`,
  String.raw`<x-></x-><t-><e-n>Accents</e-n><k-t _=A></k-t></t->&#8203;<t-><k-o L=4></k-o></t->&#8203;<t-><e-n>Devise</e-n><t- p=1><k-t _=t></k-t><l-t v=p>RP:[àâçéèêëîïôûù]</l-t></t-></t-><z-c v=a>'é four times</z-c>`,
];
