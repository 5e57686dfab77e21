// @ts-check
// The soak's random choices: a small seeded generator and the table of user
// actions with their weights. Everything random in a run comes from here, so a
// seed names one run exactly (the page's own state decides only which elements
// are on screen to choose from).

export { generator } from '../page/lib/seeded-random.mjs';

// WebDriver key values of the keys the page handles.
export const KEY = {
  backspace: '\uE003', tab: '\uE004', enter: '\uE007', shift: '\uE008', control: '\uE009', escape: '\uE00C',
  pageUp: '\uE00E', pageDown: '\uE00F', end: '\uE010', home: '\uE011', left: '\uE012', up: '\uE013',
  right: '\uE014', down: '\uE015', delete: '\uE017', f1: '\uE031', kp5: '\uE01F', kpAdd: '\uE025',
};

/** The keys of each class the keyboard classifier knows, and keys it does not. */
export const KEY_CLASSES = {
  letter: [...'abcdefghijklmnopqrstuvwxyzQWZ'],
  digit: [...'0123456789'],
  special: [...'+-<>='],
  space: [' '],
  navigator: [KEY.left, KEY.right, KEY.up, KEY.down, KEY.pageUp, KEY.pageDown, KEY.home, KEY.end],
  terminator: [KEY.backspace, KEY.delete, KEY.enter],
  // F5 is left out: it reloads the page, which would end the run's page.
  unknown: [KEY.f1, KEY.escape, KEY.tab, KEY.kp5, KEY.kpAdd, ',', '.'],
};

/** What the find box is asked for: keywords in several languages, names and text, signs, nothing. */
export const FIND_QUERIES = ['must', 'deben', 'musi', 'is', 'ist', 'planets', 'egalite', 'e', '<', '(', '.*', 'zzqx', 'a b'];

/**
 * The actions and their weights. `kind` names what the driver does; clicks name
 * the group of targets the page offers at that moment (tests/soak/page-side.mjs).
 */
export const ACTIONS = [
  { kind: 'keys', weight: 22 },
  { kind: 'tap', weight: 5 },
  { kind: 'hold', weight: 4 },
  { kind: 'undo', weight: 4 },
  { kind: 'redo', weight: 2 },
  { kind: 'wheel', weight: 6 },
  // one wheel event that carries several notches (in the program a burst of real notches, see app.wheel)
  { kind: 'wheel-together', weight: 3 },
  { kind: 'click', group: 'element', weight: 12 },
  { kind: 'click', group: 'seed', weight: 3 },
  { kind: 'click', group: 'number', weight: 3 },
  { kind: 'click', group: 'title', weight: 4 },
  { kind: 'click', group: 'picker', weight: 6 },
  { kind: 'click', group: 'bar', weight: 5 },
  { kind: 'click', group: 'run', weight: 2 },
  { kind: 'click', group: 'language', weight: 4 },
  { kind: 'click', group: 'daynight', weight: 2 },
  { kind: 'click', group: 'settings', weight: 3 },
  { kind: 'click', group: 'wordclass', weight: 4 },
  { kind: 'click', group: 'close', weight: 4 },
  { kind: 'click', group: 'palette', weight: 3 },
  { kind: 'select-and-pick', weight: 5 },
  { kind: 'sticky', weight: 2 },
  { kind: 'find', weight: 3 },
  // a modifier pressed while the lines have the keys and released in a writing area
  { kind: 'release-in-area', weight: 3 },
  { kind: 'click', group: 'anywhere', weight: 4 },
  // the I/O menu opened and closed, and the shown lines saved as text and opened again
  { kind: 'click', group: 'io', weight: 2 },
  { kind: 'reopen', weight: 2 },
];

/**
 * The actions a run draws from: all, or only those whose kind or click group is
 * named in `only`, less those named in `without` (to see which kind of action
 * makes something grow, or to leave out the demo that adds scene objects).
 * @param {readonly string[]} only
 * @param {readonly string[]} [without]
 */
export function actionTable(only, without = []) {
  const named = (a, names) => names.includes(a.kind) || (a.group !== undefined && names.includes(a.group));
  const unknown = [...only, ...without].filter((name) => !ACTIONS.some((a) => named(a, [name])));
  if (unknown.length > 0) throw new Error(`no soak action is named ${unknown.join(', ')}`);
  const table = ACTIONS.filter((a) => (only.length === 0 || named(a, only)) && !named(a, without));
  if (table.length === 0) throw new Error('the soak has no action left to draw');
  return table;
}

/** Draws one action of `table` and its own random parameters. */
export function drawAction(rng, table = ACTIONS) {
  let r = rng.next() * table.reduce((sum, a) => sum + a.weight, 0);
  let action = table[table.length - 1];
  for (const a of table) {
    if ((r -= a.weight) < 0) {
      action = a;
      break;
    }
  }
  switch (action.kind) {
    case 'keys': {
      const cls = rng.pick(Object.keys(KEY_CLASSES));
      const count = 1 + rng.int(cls === 'letter' || cls === 'digit' ? 6 : 3);
      return { kind: 'keys', cls, keys: Array.from({ length: count }, () => rng.pick(KEY_CLASSES[cls])) };
    }
    case 'tap': {
      // single, double or triple taps of Shift or Control, the gaps on both sides of the page's limits
      const key = rng.chance(0.5) ? 'shift' : 'control';
      const taps = 1 + rng.int(3);
      const gaps = Array.from({ length: taps - 1 }, () => rng.pick([40, 90, 180, 320]));
      return { kind: 'tap', key, gaps };
    }
    case 'hold': {
      // a modifier held over other keys: Control over word moves and size keys, Shift over letters
      const key = rng.chance(0.5) ? 'shift' : 'control';
      const pool = key === 'control' ? [KEY.left, KEY.right, '+', '-', KEY.up, KEY.down] : [...KEY_CLASSES.letter, ...KEY_CLASSES.digit];
      const keys = Array.from({ length: 1 + rng.int(3) }, () => rng.pick(pool));
      return { kind: 'hold', key, keys, pause: rng.pick([30, 120, 400]) };
    }
    case 'undo':
      // Control+Z, once or a few times in one hold
      return { kind: 'undo', times: 1 + rng.int(3) };
    case 'redo':
      // Control+Y or Control+Shift+Z
      return { kind: 'redo', times: 1 + rng.int(2), shifted: rng.chance(0.5) };
    case 'wheel':
      return { kind: 'wheel', notches: rng.pick([-3, -2, -1, 1, 1, 2, 3]), at: [rng.next(), rng.next()] };
    case 'wheel-together':
      return { kind: 'wheel', together: true, notches: rng.pick([-4, -3, -2, 2, 2, 3, 4]), at: [rng.next(), rng.next()] };
    case 'release-in-area':
      return {
        kind: 'release-in-area',
        key: rng.chance(0.5) ? 'shift' : 'control',
        area: rng.pick(['note', 'assistant', 'scene']),
        element: rng.next(),
        spot: rng.next(),
      };
    case 'click':
      return { kind: 'click', group: action.group, choice: rng.next(), at: [rng.next(), rng.next()] };
    case 'select-and-pick':
      return { kind: 'select-and-pick', choice: rng.next(), span: [rng.next(), rng.next()], item: rng.next() };
    case 'reopen':
      return { kind: 'reopen' };
    case 'sticky':
      return { kind: 'sticky', keys: Array.from({ length: 1 + rng.int(4) }, () => rng.pick([...KEY_CLASSES.letter, ' ', KEY.enter])) };
    case 'find':
      // the find box: opened from its bar item, a query typed (keywords in several languages, text, odd
      // signs), a few moves through the results, then Enter, a click on a result or nothing; Escape or not
      return {
        kind: 'find',
        query: rng.pick(FIND_QUERIES),
        moves: Array.from({ length: rng.int(5) }, () => rng.pick([KEY.down, KEY.down, KEY.up])),
        choose: rng.pick(['enter', 'click', 'none']),
        choice: rng.next(),
        escape: rng.chance(0.5),
      };
    default:
      throw new Error(`unknown action ${action.kind}`);
  }
}

/** A short readable form of an action for failure reports. */
export function describeAction(action) {
  const keyName = (k) => (k.length === 1 && k >= ' ' ? JSON.stringify(k) : Object.keys(KEY).find((n) => KEY[n] === k) ?? k);
  switch (action.kind) {
    case 'keys':
      return `keys ${action.cls}: ${action.keys.map(keyName).join(' ')}`;
    case 'tap':
      return `tap ${action.key} x${action.gaps.length + 1} gaps ${action.gaps.join('/') || '-'}`;
    case 'hold':
      return `hold ${action.key} over ${action.keys.map(keyName).join(' ')} (${action.pause} ms)`;
    case 'wheel':
      return `wheel ${action.notches}${action.together ? ' at once' : ''}`;
    case 'release-in-area':
      return `${action.key} pressed in the lines${action.target ? ' on ' + action.target : ''}, released in the ${action.area}${action.opened ? ' (opened)' : ''}`;
    case 'undo':
      return `undo x${action.times}`;
    case 'redo':
      return `redo x${action.times} (${action.shifted ? 'Control+Shift+Z' : 'Control+Y'})`;
    case 'sticky':
      return `sticky note${action.opened ? ' (opened)' : ''}: ${action.keys.map(keyName).join(' ')}`;
    case 'find':
      return `find ${JSON.stringify(action.query)}, moves ${action.moves.map(keyName).join(' ') || '-'}, ${action.choose}${action.target ? ' → ' + action.target : ''}${action.escape ? ', Escape' : ''}`;
    default:
      return `${action.kind}${action.group ? ' ' + action.group : ''}${action.opened ? ' (opened by ' + action.opened + ')' : ''}${action.target ? ' → ' + action.target : ''}`;
  }
}
