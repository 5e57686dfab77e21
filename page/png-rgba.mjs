// The page's images are RGBA PNGs. rsvg-convert (through cairo) writes an opaque
// drawing as RGB, so such a PNG is re-encoded here with an opaque alpha channel.
// Only what rsvg-convert writes is handled: 8-bit RGB or RGBA, not interlaced.
import { crc32, deflateSync } from 'node:zlib';
import { decodePng, pngChunks, pngHeader, PngSignature } from './png-decode.mjs';

const RGB = 2;
const RGBA = 6;

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])) >>> 0, 0);
  return Buffer.concat([head, data, crc]);
}

/** The PNG as 8-bit RGBA: unchanged if it is already, an opaque alpha channel added to RGB. */
export function asRgbaPng(png) {
  const all = pngChunks(png);
  const { width, height, depth, colourType, interlace } = pngHeader(all);
  if (depth === 8 && colourType === RGBA) return png;
  if (depth !== 8 || colourType !== RGB || interlace !== 0) {
    throw new Error(`cannot make RGBA from a PNG of depth ${depth}, colour type ${colourType}, interlace ${interlace}`);
  }
  const rgb = decodePng(png).pixels;
  const rgba = Buffer.alloc(height * (width * 4 + 1));
  for (let y = 0; y < height; y++) {
    const row = y * (width * 4 + 1); // its filter byte stays 0: none
    for (let x = 0; x < width; x++) {
      rgb.copy(rgba, row + 1 + x * 4, (y * width + x) * 3, (y * width + x) * 3 + 3);
      rgba[row + 1 + x * 4 + 3] = 0xff;
    }
  }
  const header = Buffer.from(all.find((c) => c.type === 'IHDR').data);
  header[9] = RGBA;
  return Buffer.concat([
    PngSignature,
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(rgba, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}
