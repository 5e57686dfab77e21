// Object descriptions (ObjectSpec texts): "key:value" pieces separated by commas, over the defaults.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { ObjectSpecDefaults, parseObjectSpec, type ObjectSpec } from '../../page/panels/object-description';

describe('parseObjectSpec', () => {
  const cases: ReadonlyArray<[string, string, Partial<ObjectSpec>]> = [
    ['an empty description gives nothing', '', {}],
    [
      'the demo box',
      'translation:2 1.2 2, rotation:0 1 0 0.4, scale:1.2 0.6 1.2, diffusecolor:0.1 0.5 0.6',
      { translation: '2 1.2 2', rotation: '0 1 0 0.4', scale: '1.2 0.6 1.2', diffusecolor: '0.1 0.5 0.6' },
    ],
    ['pieces in any order', 'diffusecolor:1 0.2 1, translation:-1 1 0', { diffusecolor: '1 0.2 1', translation: '-1 1 0' }],
    ['every key', 'function:hit(), emissivecolor:0 0 1, subdivision:32 32', {
      function: 'hit()',
      emissivecolor: '0 0 1',
      subdivision: '32 32',
    }],
    ['a later piece wins', 'scale:2 2 2, scale:3 3 3', { scale: '3 3 3' }],
    ['pieces are trimmed at their ends only', '  scale:2 2 2  ,\ttranslation:0 1 0\n', { scale: '2 2 2', translation: '0 1 0' }],
    ['blanks around the colon leave a key that matches nothing', 'scale : 2 2 2, translation: 0 1 0', {
      translation: ' 0 1 0',
    }],
    ['keys are matched in lower case only', 'Translation:1 2 3, DIFFUSECOLOR:1 0 0', {}],
    ['unknown keys have no effect', 'colour:1 0 0, __proto__:x, constructor:y, toString:z', {}],
    ['a piece without a colon is ignored', 'scale 2 2 2, translation:0 1 0', { translation: '0 1 0' }],
    ['a value keeps everything after the first colon', 'function:a:b:c', { function: 'a:b:c' }],
    ['an empty value counts', 'diffusecolor:', { diffusecolor: '' }],
    ['a comma cannot be in a value', 'function:f(1,2)', { function: 'f(1' }],
  ];
  for (const [name, description, expected] of cases) {
    it(name, () => assert.deepEqual(parseObjectSpec(description), expected));
  }

  it('leaves the defaults for whatever a description does not give', () => {
    assert.deepEqual(
      { ...ObjectSpecDefaults, ...parseObjectSpec('diffusecolor:1 0.2 1, translation:-1 1 0') },
      {
        translation: '-1 1 0',
        rotation: '0 0 0 0',
        scale: '1 1 1',
        function: '',
        diffusecolor: '1 0.2 1',
        emissivecolor: '0 0 0',
        subdivision: '8 8',
      },
    );
  });
});
