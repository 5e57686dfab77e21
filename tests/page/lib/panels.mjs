// @ts-check
// In-page readers and triggers shared by the auxiliary panels' tests. The
// functions marked "runs in the page" are passed to app.eval.

/** Runs in the page: what a click on control-bar item `category` raises. */
export function controlBar(category) {
  document.dispatchEvent(new CustomEvent('CONTROLBAR', { detail: { Category: category, Language: '' } }));
}

/** Runs in the page: the assistant panel's nodes read as entries, top first. */
export function assistantEntries() {
  const nodes = /** @type {HTMLElement[]} */ ([...window.quorPage.AssistantPanel.Panel.childNodes]);
  const entries = [];
  for (let i = 0; i < nodes.length; ) {
    const [a, b, c] = nodes.slice(i, i + 3);
    if (a.nodeName === 'BR' && b?.nodeType === Node.TEXT_NODE && c?.nodeName === 'BR') {
      entries.push(['request', /** @type {Node} */ (b).textContent]);
      i += 3;
    } else if (a.nodeName === 'BR' && b?.nodeName === 'SPAN' && c?.nodeName === 'BR') {
      entries.push(['action', b.innerHTML, getComputedStyle(b).color]);
      i += 3;
    } else if (a.className === 'dsa' && b?.className === 'dsb' && c?.nodeName === 'BR') {
      entries.push(['reply', b.innerHTML, b.isContentEditable]);
      i += 3;
    } else {
      entries.push([a.nodeName, a.textContent]);
      i += 1;
    }
  }
  return entries;
}

/**
 * Runs in the page: the objects added to the scene, with the attributes the page
 * writes (the runtime reflects its other fields as attributes too), and the
 * geometry's subdivision as the runtime took it.
 */
export function sceneObjects() {
  const pick = (node, names) => Object.fromEntries(names.map((name) => [name, node.getAttribute(name)]));
  return [...window.quorPage.ScenePanel.Scene.children]
    .filter((node) => node.localName === 'transform' && node.firstElementChild?.localName === 'shape')
    .map((transform) => {
      const shape = /** @type {Element} */ (transform.firstElementChild);
      const [geometry, appearance] = shape.children;
      // the runtime's own node, kept on the element
      const runtime = /** @type {any} */ (geometry)._x3domNode;
      const subdivision = runtime?._vf.subdivision;
      return {
        transform: pick(transform, ['translation', 'scale', 'rotation']),
        onclick: shape.getAttribute('onclick'),
        geometry: [
          geometry.localName,
          typeof subdivision === 'number' ? String(subdivision) : subdivision ? `${subdivision.x} ${subdivision.y}` : null,
        ],
        material: pick(appearance.firstElementChild, ['diffuseColor', 'emissiveColor', 'subdivision']),
        inRuntime: Boolean(/** @type {any} */ (transform)._x3domNode && runtime),
      };
    });
}

/** Runs in the page: the computed visibility of each panel's base. */
export function panelVisibility() {
  const page = window.quorPage;
  const state = (element) => getComputedStyle(element).visibility;
  return {
    UVArea: state(document.getElementById('UVAREA')),
    Assistant: state(page.AssistantPanel.PanelBase),
    Scene: state(page.ScenePanel.OuterDiv),
    Sticker: state(document.getElementById('STICKER')),
  };
}
