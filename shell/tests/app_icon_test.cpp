/*
 * Checks the built-in application icon: its 16×16 RGBA pixels, with a transparent corner and an
 * opaque tile, and the PNG encoding of those pixels. The PNG is read at fixed byte offsets. Its
 * image data sits in one uncompressed block, so each row can be compared with the pixel array
 * directly.
 */
#include "core/app_icon.hpp"

#include <gtest/gtest.h>

namespace quor::shell {
namespace {

// Reads four bytes from an offset as a big-endian unsigned number, the byte order PNG uses for
// sizes.
std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

TEST(AppIcon, SixteenSquareRgba) {
  const auto& pixels = appIconPixels();
  // 16 × 16 pixels × 4 bytes = 1024.
  EXPECT_EQ(pixels.size(), 1024u);
  EXPECT_EQ(pixels[3], 0);                       // rounded corner: transparent
  EXPECT_EQ(pixels[(1 * 16 + 1) * 4 + 3], 255);  // the tile: opaque
}

TEST(AppIcon, PngCarriesThePixelsUncompressed) {
  const auto& pixels = appIconPixels();
  const std::string png = encodePng(pixels.data(), kIconSize, kIconSize);
  ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n"));
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  EXPECT_EQ(bigEndian(png, 16), 16u);
  EXPECT_EQ(bigEndian(png, 20), 16u);
  EXPECT_EQ(png.substr(24, 2), std::string("\x08\x06", 2));  // 8-bit RGBA
  EXPECT_EQ(bigEndian(png, 29), 0x1FF3FF61u) << "IHDR CRC";
  // IDAT: zlib header, one stored block of 16 rows of (filter 0 + 64 bytes).
  EXPECT_EQ(png.substr(37, 4), "IDAT");
  // Offset 41 follows the IDAT type; the two zlib header bytes are skipped to reach the stored
  // block.
  const std::size_t block = 41 + 2;
  EXPECT_EQ(png[block], '\x01');
  // The stored block's length is little-endian: 16 rows × 65 bytes = 1040.
  EXPECT_EQ(
      static_cast<std::uint8_t>(png[block + 1]) | (static_cast<std::uint8_t>(png[block + 2]) << 8),
      16 * 65);
  // Row 5 starts after the 5-byte block header (type, length, complement) and five earlier rows of
  // 65 bytes.
  const std::size_t row5 = block + 5 + 5 * 65;
  EXPECT_EQ(png[row5], '\0');
  EXPECT_EQ(png.compare(row5 + 1, 64, reinterpret_cast<const char*>(pixels.data()) + 5 * 64, 64),
            0);
  EXPECT_EQ(png.substr(png.size() - 8), std::string("\xAE\x42\x60\x82", 4).insert(0, "IEND"));
}

}  // namespace
}  // namespace quor::shell
