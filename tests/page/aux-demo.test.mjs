// @ts-check
// The "run" demo (control-bar item 8): the alert, the assistant's entries and
// the scene's objects, as written and as drawn; the scene panel and the response
// line through their published records.
import { after, before, beforeEach, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { openApp } from './lib/app.mjs';
import { decodePng } from './lib/png.mjs';
import { assistantEntries, controlBar, panelVisibility, sceneObjects } from './lib/panels.mjs';
import { collectErrors } from './lib/in-page.mjs';
import { waitFor } from './lib/waiting.mjs';

let app;
before(async () => {
  app = await openApp();
});
after(() => app?.close());

describe('the "run" demo', () => {
  beforeEach(async () => {
    await app.reload();
    await app.eval(collectErrors);
  });

  const demoBox = {
    transform: { translation: '2 1.2 2', scale: '1.2 0.6 1.2', rotation: '0 1 0 0.4' },
    onclick: '',
    geometry: ['box', null],
    material: { diffuseColor: '0.1 0.5 0.6', emissiveColor: '0 0 0', subdivision: '8 8' },
    inRuntime: true,
  };
  const darkRedSphere = {
    transform: { translation: '-4 0.4 2', scale: '1 1 1', rotation: '0 0 0 0' },
    onclick: '',
    geometry: ['sphere', '24 24'],
    material: { diffuseColor: '0.16 0 0', emissiveColor: '0 0 0', subdivision: '8 8' },
    inRuntime: true,
  };
  const magentaSphere = {
    transform: { translation: '-1 1 0', scale: '1 1 1', rotation: '0 0 0 0' },
    onclick: '',
    geometry: ['sphere', '24 24'],
    material: { diffuseColor: '1 0.2 1', emissiveColor: '0 0 0', subdivision: '8 8' },
    inRuntime: true,
  };
  const sixEntries = [
    ['action', 'txt', 'rgb(119, 119, 119)'],
    ['request', 'request 2'],
    ['reply', 'first reply', false],
    ['reply', 'second reply', false],
    ['reply', 'third reply', false],
    ['request', 'request 1'],
    ['#text', '\u200D'],
  ];

  it('once and twice: an alert each, the same six entries, three more objects each', async () => {
    const bodyBefore = await app.eval(() => document.body.children.length);
    // The runtime adds nodes of its own when it takes the scene over, at the panel's first show.
    await app.eval(() => {
      const scene = window.quorPage.ScenePanel;
      scene.setVisibility('visible');
      scene.setVisibility('hidden');
    });
    // It loads then: its nodes are there once its canvas is.
    await waitFor('the runtime’s canvas', () => app.eval(() => document.querySelectorAll('.x3dom-canvas').length), (n) => n > 0);
    const sceneBefore = await app.eval(() => window.quorPage.ScenePanel.Scene.children.length);
    await app.eval(controlBar, '8');
    const objects = await waitFor('objects in the runtime', () => app.eval(sceneObjects), (o) => o.every((x) => x.inRuntime));
    assert.deepEqual(objects, [demoBox, darkRedSphere, magentaSphere]);
    assert.deepEqual(await app.eval(assistantEntries), sixEntries);
    const first = await app.eval(() => ({
      // " 2" and the line's x- element as it stands before its closing tag: empty
      alerts: [...document.querySelectorAll('#ALERT')].map((a) => [
        [...a.childNodes].map((n) => n.nodeName + (n.nodeType === Node.TEXT_NODE ? `"${n.textContent}"` : `(${n.childNodes.length})`)),
        a.parentElement === document.body,
        getComputedStyle(a).backgroundColor,
      ]),
      children: document.body.children.length,
    }));
    assert.deepEqual(first.alerts, [[['#text" 2"', 'X-(0)'], true, 'rgb(51, 51, 51)']]);
    assert.equal(first.children, bodyBefore + 1, 'one alert more, nothing else');
    // The box stands above the assistant panel and the scene that open with it.
    const alertOnTop = await app.eval(() => {
      const box = document.querySelector('#ALERT');
      const r = box.getBoundingClientRect();
      return box.contains(document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2));
    });
    assert.equal(alertOnTop, true, 'the alert can be read');
    assert.deepEqual(await app.eval(panelVisibility), {
      UVArea: 'hidden',
      Assistant: 'visible',
      Scene: 'visible',
      Sticker: 'hidden',
    });

    // The user types into the panel; the next run replaces its content.
    await app.eval(() => window.quorPage.AssistantPanel.Panel.append('typed'));
    await app.eval(controlBar, '8');
    const twice = await waitFor('objects in the runtime', () => app.eval(sceneObjects), (o) => o.length === 6 && o.every((x) => x.inRuntime));
    assert.deepEqual(twice, [demoBox, darkRedSphere, magentaSphere, demoBox, darkRedSphere, magentaSphere]);
    assert.deepEqual(await app.eval(assistantEntries), sixEntries);
    assert.deepEqual(await app.eval(() => document.querySelectorAll('#ALERT').length), 2);
    assert.equal(await app.eval(() => document.body.children.length), bodyBefore + 2);
    assert.equal(await app.eval(() => window.quorPage.ScenePanel.Scene.children.length), sceneBefore + 6);
    assert.deepEqual(await app.eval(() => window.__errors), []);
  });

  it('keeps the latest 10 alert boxes and the latest 60 scene objects', async () => {
    await app.reload();
    await app.eval(collectErrors);
    const kept = await app.eval(() => {
      const raise = () => document.dispatchEvent(new CustomEvent('CONTROLBAR', { detail: { Category: '8', Language: '' } }));
      raise();
      const first = document.querySelector('#ALERT');
      for (let i = 0; i < 11; i++) raise();
      const table = window.quorPage.CommandTable;
      for (let i = 0; i < 61; i++) table.put('box', `translation:${i} 100 0`);
      const marked = [...window.quorPage.ScenePanel.Scene.querySelectorAll('transform')]
        .map((t) => t.getAttribute('translation'))
        .filter((t) => / 100 0$/.test(t ?? ''));
      return {
        alerts: document.querySelectorAll('#ALERT').length,
        firstGone: !first.isConnected,
        objects: window.quorPage.ScenePanel.Scene.querySelectorAll('transform').length,
        marked: [marked.length, marked[0], marked.at(-1)],
        errors: window.__errors,
      };
    });
    assert.deepEqual(kept.errors, []);
    assert.equal(kept.alerts, 10);
    assert.equal(kept.firstGone, true);
    // The 36 objects of twelve runs went first; of the 61 added after them, the oldest.
    assert.deepEqual(kept.marked, [60, '1 100 0', '60 100 0']);
  });

  it('does nothing at all on a chapter without line index 5, or when that line has no x- element', async () => {
    const snapshot = () => ({
      children: document.body.children.length,
      // The X3DOM runtime writes field defaults onto the scene's nodes in its own time: leave the scene out.
      html: [...document.body.children]
        .filter((child) => child !== window.quorPage.ScenePanel.OuterDiv)
        .reduce((length, child) => length + child.outerHTML.length, 0),
      entries: window.quorPage.AssistantPanel.Panel.childNodes.length,
      objects: window.quorPage.ScenePanel.Scene.children.length,
      visibility: [window.quorPage.AssistantPanel.PanelBase.style.visibility, window.quorPage.ScenePanel.OuterDiv.style.visibility],
    });
    await app.eval(() => window.quorPage.loadChapter(42));
    assert.equal(await app.eval(() => window.quorPage.LineView.Line.length), 5);
    const before42 = await app.eval(snapshot);
    await app.eval(controlBar, '8');
    assert.deepEqual(await app.eval(snapshot), before42);

    await app.eval(() => {
      window.quorPage.loadChapter(44);
      window.quorPage.LineView.Line[5].TextDIV.innerHTML = '<t->edited</t->';
    });
    const edited = await app.eval(snapshot);
    await app.eval(controlBar, '8');
    assert.deepEqual(await app.eval(snapshot), edited);
    assert.deepEqual(await app.eval(() => window.__errors), []);
  });

  it('draws a flattened teal box, a dark red sphere and a magenta sphere above the grid', async () => {
    const ellipse = await app.eval(() => {
      const r = /** @type {HTMLElement} */ (window.quorPage.ScenePanel.Scene.parentElement?.parentElement).getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, ratio: devicePixelRatio };
    });
    /** Pixels of each object's colour inside the ellipse, with their mean x in CSS pixels, and the grid's grey. */
    const colours = (png) => {
      const image = decodePng(png);
      const scale = image.width / 1920;
      const counts = { red: [0, 0], magenta: [0, 0], teal: [0, 0], grid: [0, 0] };
      for (let y = Math.ceil(ellipse.top * scale); y < Math.floor(ellipse.bottom * scale); y += 2) {
        for (let x = Math.ceil(ellipse.left * scale); x < Math.floor(ellipse.right * scale); x += 2) {
          const [r, g, b] = image.pixel(x, y);
          let kind;
          if (r > 120 && g < 70 && b < 70) kind = 'red';
          else if (r > 150 && b > 150 && g < Math.min(r, b) - 15) kind = 'magenta';
          else if (g > 120 && b > 120 && r < Math.min(g, b) - 40) kind = 'teal';
          else if (r > 90 && Math.abs(r - g) < 12 && Math.abs(g - b) < 12) kind = 'grid';
          if (kind) {
            counts[kind][0] += 1;
            counts[kind][1] += x / scale;
          }
        }
      }
      return Object.fromEntries(Object.entries(counts).map(([k, [n, sx]]) => [k, { n, x: n ? Math.round(sx / n) : null }]));
    };
    const drawn = (c) => c.red.n > 500 && c.magenta.n > 500 && c.teal.n > 500;

    // The empty scene: the grid, and none of the objects' colours.
    await app.eval(() => window.quorPage.ScenePanel.setVisibility('visible'));
    const empty = await waitFor('the grid drawn', async () => colours(await app.screenshot()), (c) => c.grid.n > 200);
    assert.deepEqual([empty.red.n, empty.magenta.n, empty.teal.n], [0, 0, 0]);

    await app.eval(controlBar, '8');
    const scene = await waitFor('the objects drawn', async () => colours(await app.screenshot()), drawn);
    // left to right as placed: the dark red sphere at x -4, the magenta one at -1, the box at 2
    assert.ok(scene.red.x < scene.magenta.x && scene.magenta.x < scene.teal.x, JSON.stringify(scene));
    assert.ok(scene.grid.n > 200);

    if (app.engine === 'webkit') {
      // what the program's window really shows on its X screen
      const screen = await waitFor('the objects on the X screen', async () => colours(app.screenCapture()), drawn);
      assert.ok(screen.red.x < screen.magenta.x && screen.magenta.x < screen.teal.x, JSON.stringify(screen));
    }
  });
});

describe('the scene panel and the response line, directly', () => {
  before(() => app.reload());

  it('builds its X3D scene: camera, navigation, lights and the floor grid', async () => {
    // The runtime loads and takes the scene over when the panel first shows.
    const before = await app.eval(() => {
      const canvases = document.querySelectorAll('.x3dom-canvas').length;
      window.quorPage.ScenePanel.setVisibility('visible');
      return canvases;
    });
    await waitFor('the runtime’s canvas', () => app.eval(() => document.querySelectorAll('.x3dom-canvas').length), (n) => n > 0);
    const tree = await app.eval((before) => {
      const read = (node) => [
        node.localName,
        Object.fromEntries([...node.attributes].map((a) => [a.name, a.value])),
        ...[...node.children].map(read),
      ];
      const scene = window.quorPage.ScenePanel.Scene;
      const x3d = /** @type {HTMLElement} */ (scene.parentElement);
      const canvas = x3d.querySelector('canvas').getBoundingClientRect();
      const ellipse = /** @type {HTMLElement} */ (x3d.parentElement).getBoundingClientRect();
      return {
        canvases: [before, document.querySelectorAll('.x3dom-canvas').length],
        x3d: [x3d.namespaceURI, x3d.localName, scene.namespaceURI, /** @type {HTMLElement} */ (x3d.parentElement).style.clipPath],
        // the runtime's canvas fills the ellipse
        fill: [Math.round(canvas.width - ellipse.width), Math.round(canvas.height - ellipse.height)],
        // what the page built; the runtime adds its own nodes after these
        scene: ['scene', {}, ...[...scene.children].slice(0, 5).map(read)],
      };
    }, before);
    // The runtime reflects its fields' defaults as attributes: compare the ones the page writes.
    const written = (actual, expected) => [
      actual[0],
      Object.fromEntries(Object.keys(expected[1]).map((name) => [name, actual[1][name]])),
      ...actual.slice(2).map((child, i) => written(child, expected[2 + i] ?? [null, {}])),
    ];
    assert.deepEqual(tree.canvases, [0, 1]);
    assert.deepEqual(tree.x3d, [
      'http://www.web3d.org/specifications/x3d-namespace',
      'X3D',
      'http://www.web3d.org/specifications/x3d-namespace',
      'ellipse(50% 50% at 50% 50%)',
    ]);
    assert.ok(Math.abs(tree.fill[0]) <= 2 && Math.abs(tree.fill[1]) <= 4, `canvas vs ellipse: ${tree.fill}`);
    const expectedSceneTree = [
      'scene',
      {},
      ['viewpoint', { position: '0 1.4 11.3', orientation: '0 1 0.8 0.12' }],
      ['navigationInfo', { id: 'navInfo', type: '"EXAMINE" "ANY"', typeParams: '-0.4, 60, 0.5, 1.55' }],
      ['directionalLight', { direction: '0 0 -1', on: 'true', intensity: '3', shadowIntensity: '0.0' }],
      [
        'spotLight',
        {
          location: '-2 2 2',
          direction: '0 -1 -1',
          on: 'true',
          intensity: '26.0',
          color: '1 0 1',
          radius: '28.6',
          beamWidth: '4.66',
          attenuation: '0 1 0',
          ambientIntensity: '2.0',
        },
      ],
      [
        'transform',
        { translation: '0 0 -1', rotation: '1 0 0 -1.57' },
        [
          'Shape',
          { isPickable: 'false' },
          ['Appearance', {}, ['Material', { diffuseColor: '0.0 0.0 0.0', specularColor: '0.0 0.0 0.0', emissiveColor: '0.2 0.2 0.2' }]],
          ['Plane', { id: 'gridPlane', solid: 'false', size: '20 20', primType: 'LINES', subdivision: '20 20' }],
        ],
        [
          'Shape',
          { isPickable: 'false' },
          ['Appearance', {}, ['Material', {}]],
          [
            'IndexedLineSet',
            { coordIndex: '0 1 2 3 0 -1' },
            ['Coordinate', { id: 'gridBordersCoordNode', point: '-10 -10 0, -10 10 0, 10 10 0, 10 -10 0' }],
            ['Color', { color: '0.4 0.4 0.4, 0.4 0.4 0.4, 0.4 0.4 0.4, 0.4 0.4 0.4' }],
          ],
        ],
      ],
    ];
    assert.deepEqual(written(tree.scene, expectedSceneTree), expectedSceneTree);
  });

  it('create3DObject fills in the defaults, ignores a key with blanks before its colon, and refines a named subdivision', async () => {
    await app.eval(() => {
      const scene = window.quorPage.ScenePanel;
      scene.setVisibility('visible');
      scene.create3DObject('cone', 'diffusecolor:1 0.2 1, translation:-1 1 0');
      scene.create3DObject('sphere', 'scale : 3 3 3, emissivecolor:0 0 1, function:window.__hit = 1');
      scene.create3DObject('sphere', 'subdivision:4 4, rotation:0 0 1 1.57');
    });
    const objects = await waitFor('objects in the runtime', () => app.eval(sceneObjects), (o) => o.every((x) => x.inRuntime));
    assert.deepEqual(objects, [
      {
        transform: { translation: '-1 1 0', scale: '1 1 1', rotation: '0 0 0 0' },
        onclick: '',
        geometry: ['cone', '32'],
        material: { diffuseColor: '1 0.2 1', emissiveColor: '0 0 0', subdivision: '8 8' },
        inRuntime: true,
      },
      {
        transform: { translation: '1 1 1', scale: '1 1 1', rotation: '0 0 0 0' },
        onclick: 'window.__hit = 1',
        geometry: ['sphere', '24 24'],
        material: { diffuseColor: '0 0 0', emissiveColor: '0 0 1', subdivision: '8 8' },
        inRuntime: true,
      },
      {
        transform: { translation: '1 1 1', scale: '1 1 1', rotation: '0 0 1 1.57' },
        onclick: '',
        geometry: ['sphere', '4 4'],
        material: { diffuseColor: '0 0 0', emissiveColor: '0 0 0', subdivision: '4 4' },
        inRuntime: true,
      },
    ]);
  });

  it('the response line shows its hints, and checks singular words', async () => {
    const hints = await app.eval(() => {
      const line = window.quorPage.ResponseLine;
      const shown = [];
      for (const index of [1, 2, 3, 4, 7, -1, 0]) {
        line.raiseWarning(index);
        shown.push(line.ResponseDIV.innerHTML);
      }
      return { shown, numbers: ['parenthesis', 'cats', ''].map((w) => line.checkIfSingular(w)) };
    });
    assert.deepEqual(hints.shown, [
      '<sup><font size="-3">super</font></sup>...',
      '<sub><font size="-3">sub</font></sub>...',
      '...<sup><font size="-3">super</font></sup>',
      '...<sub><font size="-3">sub</font></sub>',
      '...<sub><font size="-3">sub</font></sub>',
      '...<sub><font size="-3">sub</font></sub>',
      '',
    ]);
    assert.deepEqual(hints.numbers, ['!singular', '!plural', '!plural']);
  });
});
