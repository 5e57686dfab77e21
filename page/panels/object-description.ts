// ObjectSpec: the text that describes one 3D object of the scene panel, as
// comma-separated "key:value" pieces ("translation:2 1.2 2, diffusecolor:0.1 0.5 0.6").

export interface ObjectSpec {
  /** The transform's translation. */
  translation: string;
  /** The transform's rotation: an axis and an angle. */
  rotation: string;
  /** The transform's scale. */
  scale: string;
  /** The shape's onclick script. */
  function: string;
  /** The material's diffuse colour. */
  diffusecolor: string;
  /** The material's emissive colour. */
  emissivecolor: string;
  /** Written on the material; a subdivision the description names also reaches the geometry. */
  subdivision: string;
}

export const ObjectSpecDefaults: Readonly<ObjectSpec> = {
  translation: '1 1 1',
  rotation: '0 0 0 0',
  scale: '1 1 1',
  function: '',
  diffusecolor: '0 0 0',
  emissivecolor: '0 0 0',
  subdivision: '8 8',
};

const ObjectSpecKeys: readonly string[] = Object.keys(ObjectSpecDefaults);

function isObjectSpecKey(key: string): key is keyof ObjectSpec {
  return ObjectSpecKeys.includes(key);
}

/**
 * The values a description gives, later pieces winning. Each piece is trimmed at its
 * ends only, so "scale : 2 2 2" has the key "scale " and counts for nothing.
 * A piece without a colon is ignored; a value is everything after the first
 * colon. Keys are matched exactly, in lower case; other keys have no effect.
 */
export function parseObjectSpec(description: string): Partial<ObjectSpec> {
  const given: Partial<ObjectSpec> = {};
  for (const piece of description.split(',')) {
    const trimmed = piece.trim();
    const colon = trimmed.indexOf(':');
    if (colon < 0) continue;
    const key = trimmed.slice(0, colon);
    if (isObjectSpecKey(key)) given[key] = trimmed.slice(colon + 1);
  }
  return given;
}
