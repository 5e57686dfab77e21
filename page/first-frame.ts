// The moment the started page is first on screen: two animation frames after the
// last start-up step, the first frame that shows it has been drawn. The shell
// waits for it before it tells anyone the window shows the page.

/** Resolves with the page's clock (ms since navigation) once the drawn page has been presented. */
export function announceFirstFrame(): Promise<number> {
  return new Promise((resolve) => {
    requestAnimationFrame(() =>
      requestAnimationFrame(() => {
        performance.mark('quor:first-frame');
        resolve(performance.now());
      }),
    );
  });
}
