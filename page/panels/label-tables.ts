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

/** The find box: its heading, its messages and the word before a result's line number. */
export const FindLabels: readonly LabelRow[] = [
  [
    'find in every chapter, in any language',
    'buscar en todos los capítulos, en cualquier idioma',
    'rechercher dans tous les chapitres, dans toute langue',
    'in allen kapiteln suchen, in jeder sprache',
    'cercare in tutti i capitoli, in qualsiasi lingua',
    'hledat ve všech kapitolách, v libovolném jazyce',
  ],
  [
    'type a word in any of the six languages',
    'escriba una palabra en cualquiera de los seis idiomas',
    "tapez un mot dans l'une des six langues",
    'ein wort in einer der sechs sprachen eingeben',
    'digitare una parola in una delle sei lingue',
    'napište slovo v kterémkoli ze šesti jazyků',
  ],
  ['nothing found', 'no se encontró nada', 'aucun résultat', 'nichts gefunden', 'nessun risultato', 'nic nenalezeno'],
  ['lines found', 'líneas encontradas', 'lignes trouvées', 'zeilen gefunden', 'righe trovate', 'nalezených řádků'],
  ['line', 'línea', 'ligne', 'zeile', 'riga', 'řádek'],
  ['opened file', 'archivo abierto', 'fichier ouvert', 'geöffnete datei', 'file aperto', 'otevřený soubor'],
];

/** The settings panel (control-bar item 0); its title is the item's own label. */
export const SettingsPanelLabels: readonly LabelRow[] = [
  ['language at start', 'idioma al iniciar', 'langue au démarrage', 'sprache beim start', "lingua all'avvio", 'jazyk po spuštění'],
  ['day or night at start', 'día o noche al iniciar', 'jour ou nuit au démarrage', 'tag oder nacht beim start', "giorno o notte all'avvio", 'den nebo noc po spuštění'],
  ['night', 'noche', 'nuit', 'nacht', 'notte', 'noc'],
  ['day', 'día', 'jour', 'tag', 'giorno', 'den'],
  ['text size at start', 'tamaño del texto al iniciar', 'taille du texte au démarrage', 'textgröße beim start', "dimensione del testo all'avvio", 'velikost textu po spuštění'],
  ['restore defaults', 'restablecer valores predeterminados', 'rétablir les valeurs par défaut', 'standardwerte wiederherstellen', 'ripristina predefiniti', 'obnovit výchozí'],
  ['kept for the next start', 'guardado para el próximo inicio', 'conservé pour le prochain démarrage', 'für den nächsten start gespeichert', 'salvato per il prossimo avvio', 'uloženo pro příští spuštění'],
  ['not kept: the settings file cannot be written', 'no guardado: no se puede escribir el archivo de configuración', "non conservé : impossible d'écrire le fichier de configuration", 'nicht gespeichert: die einstellungsdatei kann nicht geschrieben werden', 'non salvato: impossibile scrivere il file delle impostazioni', 'neuloženo: soubor nastavení nelze zapsat'],
  ['applied for this run only', 'aplicado solo en esta ejecución', 'appliqué pour cette exécution seulement', 'nur für diesen lauf übernommen', 'applicato solo per questa esecuzione', 'použito jen pro toto spuštění'],
];

/** Rows of SettingsPanelLabels, by what they label. */
export const SettingsLabel = {
  Language: 0,
  DayNight: 1,
  Night: 2,
  Day: 3,
  TextSize: 4,
  RestoreDefaults: 5,
  Kept: 6,
  NotKept: 7,
  ThisRunOnly: 8,
} as const;

/** The languages by their own names, the same in every language. */
export const LanguageNames: readonly string[] = ['English', 'Español', 'Français', 'Deutsch', 'Italiano', 'Čeština'];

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

/** What opening a lines file tells the user; {name} is the file's name, {reason} a row of LinesFileRefusalLabels, {count} a number. */
export const LinesFileMessageLabels: Readonly<Record<'cannotOpen' | 'oneLineLeftOut' | 'linesLeftOut', LabelRow>> = {
  cannotOpen: [
    'quor cannot open “{name}”: {reason}.',
    'quor no puede abrir “{name}”: {reason}.',
    'quor ne peut pas ouvrir “{name}” : {reason}.',
    'quor kann „{name}“ nicht öffnen: {reason}.',
    'quor non può aprire “{name}”: {reason}.',
    'quor nemůže otevřít „{name}“: {reason}.',
  ],
  oneLineLeftOut: [
    '“{name}”: 1 line held markup that was left out.',
    '“{name}”: 1 línea tenía marcas que se omitieron.',
    '“{name}” : 1 ligne contenait du balisage qui a été omis.',
    '„{name}“: 1 Zeile enthielt Auszeichnungen, die weggelassen wurden.',
    '“{name}”: 1 riga conteneva markup che è stato omesso.',
    '„{name}“: 1 řádek obsahoval značky, které byly vynechány.',
  ],
  linesLeftOut: [
    '“{name}”: {count} lines held markup that was left out.',
    '“{name}”: {count} líneas tenían marcas que se omitieron.',
    '“{name}” : {count} lignes contenaient du balisage qui a été omis.',
    '„{name}“: {count} Zeilen enthielten Auszeichnungen, die weggelassen wurden.',
    '“{name}”: {count} righe contenevano markup che è stato omesso.',
    '„{name}“: řádky se značkami, které byly vynechány: {count}.',
  ],
};

/** Why a lines file is refused, by refusal. */
export const LinesFileRefusalLabels: Readonly<
  Record<'too-large' | 'too-many-lines' | 'not-utf8' | 'no-header' | 'later-version' | 'no-title', LabelRow>
> = {
  'too-large': ['it is larger than 1 MiB', 'ocupa más de 1 MiB', 'il dépasse 1 Mio', 'sie ist größer als 1 MiB', 'supera 1 MiB', 'je větší než 1 MiB'],
  'too-many-lines': [
    'it holds more than 10,000 lines',
    'tiene más de 10.000 líneas',
    'il compte plus de 10 000 lignes',
    'sie hat mehr als 10.000 Zeilen',
    'ha più di 10.000 righe',
    'má více než 10 000 řádků',
  ],
  'not-utf8': ['it is not UTF-8 text', 'no es texto UTF-8', 'ce n’est pas du texte UTF-8', 'sie ist kein UTF-8-Text', 'non è testo UTF-8', 'není to text v UTF-8'],
  'no-header': [
    'it is not a quor lines file (its first line is not "quor-lines 1")',
    'no es un archivo de líneas de quor (su primera línea no es "quor-lines 1")',
    'ce n’est pas un fichier de lignes quor (sa première ligne n’est pas "quor-lines 1")',
    'sie ist keine quor-Zeilendatei (ihre erste Zeile ist nicht "quor-lines 1")',
    'non è un file di righe quor (la sua prima riga non è "quor-lines 1")',
    'není to soubor řádků quor (jeho první řádek není "quor-lines 1")',
  ],
  'later-version': [
    'it was written by a later version of quor',
    'lo escribió una versión posterior de quor',
    'il a été écrit par une version plus récente de quor',
    'sie wurde von einer neueren Version von quor geschrieben',
    'è stato scritto da una versione più recente di quor',
    'zapsala ho novější verze quor',
  ],
  'no-title': [
    'its second line is not its title ("title: ...")',
    'su segunda línea no es su título ("title: ...")',
    'sa deuxième ligne n’est pas son titre ("title: ...")',
    'ihre zweite Zeile ist nicht ihr Titel ("title: ...")',
    'la sua seconda riga non è il titolo ("title: ...")',
    'jeho druhý řádek není název ("title: ...")',
  ],
};
