/*
 * Builds the default window icon at compile time from a character picture and writes RGBA pixels
 * out as a minimal PNG file. drawIcon turns the art into a flat RGBA array kept in kPixels, which
 * appIconPixels hands out. encodePng wraps any row-major RGBA buffer in stored deflate blocks
 * inside a zlib stream, adds its checksum, and emits the IHDR, IDAT and IEND chunks through
 * putChunk.
 */
#include "core/app_icon.hpp"

#include <algorithm>
#include <string_view>

namespace quor::shell {
namespace {

// A white "q" on a rounded indigo tile; '.' is transparent, '#' the tile,
// 'o' the glyph, '+' the glyph's soft edge.
constexpr std::array<std::string_view, kIconSize> kArt = {
    ".##############.",  //
    "################",  //
    "################",  //
    "####+oooooo#####",  //
    "###+oo+##+oo####",  //
    "###oo####oo#####",  //
    "###oo####oo#####",  //
    "###oo####oo#####",  //
    "###+oo+#+ooo####",  //
    "####+oooo+oo####",  //
    "##########oo####",  //
    "##########oo####",  //
    "##########oo+###",  //
    "##########+oo###",  //
    "################",  //
    ".##############.",  //
};

// Each art character picks one colour; '.' and any character not in the switch stay all zero,
// which is fully transparent. The pixel at row 1, column 2 starts at byte (1*16+2)*4 = 72.
constexpr std::array<std::uint8_t, kIconSize * kIconSize * 4> drawIcon() {
  std::array<std::uint8_t, kIconSize * kIconSize * 4> pixels{};
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      std::uint8_t r = 0, g = 0, b = 0, a = 0;
      switch (kArt[y][x]) {
        case '#':
          r = 0x3b, g = 0x3f, b = 0xa8, a = 0xff;
          break;
        case 'o':
          r = 0xff, g = 0xff, b = 0xff, a = 0xff;
          break;
        case '+':
          r = 0x9d, g = 0x9f, b = 0xd4, a = 0xff;
          break;
        default:
          break;
      }
      const int i = (y * kIconSize + x) * 4;
      pixels[i] = r;
      pixels[i + 1] = g;
      pixels[i + 2] = b;
      pixels[i + 3] = a;
    }
  }
  return pixels;
}

constexpr auto kPixels = drawIcon();

std::uint32_t crc32(std::string_view data) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char c : data) {
    crc ^= static_cast<std::uint8_t>(c);
    // Bitwise CRC-32 as PNG uses it. 0u - (crc & 1) is all ones when the low bit is set, so the
    // polynomial is XORed in only then, with no branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void putBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

// The length field counts only the data, while the CRC covers type and data together, which is why
// they are joined into one body first.
void putChunk(std::string& out, std::string_view type, std::string_view data) {
  putBigEndian(out, static_cast<std::uint32_t>(data.size()));
  std::string body(type);
  body += data;
  out += body;
  putBigEndian(out, crc32(body));
}

}  // namespace

const std::array<std::uint8_t, kIconSize * kIconSize * 4>& appIconPixels() {
  return kPixels;
}

std::string encodePng(const std::uint8_t* rgba, int width, int height) {
  std::string raw;  // each row: filter type 0, then the pixels
  for (int y = 0; y < height; ++y) {
    raw.push_back('\0');
    raw.append(reinterpret_cast<const char*>(rgba) + static_cast<std::size_t>(y) * width * 4,
               static_cast<std::size_t>(width) * 4);
  }
  std::string zlib = "\x78\x01";
  std::uint32_t a = 1, b = 0;
  for (const char c : raw) {
    a = (a + static_cast<std::uint8_t>(c)) % 65521;
    b = (b + a) % 65521;
  }
  // Stored deflate blocks hold at most 65535 bytes each, and the offset == 0 clause still writes
  // one empty final block when there are no rows. A 16 x 16 icon gives 16 rows of 65 bytes, 1040
  // in all. That is one final block with length bytes 0x10, 0x04 in little-endian order, followed
  // by their complement.
  for (std::size_t offset = 0; offset < raw.size() || offset == 0; offset += 65535) {
    const std::size_t length = std::min<std::size_t>(65535, raw.size() - offset);
    const bool last = offset + length >= raw.size();
    zlib.push_back(last ? '\x01' : '\x00');
    zlib.push_back(static_cast<char>(length & 0xFF));
    zlib.push_back(static_cast<char>(length >> 8));
    zlib.push_back(static_cast<char>(~length & 0xFF));
    zlib.push_back(static_cast<char>((~length >> 8) & 0xFF));
    zlib.append(raw, offset, length);
    if (last) break;
  }
  // The Adler-32 of the uncompressed rows, written big-endian, ends the zlib stream.
  putBigEndian(zlib, (b << 16) | a);

  std::string header;
  putBigEndian(header, static_cast<std::uint32_t>(width));
  putBigEndian(header, static_cast<std::uint32_t>(height));
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace

  std::string png = "\x89PNG\r\n\x1a\n";
  putChunk(png, "IHDR", header);
  putChunk(png, "IDAT", zlib);
  putChunk(png, "IEND", {});
  return png;
}

}  // namespace quor::shell
