#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quor::pagestore {

using Sha256Digest = std::array<std::uint8_t, 32>;

// Incremental SHA-256 (FIPS 180-4).
class Sha256 {
 public:
  Sha256();
  void update(std::span<const std::uint8_t> data);
  Sha256Digest finish();

 private:
  void compress(const std::uint8_t* block);

  std::array<std::uint32_t, 8> state_;
  std::array<std::uint8_t, 64> buffer_{};
  std::size_t buffered_ = 0;
  std::uint64_t length_ = 0;
};

Sha256Digest sha256(std::span<const std::uint8_t> data);

// Standard alphabet, padded with '='.
std::string base64(std::span<const std::uint8_t> data);

// The content-security source expression of a script: 'sha256-<base64>'.
std::string scriptHash(std::span<const std::uint8_t> script);

}  // namespace quor::pagestore
