// Chapter 11, styling of textual data and txting arguments: formatted (f')
// and raw (r', ra') textuals, whose marker sets the segment after it in the
// fixed font when raw; styled parts of textuals; and the txt command with its
// arguments. Backslashes in the raw textuals are part of the text.

export const Chapter11Lines: readonly string[] = [
  String.raw`<x-></x-><t-></t-><z-c> formatted textuals (f') fill in the names they hold each time they are used</z-c>`,
  String.raw`<x-></x-><t-><e-n>Greeting</e-n></t->&#8203;<t-><p- _==></p-></t->&#8203;<t-><l-t><k-m v=f>f'</k-m><s->Bonjour </s-><e-n>Prénom</e-n><s->, ça va ?</s-></l-t></t-><z-c v=a>Prénom is filled in when Greeting is used</z-c>`,
  String.raw`<x-></x-><t-><e-n>Bill</e-n></t->&#8203;<t-><p- _==></p-></t->&#8203;<t-><l-t><k-m v=f>f1'</k-m><s->Total : </s-><e-n>Montant</e-n><s-> €</s-></l-t></t-><z-c v=a>f1': numerals filled in with one decimal</z-c>`,
  String.raw`<x-></x-><t-><e-n>Prénom</e-n></t->&#8203;<t-><p- _==></p-></t->&#8203;<t-><k-t _=t></k-t><l-t>Amélie</l-t></t-><z-c v=a>the name that Greeting fills in</z-c>`,
  String.raw`<x-></x-><t-><a-r L=2></a-r></t->&#8203;<t-><e-n>Greeting</e-n></t-><z-c v=a>writes: Bonjour Amélie, ça va ?</z-c>`,
  String.raw`<x-></x->`,
  String.raw`<x-></x-><t-></t-><z-c> raw textuals (r') keep every character as written, backslashes included, in a fixed font</z-c>`,
  String.raw`<x-></x-><t-><e-n>Folder</e-n></t->&#8203;<t-><p- _==></p-></t->&#8203;<t-><l-t><k-m v=r>r'</k-m><s->C:\Données\Été\photos</s-></l-t></t-><z-c v=a>no backslash is read as an escape</z-c>`,
  String.raw`<x-></x-><t-><e-n>DatePattern</e-n></t->&#8203;<t-><p- _==></p-></t->&#8203;<t-><l-t><k-m v=r>r'</k-m><s->\d{2}/\d{2}/\d{4}</s-></l-t></t-><z-c v=a>a pattern kept raw, as 'RP: wants it</z-c>`,
  String.raw`<x-></x-><t-><e-n>Template</e-n></t->&#8203;<t-><p- _==></p-></t->&#8203;<t-><l-t><k-m v=ra>ra'</k-m><s->{Name} &lt;{Mail}&gt;</s-></l-t></t-><z-c v=a>ra': raw and ASCII only; the braces are not filled in</z-c>`,
  String.raw`<x-></x-><t-><a-r L=2></a-r></t->&#8203;<t-><e-n>Folder</e-n></t-><z-c v=a>writes the path exactly as stored</z-c>`,
  String.raw`<x-></x->`,
  String.raw`<x-></x-><t-></t-><z-c> styling: parts of a textual can carry their own colour, size and weight</z-c>`,
  String.raw`<x-></x-><t-><e-n>Title</e-n></t->&#8203;<t-><p- _==></p-></t->&#8203;<t-><k-t _=t></k-t><l-t><s->Les </s-><f- c=#c33 _=1.2>Misérables</f-></l-t></t-><z-c v=a>a formatted part with its own colour and size</z-c>`,
  String.raw`<x-></x-><t-><e-n f=d><f- c=#f0f>Celestial</f-></e-n></t->&#8203;<t-><k-o L=1></k-o></t->&#8203;<t-><k-t _=t></k-t><l-t>étoile</l-t></t-><z-c v=a>a name written in formatted text, dotted underneath</z-c>`,
  String.raw`<x-></x-><t-><e-n>Slogan</e-n></t->&#8203;<t-><p- _==></p-></t->&#8203;<t-><k-t _=t></k-t><l-t><s->Joie de </s-><s-><ss- style="font-weight:700">vivre</ss-></s-></l-t></t-><z-c v=a>styled from the text palette: bold</z-c>`,
  String.raw`<x-></x-><t-><e-n>Warning</e-n></t->&#8203;<t-><p- _==></p-></t->&#8203;<t-><k-t _=t></k-t><l-t><s-><ss- style="color:#d33">Attention</ss-></s-><s-> : sol glissant</s-></l-t></t-><z-c v=a>styled from the text palette: red</z-c>`,
  String.raw`<x-></x->`,
  String.raw`<x-></x-><t-></t-><z-c> txting arguments: txt takes names, textuals and numerals, one after the other</z-c>`,
  String.raw`<x-></x-><t-><a-r L=2></a-r></t->&#8203;<t- c=G><k-t _=t></k-t><l-t>Bonjour,</l-t><e-n>Prénom</e-n></t-><z-c v=a>writes: Bonjour, Amélie</z-c>`,
  String.raw`<x-></x-><t-><a-r L=2></a-r></t->&#8203;<t-><e-n>Bill</e-n></t->&#8203;<t-><k-f v=2 L=6></k-f></t->&#8203;<t-><e-n>Montant</e-n><p- _==></p-><l-9>42.5</l-9></t-><z-c v=a>writes: Total : 42.5 €</z-c>`,
  String.raw`<x-></x-><t-><a-r L=2></a-r></t->&#8203;<t-><l-t><k-m v=r>r'</k-m><s->\\serveur\partage</s-></l-t></t-><z-c v=a>a raw argument: both leading backslashes are written</z-c>`,
  String.raw`<x-></x-><t-><a-r L=2></a-r></t->&#8203;<t-><e-n>Title</e-n></t->&#8203;<t-><k-f v=2 L=7></k-f></t->&#8203;<t-><e-n>Style</e-n></t-><z-c v=a>writes the title plain, without its colour and size</z-c>`,
];
