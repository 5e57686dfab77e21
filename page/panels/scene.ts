// ScenePanel: an X3D scene in an elliptic window, drawn by the X3DOM runtime,
// loaded when the panel first shows. Objects added to the scene stay until the page reloads.
import { styledElement } from '../styled-element';
import { closeMark } from './close-mark';
import { ObjectSpecDefaults, parseObjectSpec, type ObjectSpec } from './object-description';
import type { Visibility } from './visibility';
import { loadSceneRuntime } from './scene-runtime-loader';
import { mendLookAtRelease, type X3DOMRuntimeClasses } from './scene-runtime-mends';
import { slot } from '../slot';

const X3D_NAMESPACE = 'http://www.web3d.org/specifications/x3d-namespace';

type Attributes = Readonly<Record<string, string>>;

/** A new X3D node with its attributes and children. */
function x3dNode(name: string, attributes: Attributes = {}, ...children: Element[]): Element {
  const node = document.createElementNS(X3D_NAMESPACE, name);
  for (const [attribute, value] of Object.entries(attributes)) node.setAttribute(attribute, value);
  node.append(...children);
  return node;
}

/** Whether the edit `event` announces would change nodes inside `guarded` (or `guarded` itself). */
function editReaches(event: InputEvent, guarded: Element): boolean {
  const ranges: AbstractRange[] = event.getTargetRanges();
  // some edits name no target ranges: the selection is what they change
  const selection = window.getSelection();
  if (ranges.length === 0 && selection) {
    for (let i = 0; i < selection.rangeCount; i += 1) ranges.push(selection.getRangeAt(i));
  }
  return ranges.some((target) => {
    const range = document.createRange();
    range.setStart(target.startContainer, target.startOffset);
    range.setEnd(target.endContainer, target.endOffset);
    return range.intersectsNode(guarded);
  });
}

/** The floor: a 20 x 20 grid of lines, 20 units square, in a closed grey border, lying flat. */
function floorGrid(): Element {
  const grid = x3dNode(
    'Shape',
    { isPickable: 'false' },
    x3dNode(
      'Appearance',
      {},
      x3dNode('Material', { diffuseColor: '0.0 0.0 0.0', specularColor: '0.0 0.0 0.0', emissiveColor: '0.2 0.2 0.2' }),
    ),
    x3dNode('Plane', { id: 'gridPlane', solid: 'false', size: '20 20', primType: 'LINES', subdivision: '20 20' }),
  );
  const border = x3dNode(
    'Shape',
    { isPickable: 'false' },
    x3dNode('Appearance', {}, x3dNode('Material')),
    x3dNode(
      'IndexedLineSet',
      { coordIndex: '0 1 2 3 0 -1' },
      x3dNode('Coordinate', { id: 'gridBordersCoordNode', point: '-10 -10 0, -10 10 0, 10 10 0, 10 -10 0' }),
      x3dNode('Color', { color: '0.4 0.4 0.4, 0.4 0.4 0.4, 0.4 0.4 0.4, 0.4 0.4 0.4' }),
    ),
  );
  return x3dNode('transform', { translation: '0 0 -1', rotation: '1 0 0 -1.57' }, grid, border);
}

/** The X3DOM runtime's hook: it starts on every X3D element whose `hasRuntime` is not yet set. */
interface X3DElement extends Element {
  hasRuntime?: boolean;
}

interface X3DOMRuntime extends X3DOMRuntimeClasses {
  reload?: () => void;
}

export class ScenePanel {
  OuterDiv: HTMLDivElement;
  Scene: Element;
  /** Until the panel is first shown, the runtime leaves the scene alone (no canvas, no WebGL context). */
  #waitingForRuntime: X3DElement | null = null;
  /** The objects added, oldest first. */
  readonly #objects: Element[] = [];

  constructor() {
    this.OuterDiv = styledElement(
      'div',
      'position:absolute; z-index:40; visibility:hidden; top:37%; left:21.5%; width:56%; height:52%;' +
        ' background:transparent; margin:0; outline:none;',
    );
    this.OuterDiv.contentEditable = 'true';
    this.OuterDiv.spellcheck = false;

    const shadowHolder = styledElement(
      'div',
      'position:absolute; z-index:41; top:0; left:0; width:100%; height:100%;' +
        ' filter:drop-shadow(0 3px 6px rgba(80, 60, 100, 1.0));',
    );
    const ellipse = styledElement(
      'div',
      'position:absolute; z-index:42; top:0; left:0; width:100%; height:96%;' +
        ' background:linear-gradient(#323848, #010002); clip-path:ellipse(50% 50% at 50% 50%);',
    );
    shadowHolder.append(ellipse);

    const close = closeMark(
      'position:absolute; z-index:39; color:#d00; opacity:0.2; font-size:3em; top:4.8%; left:86.2%;' +
        ' width:7%; height:12%; padding:12px; padding-top:18px; box-sizing:border-box;',
      'position:absolute; z-index:43; top:4.8%; left:81.2%; width:7%; height:12%;' +
        ' padding:12px; padding-top:18px; box-sizing:border-box;',
      () => this.setVisibility('hidden'),
    );

    this.OuterDiv.append(shadowHolder, close.mark, close.sensor);
    document.body.append(this.OuterDiv);
    this.Scene = this.createX3DInfrastructure(ellipse);

    // The panel is editable, but its own parts are not text: the X3D element holds
    // the runtime's nodes (canvas, progress and status boxes), which it writes into
    // every frame, and without the close sensor the panel could not be closed. An
    // edit that would change any of them is refused; text typed beside them stays.
    const parts = [shadowHolder, close.mark, close.sensor];
    this.OuterDiv.addEventListener('beforeinput', (event) => {
      if (parts.some((part) => editReaches(event, part))) event.preventDefault();
    });
  }

  /** Builds the X3D element and its scene (camera, navigation, lights, floor) in `container`. */
  createX3DInfrastructure(container: HTMLElement): Element {
    const x3d: X3DElement = x3dNode('X3D');
    // The runtime skips an element that claims a runtime: it starts when the panel first shows.
    x3d.hasRuntime = false;
    this.#waitingForRuntime = x3d;
    container.append(x3d);
    const scene = x3dNode(
      'scene',
      {},
      x3dNode('viewpoint', { position: '0 1.4 11.3', orientation: '0 1 0.8 0.12' }),
      x3dNode('navigationInfo', { id: 'navInfo', type: '"EXAMINE" "ANY"', typeParams: '-0.4, 60, 0.5, 1.55' }),
      x3dNode('directionalLight', { direction: '0 0 -1', on: 'true', intensity: '3', shadowIntensity: '0.0' }),
      x3dNode('spotLight', {
        location: '-2 2 2',
        direction: '0 -1 -1',
        on: 'true',
        intensity: '26.0',
        color: '1 0 1',
        radius: '28.6',
        beamWidth: '4.66',
        attenuation: '0 1 0',
        ambientIntensity: '2.0',
      }),
      floorGrid(),
    );
    x3d.append(scene);
    return scene;
  }

  /**
   * Adds one object: `geometry` names its X3D geometry node ("box", "sphere"),
   * `description` is an ObjectSpec text. Beyond MAX_SCENE_OBJECTS the oldest goes.
   */
  create3DObject(geometry: string, description: string): void {
    const given = parseObjectSpec(description);
    const values: ObjectSpec = { ...ObjectSpecDefaults, ...given };
    const shape = x3dNode(
      'shape',
      { onclick: values.function },
      // A subdivision the description names also refines the geometry; the default leaves the runtime's own.
      x3dNode(geometry, given.subdivision === undefined ? {} : { subdivision: given.subdivision }),
      x3dNode(
        'appearance',
        {},
        x3dNode('material', {
          diffuseColor: values.diffusecolor,
          emissiveColor: values.emissivecolor,
          subdivision: values.subdivision,
        }),
      ),
    );
    const object = x3dNode('transform', { translation: values.translation, scale: values.scale, rotation: values.rotation }, shape);
    this.Scene.append(object);
    this.#objects.push(object);
    while (this.#objects.length > MAX_SCENE_OBJECTS) this.#objects.shift()?.remove();
  }

  setVisibility(visibility: Visibility): void {
    this.OuterDiv.style.visibility = visibility;
    if (visibility === 'visible') this.startRuntime();
  }

  /**
   * Loads the X3DOM runtime and hands it the scene, once; without a runtime the
   * scene stays empty. The runtime draws from its next frames on.
   */
  private startRuntime(): void {
    const x3d = this.#waitingForRuntime;
    if (!x3d) return;
    this.#waitingForRuntime = null;
    void loadSceneRuntime().then(() => {
      delete x3d.hasRuntime;
      const runtime = (window as { x3dom?: X3DOMRuntime }).x3dom;
      mendLookAtRelease(runtime);
      runtime?.reload?.();
    });
  }
}

/** How many objects the scene keeps (twenty runs of the demo); each costs the runtime its geometry and buffers. */
export const MAX_SCENE_OBJECTS = 60;

const panel = slot<ScenePanel>('ScenePanel');

/** Start-up step 19: the scene panel, hidden, with its grid. */
export function createScenePanel(): ScenePanel {
  return panel.set(new ScenePanel());
}

export const scenePanel: () => ScenePanel = panel;
