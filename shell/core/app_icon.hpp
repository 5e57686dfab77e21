#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quor::shell {

inline constexpr int kIconSize = 16;

// The default window icon: 16 x 16 RGBA pixels, row by row (1,024 bytes).
const std::array<std::uint8_t, kIconSize * kIconSize * 4>& appIconPixels();

// A PNG file of RGBA pixels (8 bits per channel, uncompressed deflate blocks).
std::string encodePng(const std::uint8_t* rgba, int width, int height);

}  // namespace quor::shell
