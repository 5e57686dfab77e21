// @ts-check
// The document as the program serves it: its head, its local resources, the page
// script and stylesheet from the store, and (in the real program) the command bridge.
// In a program of its own: the resources are those of the process's first load, and
// the bridge is the one the program set up at its start.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { engine, openApp } from './lib/app.mjs';

let app;
before(async () => {
  app = await openApp({ freshProcess: true });
});
after(() => app?.close());

describe('the document', () => {
  it('has the head and body the page relies on', async () => {
    const doc = await app.eval(() => ({
      title: document.title,
      lang: document.documentElement.lang,
      charset: document.characterSet,
      viewport: document.querySelector('meta[name=viewport]')?.getAttribute('content'),
      bodyId: document.body.id,
      bodyClass: document.body.className,
      moduleScripts: [.../** @type {NodeListOf<HTMLScriptElement>} */ (document.querySelectorAll('script[type=module]'))].map((s) => [
        new URL(s.src).pathname,
        s.hasAttribute('crossorigin'),
      ]),
      classicScripts: [.../** @type {NodeListOf<HTMLScriptElement>} */ (document.querySelectorAll('script[src]:not([type])'))].map((s) => new URL(s.src).pathname),
      stylesheets: [.../** @type {NodeListOf<HTMLLinkElement>} */ (document.querySelectorAll('link[rel=stylesheet]'))].map((l) => new URL(l.href).pathname),
      // the page stylesheet before the page script, which reads the theme's values from it as it starts
      styleBeforeScript: Boolean(
        document.querySelector('link[rel=stylesheet]')?.compareDocumentPosition(/** @type {Node} */ (document.querySelector('script[type=module]'))) &
          Node.DOCUMENT_POSITION_FOLLOWING,
      ),
      // the font faces, written in the head before the page stylesheet, which names some of the same families
      fontFaces: [.../** @type {NodeListOf<HTMLStyleElement>} */ (document.querySelectorAll('head > style'))].map((style) => [
        [...(style.sheet?.cssRules ?? [])].filter((rule) => rule instanceof CSSFontFaceRule).length,
        Boolean(style.compareDocumentPosition(document.querySelector('link[rel=stylesheet]')) & Node.DOCUMENT_POSITION_FOLLOWING),
      ]),
    }));
    assert.equal(doc.title, 'quor');
    assert.equal(doc.lang, 'en');
    assert.equal(doc.charset, 'UTF-8');
    assert.equal(doc.viewport, 'width=device-width, initial-scale=1.0');
    assert.equal(doc.bodyId, 'BODY');
    assert.equal(doc.bodyClass, 'sBODY');
    assert.equal(doc.moduleScripts.length, 1);
    assert.match(doc.moduleScripts[0][0], /^\/assets\/index-[\w-]+\.js$/);
    assert.equal(doc.moduleScripts[0][1], true);
    // jQuery, the X3DOM runtime and its stylesheet load when the scene first shows, not before the first frame.
    assert.deepEqual(doc.classicScripts, []);
    // Only the page stylesheet is fetched before the first frame; the font faces are in the head.
    assert.equal(doc.stylesheets.length, 1);
    assert.match(doc.stylesheets[0], /^\/assets\/index-[\w-]+\.css$/);
    assert.ok(doc.styleBeforeScript, 'the page stylesheet comes before the page script');
    assert.equal(doc.fontFaces.length, 1);
    assert.ok(doc.fontFaces[0][0] > 40 && doc.fontFaces[0][1], JSON.stringify(doc.fontFaces));
  });

  it('fetches only the faces its first frame draws; a face loads when text is first drawn in it', async () => {
    const faces = await app.evalAsync(async () => {
      await window.quorPage.FirstFrameShown;
      const statuses = (family) => [...new Set([...document.fonts].filter((f) => f.family.replace(/"/g, '') === family).map((f) => f.status))];
      const atStart = { caladea: statuses('Caladea'), script: statuses('Petit Formal Script'), garamond: statuses('EB Garamond') };
      // Text first drawn in a face not loaded yet: once a frame has drawn it, the face loads and the text draws in it, not in the fallback.
      const span = (font) => {
        const element = document.createElement('span');
        element.style.cssText = `position:absolute; left:10px; top:10px; z-index:1000; white-space:nowrap; font:40px ${font}`;
        element.textContent = 'Aa quor';
        return element;
      };
      const [probe, fallback] = [span('"Petit Formal Script", serif'), span('serif')];
      document.body.append(probe, fallback);
      await new Promise((resolve) => requestAnimationFrame(resolve));
      await document.fonts.ready;
      const drawn = { statuses: statuses('Petit Formal Script'), differs: probe.getBoundingClientRect().width !== fallback.getBoundingClientRect().width };
      probe.remove();
      fallback.remove();
      return { atStart, drawn };
    });
    assert.deepEqual(faces.atStart.caladea, ['unloaded']);
    assert.deepEqual(faces.atStart.script, ['unloaded']);
    // chapter 44 draws upright literals in EB Garamond: that face, and not its italic or bold ones
    assert.deepEqual(faces.atStart.garamond.sort(), ['loaded', 'unloaded']);
    assert.ok(faces.drawn.statuses.includes('loaded') && faces.drawn.differs, JSON.stringify(faces.drawn));
  });

  it('runs the page script as a module and applies the page stylesheet', async () => {
    const state = await app.eval(() => ({
      published: Object.keys(window.quorPage ?? {}),
      masterFontSize: getComputedStyle(document.documentElement).getPropertyValue('--MasterFontSize').trim(),
      sheetLoaded: [...document.styleSheets].some((s) => /\/assets\/index-[\w-]+\.css$/.test(s.href ?? '')),
    }));
    assert.ok(state.published.includes('GlobalSettings'), 'the page script published its records');
    assert.equal(state.masterFontSize, '16px');
    assert.equal(state.sheetLoaded, true);
  });

  it('loads jQuery, the X3DOM runtime (when the scene first shows) and the fonts from its own origin, with no network', async () => {
    const loaded = await app.evalAsync(async () => {
      const atStart = [typeof window.jQuery, typeof window.x3dom];
      window.quorPage.ScenePanel.setVisibility('visible');
      for (let i = 0; i < 600 && typeof window.x3dom?.nodeTypes?.Transform !== 'function'; i++) await new Promise((r) => setTimeout(r, 50));
      window.quorPage.ScenePanel.setVisibility('hidden');
      const families = ['Source Sans 3', 'EB Garamond', 'Caladea', 'Caladea Italic', 'Petit Formal Script', 'STIX Two Text'];
      const faces = {};
      for (const family of families) faces[family] = (await document.fonts.load(`16px "${family}"`, 'Aa')).length;
      const resources = performance.getEntriesByType('resource').map((e) => new URL(e.name));
      return {
        atStart,
        jquery: window.jQuery?.fn?.jquery,
        x3dom: typeof window.x3dom?.nodeTypes?.Transform,
        x3domStyle: [...document.styleSheets].some((s) => (s.href ?? '').endsWith('/vendor/x3dom.css')),
        faces,
        origins: [...new Set(resources.map((u) => u.origin))],
        // the faces load with no network, so their files come from the page's own origin; check one is served
        fontFile: await fetch('/fonts/files/stix-two-text-latin-wght-normal.woff2').then((r) => [r.status, r.headers.get('content-type')]),
        pageOrigin: location.origin,
      };
    });
    assert.deepEqual(loaded.atStart, ['undefined', 'undefined']);
    assert.equal(loaded.jquery, '3.3.1');
    assert.equal(loaded.x3dom, 'function');
    assert.equal(loaded.x3domStyle, true);
    for (const [family, count] of Object.entries(loaded.faces)) assert.ok(count > 0, `${family} has a loaded face`);
    assert.deepEqual(loaded.fontFile, [200, 'font/woff2']);
    for (const origin of loaded.origins) assert.equal(origin, loaded.pageOrigin, 'every resource is the page’s own');
  });
});

describe('the command bridge', { skip: engine !== 'webkit' && 'only the real program has a shell' }, () => {
  const invoke = (command, args) =>
    app.evalAsync(
      (c, a) => /** @type {any} */ (window.quorShell).invoke(c, a).then((value) => ({ value }), (error) => ({ error: String(error?.message ?? error) })),
      command,
      args,
    );

  it('serves the page from the app-private origin', async () => {
    assert.equal(await app.eval(() => location.href), 'quor://app/index.html');
  });

  it('answers greet with the given name, unchanged', async () => {
    for (const name of ['abc', '  Zoë <b>&amp;</b> ', '']) {
      const { value } = await invoke('greet', { name });
      assert.equal(typeof value, 'string');
      assert.ok(value.includes(`, ${name}!`), `greeting for ${JSON.stringify(name)}: ${value}`);
      assert.match(value, /native backend/);
    }
  });

  it('rejects greet arguments it cannot read, with the exact messages', async () => {
    const prefix = 'invalid args `name` for command `greet`: ';
    const cases = [
      [{}, 'command greet missing required key name'],
      [{ other: 'x' }, 'command greet missing required key name'],
      [{ name: 5 }, 'invalid type: integer `5`, expected a string'],
      [{ name: true }, 'invalid type: boolean `true`, expected a string'],
      [{ name: null }, 'invalid type: null, expected a string'],
      [{ name: ['a'] }, 'invalid type: sequence, expected a string'],
      [{ name: { a: 1 } }, 'invalid type: map, expected a string'],
    ];
    for (const [args, reason] of cases) {
      assert.deepEqual(await invoke('greet', args), { error: prefix + reason }, JSON.stringify(args));
    }
    const bytes = await app.evalAsync(() =>
      /** @type {any} */ (window.quorShell).invoke('greet', new Uint8Array([1, 2, 3])).then((value) => ({ value }), (error) => ({ error: String(error?.message ?? error) })),
    );
    assert.deepEqual(bytes, {
      error: prefix + 'command greet expected a value for key name but the IPC call used a bytes payload',
    });
  });

  it('knows no other command, compared exactly', async () => {
    for (const command of ['Greet', 'greet2', 'GREET', ' greet', '']) {
      assert.deepEqual(await invoke(command, { name: 'x' }), { error: `Command ${command} not found` });
    }
  });

  it('refuses calls from frames of other origins', async () => {
    const fromFrame = await app.evalAsync(
      () =>
        new Promise((resolve) => {
          window.addEventListener('message', (event) => resolve(event.data), { once: true });
          const frame = document.createElement('iframe');
          frame.sandbox = 'allow-scripts'; // an opaque origin of its own
          frame.srcdoc = `<script>
            const report = (result) => parent.postMessage({ shell: typeof window.quorShell, ...result }, '*');
            const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.quor;
            if (!handler) report({ absent: true });
            else handler.postMessage(JSON.stringify({ token: '', cmd: 'greet', args: { name: 'x' }, bytes: false }))
              .then((value) => report({ value: String(value) }), (error) => report({ error: String(error && error.message || error) }));
          <\/script>`;
          document.body.append(frame);
        }),
    );
    assert.equal(fromFrame.shell, 'undefined', 'the frame gets no bridge object');
    assert.equal(fromFrame.value, undefined, `the frame's call was answered: ${fromFrame.value}`);
    if (!fromFrame.absent) assert.match(fromFrame.error, /^Command greet refused: /);
  });

  it('refuses to open addresses outside mailto, tel, http and https', async () => {
    for (const url of ['file:///etc/passwd', 'javascript:alert(1)', 'data:text/html,x', 'quor://app/index.html', 'ftp://x', '']) {
      const result = await invoke('open_url', { url });
      assert.ok(result.error, `${url} was refused`);
    }
  });
});
