// A mend to the X3DOM runtime the scene panel hands its scene to.
//
// The panel's navigation allows every mode ("ANY"), so a user can press "l" over
// the drawing and switch to look-at navigation. In that mode the runtime's
// release handler measures from the viewer's last position (`_from`) when the
// pointer is released on an object, but only the other modes' moves ever set
// that position: a plain click on an object right after the switch threw on
// every click. The position is the view's own eye point until a move sets it.

interface Vector {
  x: number;
}

interface ViewMatrix {
  inverse(): { e3(): Vector };
}

interface Viewarea {
  _from?: Vector;
  getViewMatrix(): ViewMatrix;
  onMouseRelease(...args: unknown[]): unknown;
}

export interface X3DOMRuntimeClasses {
  Viewarea?: { prototype: Viewarea };
}

const mended = new WeakSet<object>();

/** Gives the runtime's viewer its eye point before a release reads it; once per runtime. */
export function mendLookAtRelease(runtime: X3DOMRuntimeClasses | undefined): void {
  const prototype = runtime?.Viewarea?.prototype;
  if (!prototype || mended.has(prototype)) return;
  mended.add(prototype);
  const release = prototype.onMouseRelease;
  prototype.onMouseRelease = function (this: Viewarea, ...args: unknown[]) {
    if (this._from === undefined) this._from = this.getViewMatrix().inverse().e3();
    return release.apply(this, args);
  };
}
