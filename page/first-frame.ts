// The moment the started page is on screen as a user sees it: laid out, its text
// drawn in its own faces (a face still loading draws its text invisibly) and its
// images decoded, then two animation frames, so that frame has been presented.
// The shell waits for it before it tells anyone the window shows the page.

const nextFrame = (): Promise<void> => new Promise((resolve) => requestAnimationFrame(() => resolve()));

/** Resolves with the page's clock (ms since navigation) once the drawn page has been presented. */
export async function announceFirstFrame(): Promise<number> {
  await nextFrame(); // laid out: the faces the page draws have been asked for
  await document.fonts.ready;
  await Promise.all(Array.from(document.images, (image) => image.decode().catch(() => undefined)));
  await nextFrame();
  await nextFrame();
  performance.mark('quor:first-frame');
  return performance.now();
}
