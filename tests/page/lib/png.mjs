// @ts-check
// Reads the pixels of a PNG, for tests that look at what an engine really drew:
// the build's own decoder (8-bit greyscale, RGB or RGBA, not interlaced: what
// WebDriver screenshots and ImageMagick's PNG24/PNG32 give).
export { decodePng } from '../../../page/png-decode.mjs';
