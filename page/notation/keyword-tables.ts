// The keyword tables: one row per word, one cell per language in the order
// English, Spanish, French, German, Italian, Czech. Row 0 is empty and never
// drawn. Cells are drawn exactly as stored (parsed as HTML): empty strings,
// trailing blanks, repeated words and placeholders are content. A row shorter
// than six cells has no word for the missing languages, so the element keeps
// its own content there.

/** One row: up to six cells, in language order. */
export type KeywordRow = readonly string[];

/** A table: row 0 is the empty row, words start at row 1. */
export type KeywordTable = readonly KeywordRow[];

/** k-o with L */
export const OperatorWords: KeywordTable = [
  [],
  ["is", "es", "est", "ist", "è", "je"],
  ["has", "tiene", "a", "hat", "ha", "má"],
  ["does", "sí", "", "", "", ""],
  ["are", "son", "sont", "sind", "sono", "jsoud"],
  ["have", "tienen", "ont", "haben", "hanno", "mají"],
  ["do", "sí", "?do", "haben doch", "?do", "?do"],
];

/** k-f with v "1" */
export const AuxiliaryWords: KeywordTable = [
  [],
  ["are", "son", "sont", "sind", "sono", "jsoud"],
  ["have", "tienen", "ont", "haben", "hanno", "mají"],
  ["can", "pued", "peuv", "können", "potr", "mohou"],
  ["are", "son", "sont", "sind", "sono", "jsoud"],
];

/** k-f with v "2" */
export const ConjunctionWords: KeywordTable = [
  [],
  ["as", "", "", "", "", ""],
  ["as", "", "", "", "", ""],
  ["when", "", "", "", "", ""],
  ["when having", "", "", "", "", ""],
  ["MIwhen/...ing", "", "", "", "", ""],
  ["with", "con", "avec", "mit", "con", "s"],
  ["w/o", "sin", "sans", "ohne", "senza", "bez"],
];

/** k-f with v "3" */
export const AssertionWords: KeywordTable = [
  [],
  ["is", "es", "est", "ist", "è", "je"],
  ["has", "tiene", "a", "hat", "ha", "má"],
  ["does", "sí", "", "", "", ""],
  ["are", "son", "sont", "sind", "sono", "jsoud"],
  ["have", "tienen", "ont", "haben", "hanno", "mají"],
  ["do", "sí", "?do", "haben doch", "?do", "?do"],
];

/** k-a with a "b" */
export const BeFormWords: KeywordTable = [
  [],
  ["is", "es", "est", "ist", "è", "je"],
  ["are", "son", "sont", "sind", "sono", "jsoud"],
  ["to be", "ser", "être", "sein", "essere", "byl"],
  ["being", "ellas son", "ils sont", "sie/sind", "se sono", "jsou"],
  ["to be", "para ser", "pour être", "um/zu sein", "per essere", "aby byl"],
];

/** k-a with a "h" */
export const HaveFormWords: KeywordTable = [
  [],
  ["has", "tiene", "a de", "hat", "ha", "má"],
  ["have", "tienen", "ont", "haben", "hanno", "mají"],
  ["having", "tienen", "ils ont", "sie/haben", "hanno", "mají"],
  ["to have", "para tener", "pour avoir", "um/zu haben", "per avere", "aby měl"],
];

/** k-a with a "m" */
export const ModalFormWords: KeywordTable = [
  [],
  ["must", "debe", "doit", "muss", "deve", "musí"],
  ["must", "deben", "doivent", "müssen/sein", "devono", "musí"],
  ["could", "podría", "pourrai", "könnte/sein", "potrebbe", "mohlo"],
  ["could", "podrían", "purraient", "könnten/sein", "potrebbero", "mohli"],
];

/** k-ka */
export const PluralCopulaWords: KeywordTable = [
  [],
  ["are", "son", "sont", "sind", "sono", "jsoud"],
];

/** k-q (German cells split at the slash) */
export const InfinitiveWords: KeywordTable = [
  [],
  ["to be", "para ser", "pour être", "um/zu sein", "per essere", "aby byl"],
  ["to be", "para ser", "pour être", "um/zu sein", "per essere", "aby byl"],
  ["to have", "para tener", "pour avoir", "um/zu haben", "per avere", "aby měl"],
  ["to", "para", "pour", "um zu", "per", "aby"],
];

/** k-u with v "e" (German cells split at the slash) */
export const MustPhraseWords: KeywordTable = [
  [],
  ["must be", "deben ser", "doivent être", "müssen/sein", "devono essere", "musí být"],
  ["must have", "deben tener", "doivent avoir", "müssen/haben", "devono avere", "musí mít"],
  ["must", "deben", "doivent", "müssen", "devono", "musí"],
];

/** k-u with v "a" (German cells split at the slash) */
export const CouldPhraseWords: KeywordTable = [
  [],
  ["could be", "podrían ser", "purraient être", "könnten/sein", "potrebbero essere", "mohou být"],
  ["could have", "podrían tener", "pourraient avoir", "könnten/haben", "potrebbero avere", "mohli mít"],
  ["could ", "podrían", "pourraient", "könnten", "potrebbero", "mohli"],
];

/** k-g */
export const GenericVerbWords: KeywordTable = [
  [],
  ["are", "son", "sont", "sind", "sono", "jsou"],
  ["may be", "pued ser", "peuv être", "können/sein", "potr essere", "mohou být"],
  ["refs to", "ref a", "réf à", "ref auf", "rif allo", "odk na "],
  ["must", "spanish", "doit", "musste/sein", "italian", "czech"],
];

/** k-r */
export const ReferenceWords: KeywordTable = [
  [],
  ["refs to", "ref a", "réf à", "ref auf", "rif allo", "odk na"],
];

/** k-c */
export const CollectionKindWords: KeywordTable = [
  [],
  ["array", "n/y", "n/y", "n/y", "n/y", "n/y"],
  ["tuple", "n/y", "n/y", "n/y", "n/y", "n/y"],
];

/** k-n, row L + 3 */
export const NumberWords: KeywordTable = [
  [],
  ["one", "uno", "un", "ein", "uno", "jedna"],
  ["more", "más", "de plus de", "mehr", "di più", "více"],
  ["many", "muchass", "de plusiers", "viele", "di molti", "mnoho"],
  ["one", "uno", "un", "ein", "uno", "jedna"],
  ["two", "dos", "deux", "zwei", "due", "dva"],
  ["three", "tres", "trois", "drei", "tre", "tři"],
  ["four", "cuatro", "quatre", "vier", "quattro", "čtyři"],
  ["five", "cinco", "cinque", "fünf", "cinque", "pĕt"],
  ["six", "seis", "six", "sechs", "sei", "šest"],
  ["seven", "siete", "sept", "sieben", "sette", "sedm"],
  ["eight", "ocho", "huit", "acht", "otto", "osm"],
  ["nine", "nueve", "neuf", "neun", "nove", "devĕt"],
  ["ten", "diez", "dix", "zehn", "dieci", "deset"],
  ["eleven", "once", "onze", "elf", "undici", "jedenáct"],
  ["twelve", "doce", "douze", "zwölf", "dodici", "dvanáct"],
  ["hundred", "ciento", "cent", "hundert", "cento", "sto"],
];

/** k-m with L */
export const ModifierWords: KeywordTable = [
  [],
  ["named", "nombrado", "nommé", "benannte", "nominato", "pojmenované"],
  ["ordered", "ordenado", "ordonné", "geordnete", "ordinato", "objednané"],
];

/** c-t, row from i or v */
export const ConceptKindWords: KeywordTable = [
  [],
  ["textual", "textual", "textuel", "textuel", "testuale", "textový"],
  ["textuals", "textuales", "textuelles", "textuelle", "testuali", "textů"],
  ["nomen", "nomen", "nomen", "nomen", "nomen", "nomen"],
  ["nomina", "nomina", "nomina", "nomina", "nomina", "nomina"],
  ["lexical", "léxica", "lexicale", "lexical", "lessicale", "lexikální"],
  ["lexical", "léxica", "lexicale", "lexical", "lessical1", "lexikální"],
  ["recital", "recital", "récital", "rezital", "recitale", "recitál"],
  ["recitals", "recitales", "récitals", "rezitale", "recitali", "recitál"],
];

/** c-m with d "C", row # */
export const ChemicalClassWords: KeywordTable = [
  [],
  ["acid", "ref a", "réf à", "saure", "rif allo", "odk na "],
  ["base", "ref a", "réf à", "saure", "rif allo", "odk na "],
];

/** a-r */
export const CommandWords: KeywordTable = [
  [],
  ["?", "?", "?", "?", "?", "?"],
  ["txt", "txt", "txt", "txt", "txt", "txt"],
  ["put", "put", "put", "put", "put", "put"],
];

/** g- (row i), g-b (row 9), g-s (row 3) */
export const ParticleWords: KeywordTable = [
  [],
  ["they", "", "", "", "", ""],
  ["their", "", "", "", "", ""],
  ["s", "", "", "s", "", ""],
  ["may be", "pued ser", "peuv être", "können/sein", "potr essere", "mohou být"],
  ["refs to", "ref a", "réf à", "ref auf", "rif allo", "odk na "],
  ["meta", "", "", "", "", ""],
  ["qua", "", "", "", "", ""],
  ["herein", "", "", "", "", ""],
  ["being", "ref a", "réf à", "sei", "rif allo", "odk na"],
];

/** p- without _, row v */
export const CopulaWords: KeywordTable = [
  [],
  ["is", "es", "est", "ist", "è", "je"],
  ["are", "son", "sont", "sind", "sono", "jsoud"],
  ["copies", "son", "sont", "sind", "sono", "jsoud"],
];

/** p-r */
export const ReturnWords: KeywordTable = [
  [],
  ["return", "devuelve", "retourne", "liefert", "ritórna", "vrátit"],
  ["rets", "dev", "ret", "liefert", "rit", "vrát"],
];

/** p-e */
export const ScopeWords: KeywordTable = [
  [],
  ["local", "local", "lokal", "locale", "local", "local"],
  ["then keep"],
  ["once ad lib"],
];

/** l-m with d "C": chemical formulas by #, the same in every language. */
export const ChemicalFormulas: readonly string[] = ['', 'H<sub>2</sub>SO<sub>4</sub>', 'OH<sup>-</sup>'];
