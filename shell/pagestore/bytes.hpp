/*
 * Converts between byte buffers and text. asText views the bytes without copying, so the view
 * lives only as long as the bytes; toBytes copies.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quor::pagestore {

using Bytes = std::vector<std::uint8_t>;

inline std::string_view asText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes toBytes(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

}  // namespace quor::pagestore
