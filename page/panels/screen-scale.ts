// ScreenScale: how much smaller the control bar's two images draw on a smaller
// screen. Fixed once at load from the screen's width in CSS pixels.

export type ScreenScale = 1 | 1.25 | 1.5;

export function screenScaleFor(screenWidth: number): ScreenScale {
  if (screenWidth > 1919) return 1;
  if (screenWidth > 1535) return 1.25;
  return 1.5;
}

/** An image's width attribute: its full-size width divided by the scale, the fraction dropped. */
export function scaledImageWidth(fullWidth: number, scale: ScreenScale): number {
  return Math.trunc(fullWidth / scale);
}
