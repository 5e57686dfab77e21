#pragma once

#include <optional>
#include <string_view>

#include "pagestore/bytes.hpp"

namespace quor::pagestore {

// Where page files come from: the compiled-in store, or a folder in dev mode.
class PageSource {
 public:
  virtual ~PageSource() = default;
  // The bytes stored under exactly this key ("/index.html"), or nothing.
  virtual std::optional<Bytes> get(std::string_view key) const = 0;
};

}  // namespace quor::pagestore
