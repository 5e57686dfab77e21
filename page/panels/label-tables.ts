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
