#pragma once

// The shape of the compiled-in page table that quor-pack generates.

#include <cstdint>
#include <span>
#include <string_view>

namespace quor::pagestore {

struct StoredEntry {
  std::string_view key;                // "/" + path relative to the page folder
  std::span<const std::uint8_t> data;  // Brotli stream
  std::size_t servedSize;              // size once decompressed
};

struct StoredTable {
  std::span<const StoredEntry> entries;  // sorted by key
  std::span<const std::string_view> scriptHashes;
  // Open-addressed slots (size a power of two): entry index + 1, or 0 when empty.
  // Keys hash collision-free under `seed`, so a lookup probes exactly one slot.
  std::span<const std::uint16_t> slots;
  std::uint64_t seed;
};

constexpr std::uint64_t keyHash(std::string_view key, std::uint64_t seed) {
  std::uint64_t h = 0xcbf29ce484222325ull ^ (seed * 0x9e3779b97f4a7c15ull);
  for (const char c : key) {
    h ^= static_cast<std::uint8_t>(c);
    h *= 0x100000001b3ull;
  }
  h ^= h >> 31;
  h *= 0xbf58476d1ce4e5b9ull;
  h ^= h >> 29;
  return h;
}

// The table generated from the page folder at build time.
const StoredTable& compiledTable();

}  // namespace quor::pagestore
