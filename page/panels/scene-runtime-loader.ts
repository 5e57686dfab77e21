// The X3DOM runtime (about 850 KB of script), its stylesheet and jQuery, which
// the document loaded with it, come from the program's store when the scene
// panel first shows: nothing before the page's first frame waits for them.

/** The store's paths of the runtime's files; the page build fills them in. */
declare const QUOR_SCENE_RUNTIME_FILES: { readonly Stylesheet: string; readonly Scripts: readonly string[] };

let loading: Promise<void> | undefined;

/** Loads the runtime's files once; settles when each has loaded or failed (a runtime that fails leaves the scene empty). */
export function loadSceneRuntime(): Promise<void> {
  loading ??= new Promise((resolve) => {
    const { Stylesheet, Scripts } = QUOR_SCENE_RUNTIME_FILES;
    const link = document.createElement('link');
    link.rel = 'stylesheet';
    link.type = 'text/css';
    link.href = Stylesheet;
    const scripts = Scripts.map((src) => {
      const script = document.createElement('script');
      // In the document's order: jQuery, then the runtime.
      script.async = false;
      script.src = src;
      return script;
    });
    let waiting = scripts.length + 1;
    const settle = (): void => {
      waiting -= 1;
      if (waiting === 0) resolve();
    };
    for (const element of [link, ...scripts]) {
      element.addEventListener('load', settle, { once: true });
      element.addEventListener('error', settle, { once: true });
    }
    document.head.append(link, ...scripts);
  });
  return loading;
}
