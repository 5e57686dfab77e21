#pragma once

#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pagestore/page_source.hpp"
#include "pagestore/store_table.hpp"

namespace quor::pagestore {

struct PageHashes {
  std::vector<std::string> scriptHashes;
  std::vector<std::string> inlineScriptHashes;  // only collected with a content-security policy
};

// The read-only table of page files compiled into the program. Every get()
// decompresses afresh into a new buffer; nothing is cached.
class PageStore final : public PageSource {
 public:
  explicit PageStore(const StoredTable& table = compiledTable()) : table_(&table) {}

  std::optional<Bytes> get(std::string_view key) const override;

  // Index of the entry stored under `key`, found with a single slot probe.
  std::optional<std::size_t> find(std::string_view key) const;

  std::span<const StoredEntry> entries() const { return table_->entries; }

  // Script hashes plus the inline-script hashes of `htmlKey` (none: no policy is configured).
  PageHashes hashes(std::string_view htmlKey) const;

  class Iterator {
   public:
    using value_type = std::pair<std::string_view, std::optional<Bytes>>;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    Iterator(const PageStore* store, std::size_t index) : store_(store), index_(index) {}
    value_type operator*() const;
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator old = *this;
      ++index_;
      return old;
    }
    bool operator==(const Iterator&) const = default;

   private:
    const PageStore* store_ = nullptr;
    std::size_t index_ = 0;
  };

  struct Range {
    const PageStore* store;
    Iterator begin() const { return {store, 0}; }
    Iterator end() const { return {store, store->entries().size()}; }
  };

  // (key, decompressed bytes) for every entry, in key order; the bytes are
  // nothing only for an entry whose stream is corrupt.
  Range iterate() const { return {this}; }

 private:
  std::optional<Bytes> decompress(const StoredEntry& entry) const;

  const StoredTable* table_;
};

}  // namespace quor::pagestore
