// The word classes as data: the category menu's entries in order, the tags that
// stand for each class, and each class's sub-categories with the pattern that
// picks their elements. Labels are English only and set as markup.

/** A pattern: a piece of an element's markup, or a list of pieces any of which will do ("" is the whole class). */
export type ClassPattern = string | readonly string[];

export interface WordClass {
  /** The category menu's entry; "<br/>" entries only break the menu's line. */
  readonly label: string;
  /** Tag names that stand for the class; [""] names no element. */
  readonly tags: readonly string[];
  /** Sub-category labels, each shown followed by " &nbsp; ". */
  readonly subCategories: readonly string[];
  /** One pattern per sub-category, in the same order. */
  readonly patterns: readonly ClassPattern[];
}

/** A class whose tag list names no element: its entry only opens its sub-category menu. */
const NO_TAG: readonly string[] = [''];

/** Sub-categories that pick by their own label. */
function byLabel(label: string, subCategories: readonly string[]): WordClass {
  return { label, tags: NO_TAG, subCategories, patterns: subCategories };
}

const LINE_BREAK: WordClass = { label: '<br/>', tags: NO_TAG, subCategories: [], patterns: [] };

const LITERAL_GAP = ' &nbsp; &nbsp; &nbsp; ';

export const WordClasses: readonly WordClass[] = [
  {
    label: 'quiddities &nbsp; ',
    tags: ['es-'],
    subCategories: ['essentials', 'accidentals'],
    patterns: ['essentials', 'accidentals'],
  },
  {
    label: 'concepts &nbsp; ',
    tags: ['c-k', 'c-e', 'c-i'],
    subCategories: ['extensionals', 'intensionals', 'reconceptualizations'],
    patterns: ['2=w', 'intensionals', 'reconceptualizations'],
  },
  {
    label: '(names &nbsp; ',
    tags: ['e-n'],
    subCategories: ['ordinary', 'constant', 'bundles', 'collection(array, set, list, ...)', 'in structures', 'coronal'],
    patterns: ['▐', ['p="1"', 'p="1s"'], 'bundles', 'collection(INDEX, array, set, list, ...)', 'in structures', 'p="1s"'],
  },
  {
    label: 'references) &nbsp; ',
    tags: ['e-r'],
    subCategories: ['to entities', 'to actions'],
    patterns: ['to entities', 'to actions'],
  },
  {
    label: 'actions',
    tags: ['a-k', 'l-p'],
    subCategories: ['passive', 'active', 'functions'],
    patterns: ['v="16"', 'active', 'functions'],
  },
  LINE_BREAK,
  {
    label: 'literals &nbsp; ',
    tags: ['l-t', 'l-9', 'l-p', 'l-s'],
    subCategories: [
      'numerals' + LITERAL_GAP,
      'z numerals' + LITERAL_GAP,
      'textuals' + LITERAL_GAP,
      'booleans' + LITERAL_GAP,
      'predicatives' + LITERAL_GAP,
      'relationals &nbsp; ',
    ],
    // Every label picks what it names: numerals the value 8 of v, textuals the
    // text literals, predicatives the predicate literals; z numerals and booleans
    // have no mark of their own and take the whole class.
    patterns: ['"v=8"', '', 'l-t', '', 'l-p', 'relationals'],
  },
  byLabel('bundles &nbsp; ', ['pairs', 'tuples', 'records']),
  byLabel('collections &nbsp; ', ['Arrays', 'Sets', 'Multisets', 'Lists', 'Graphs']),
  byLabel('indicators &nbsp; ', ['patterns', 'sporadics', 'ranges', 'strides']),
  { label: 'expressions', tags: NO_TAG, subCategories: ['arithmetic', ''], patterns: ['arithmetic', ''] },
  LINE_BREAK,
  byLabel('<i>mathematics</i> &nbsp; ', ['entities', 'operators', 'constants', 'scalars', 'vectors', 'matrices', 'tensors']),
  byLabel('russells &nbsp; ', ['system', 'network', 'gaia']),
  byLabel('monypes &nbsp; ', ['chemicals', 'genetics', 'species']),
  byLabel('units &nbsp; ', ['SI', 'user-defined']),
];

/** What follows every sub-category label in the menu. */
export const SUB_CATEGORY_GAP = ' &nbsp; ';
/** The sub-category menu has this many entry spans; span 0 only breaks the line for short lists. */
export const SUB_CATEGORY_SPANS = 12;
/** Lists shorter than this stand on the sub-category menu's second line. */
export const FIRST_LINE_MIN = 4;
