/*
 * Looks up compiled-in page entries by hashing a key to a single slot and confirming that the
 * entry there has the same key. It then Brotli-decompresses that entry into a new buffer, which
 * must be exactly the recorded size. get() chains find() and decompress(), and the iterator reuses
 * decompress() for each entry in table order.
 */
#include "pagestore/page_store.hpp"

#include "pagestore/brotli_codec.hpp"

namespace quor::pagestore {

std::optional<std::size_t> PageStore::find(std::string_view key) const {
  const auto& slots = table_->slots;
  if (slots.empty()) return std::nullopt;
  // The slot count is a power of two, so masking with size - 1 picks a slot; with 8 slots a hash
  // ending in 0x1D lands in slot 5.
  const std::uint16_t slot = slots[keyHash(key, table_->seed) & (slots.size() - 1)];
  // A slot holds entry index + 1, so 0 means empty; a larger value would index past the entries.
  if (slot == 0 || slot > table_->entries.size()) return std::nullopt;
  const std::size_t index = slot - 1u;
  // Only one slot is probed, so a key that is not stored can still land on an occupied slot; the
  // key comparison turns that into a miss.
  if (table_->entries[index].key != key) return std::nullopt;
  return index;
}

std::optional<Bytes> PageStore::decompress(const StoredEntry& entry) const {
  auto bytes = brotliDecompress(entry.data, entry.servedSize, entry.servedSize);
  // A failed decode and an output whose length differs from servedSize both yield nothing.
  if (!bytes || bytes->size() != entry.servedSize) return std::nullopt;
  return bytes;
}

std::optional<Bytes> PageStore::get(std::string_view key) const {
  const auto index = find(key);
  if (!index) return std::nullopt;
  return decompress(table_->entries[*index]);
}

// The key is ignored: every page gets the table's script hashes, and the inline list stays empty.
PageHashes PageStore::hashes(std::string_view /*htmlKey*/) const {
  PageHashes result;
  result.scriptHashes.assign(table_->scriptHashes.begin(), table_->scriptHashes.end());
  return result;
}

PageStore::Iterator::value_type PageStore::Iterator::operator*() const {
  const StoredEntry& entry = store_->entries()[index_];
  return {entry.key, store_->decompress(entry)};
}

}  // namespace quor::pagestore
