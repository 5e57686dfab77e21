// The panels' label tables: one row per label, one column per language in the
// order English, Spanish, French, German, Italian, Czech. The strings are the
// labels exactly as shown, accents, case and blanks included.

/** One label in the six languages, by language index. */
export type LabelRow = readonly [en: string, es: string, fr: string, de: string, it: string, cz: string];

/** The language menu's symbols, by language index; Czech shows as "ČE". */
export const LanguageSymbols: readonly string[] = ['EN', 'ES', 'FR', 'DE', 'IT', 'ČE'];

/** The control-bar items, by item index. */
export const ControlBarLabels: readonly LabelRow[] = [
  ['settings', 'configuración', 'configuration', 'konfiguration', 'configurazione', 'konfigurace'],
  ['MI', 'IM', 'IM', 'MI', 'IM', 'MI'],
  ['UV/AST', 'UV/AST', 'UV/AST', 'UV/AST', 'UV/AST', 'UV/AST'],
  ['I/O', 'E/S', 'E/S', 'E/A', 'I/O', 'V/V'],
  ['find', 'buscar', 'rechercher', 'suchen', 'cercare', 'vyhledávání'],
  ['sticker', 'etiqueta', 'autocollant', 'aufkleber', 'adesivo', 'nálepka'],
  ['ramex', 'ramex', 'ramex', 'ramex', 'ramex', 'ramex'],
  ['word classes', 'clase de palabra', 'nature des mots', 'wortarte', 'parti del discorso', 'slovních druhů'],
  ['run', 'ejecutar', 'exécuter', 'ausführen', 'esegui', 'spustit'],
  ['EN', 'ES', 'FR', 'DE', 'IT', 'ČE'],
];

/** The months, January first. No panel shows them. */
export const MonthLabels: readonly LabelRow[] = [
  ['january', 'nero', 'janvier', 'januar', 'gennaio', 'leden'],
  ['february', 'febrero', 'février', 'februar', 'febbraio', 'únor'],
  ['march', 'marzo', 'mars', 'marz', 'marzo', 'březen'],
  ['april', 'abril', 'avril', 'aprile', 'april', 'duben'],
  ['may', 'mayo', 'mai', 'mai', 'maggio', 'květen'],
  ['june', 'junio', 'juin', 'juni', 'giugno', 'červen'],
  ['july', 'julio', 'juillet', 'juli', 'luglio', 'červenec'],
  ['august', 'agosto', 'août', 'august', 'agosto', 'srpen'],
  ['september', 'septiembre', 'septembre', 'september', 'settembre', 'září'],
  ['october', 'octubre', 'octobre', 'oktober', 'ottobre', 'říjen'],
  ['november', 'noviembre', 'novembre', ' november', 'novembre', 'listopad'],
  ['december', 'diciembre', 'décembre', 'dezember', 'dicembre', 'prosinec'],
];

/** The weekdays as the local date numbers them: Sunday (0) to Saturday (6). */
export const WeekdayLabels: readonly LabelRow[] = [
  ['SUN', 'DOM', 'DIM', 'SON', 'DOM', 'NED'],
  ['MON', 'LUN', 'LUN', 'MON', 'LUN', 'PON'],
  ['TUE', 'MAR', 'MAR', 'DIE', 'MAR', 'UTE'],
  ['WED', 'MIE', 'MER', 'MIT', 'MER', 'STR'],
  ['THU', 'JUE', 'JEU', 'DON', 'GIO', 'CTV'],
  ['FRI', 'VIE', 'VEN', 'FRE', 'VEN', 'PAT'],
  ['SAT', 'SAB', 'SAM', 'SAM', 'SAB', 'SOB'],
];

/** The labels of the monitor panel's upper area. */
export const SymbolsMonitorLabels: readonly LabelRow[] = [
  ['concepts', 'conceptos', 'concepts', 'konzepte', 'concetti', 'pojmy'],
  ['predicates', 'predicados', 'prédicats', 'prädikate', 'predicati', 'predikáty'],
  ['names', 'nombres', 'nomes', 'namen', 'nomi', 'jména'],
  ['references', 'referencias', 'références', 'referenze', 'reference', 'references'],
  ['actions', 'acciónes', 'actions', 'aktionen', 'azioni', 'akce'],
];

/** The labels of the monitor panel's lower area; row 3 (the caps-lock row) has none. */
export const EventsMonitorLabels: readonly LabelRow[] = [
  ['line', 'ligne', 'línea', 'linie', 'linea', 'čára'],
  ['caret-offset', 'cursor-offset', 'curseur-offset', 'cursor-offset', 'I-beam offset', 'karet-offset'],
  ['x-offset', 'x-offset', 'x-offset', 'x-offset', 'x-offset', 'x-offset'],
  ['', '', '', '', '', ''],
  ['operand', 'operando', 'opérande', 'operand', 'operanda', 'operand'],
  ['operator', 'operadora', 'operator', 'opératrice', 'operatrice', 'operátor'],
  ['operation', 'operación', 'opération', 'operation', 'operazione', 'operace'],
];

/** The I/O menu's entries, in their order: open, save, save as, export as PDF. */
export const IOMenuLabels: readonly LabelRow[] = [
  ['open…', 'abrir…', 'ouvrir…', 'öffnen…', 'apri…', 'otevřít…'],
  ['save', 'guardar', 'enregistrer', 'speichern', 'salva', 'uložit'],
  ['save as…', 'guardar como…', 'enregistrer sous…', 'speichern unter…', 'salva con nome…', 'uložit jako…'],
  ['export PDF…', 'exportar PDF…', 'exporter en PDF…', 'als PDF exportieren…', 'esporta PDF…', 'exportovat PDF…'],
];

/** Said by an I/O entry that needs the quor program, when the page runs in a browser. */
export const IOMenuNeedsProgramLabel: LabelRow = [
  'only in the quor program',
  'solo en el programa quor',
  'seulement dans le programme quor',
  'nur im Programm quor',
  'solo nel programma quor',
  'jen v programu quor',
];
