// Reads the pixels of a PNG: 8-bit greyscale, grey and alpha, RGB or RGBA, not
// interlaced. That covers what rsvg-convert writes for the page's images and
// what WebDriver screenshots and ImageMagick's PNG24/PNG32 give the tests.
import { inflateSync } from 'node:zlib';

export const PngSignature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
/** Channels per pixel by colour type (0 grey, 2 RGB, 4 grey and alpha, 6 RGBA). */
const CHANNELS = { 0: 1, 2: 3, 4: 2, 6: 4 };

/** The chunks of `png` in order, each { type, data }. */
export function pngChunks(png) {
  const data = Buffer.from(png);
  if (!data.subarray(0, 8).equals(PngSignature)) throw new Error('not a PNG');
  const found = [];
  for (let at = 8; at < data.length; ) {
    const length = data.readUInt32BE(at);
    found.push({ type: data.toString('latin1', at + 4, at + 8), data: data.subarray(at + 8, at + 8 + length) });
    at += 12 + length;
  }
  return found;
}

/** The IHDR fields of `png`'s chunks. */
export function pngHeader(chunks) {
  const ihdr = chunks.find((c) => c.type === 'IHDR')?.data;
  if (!ihdr) throw new Error('PNG without a header');
  return { width: ihdr.readUInt32BE(0), height: ihdr.readUInt32BE(4), depth: ihdr[8], colourType: ihdr[9], interlace: ihdr[12] };
}

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

/**
 * Decodes `png` into { width, height, channels, pixels, pixel(x, y) -> [r, g, b] }:
 * `pixels` holds the rows without their filters, width * channels bytes each.
 */
export function decodePng(png) {
  const chunks = pngChunks(png);
  const { width, height, depth, colourType, interlace } = pngHeader(chunks);
  const channels = CHANNELS[colourType];
  if (depth !== 8 || !channels || interlace !== 0) {
    throw new Error(`unsupported PNG: depth ${depth}, colour type ${colourType}, interlace ${interlace}`);
  }
  const raw = inflateSync(Buffer.concat(chunks.filter((c) => c.type === 'IDAT').map((c) => c.data)));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = y * stride;
    for (let i = 0; i < stride; i++) {
      const left = i >= channels ? pixels[out + i - channels] : 0;
      const up = y > 0 ? pixels[out - stride + i] : 0;
      const upLeft = y > 0 && i >= channels ? pixels[out - stride + i - channels] : 0;
      const predictor = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      if (predictor === undefined) throw new Error(`bad PNG filter ${filter}`);
      pixels[out + i] = (line[i] + predictor) & 0xff;
    }
  }
  return {
    width,
    height,
    channels,
    pixels,
    pixel(x, y) {
      const at = y * stride + x * channels;
      return channels < 3 ? [pixels[at], pixels[at], pixels[at]] : [pixels[at], pixels[at + 1], pixels[at + 2]];
    },
  };
}
