/*
 * An in-memory page source for tests that records every key it is asked for. It also provides a
 * diagnostic log whose sink stores each message with its level for later comparison.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "pagestore/page_source.hpp"
#include "pagestore/resolve.hpp"

namespace quor::pagestore::testing {

// An in-memory page source that remembers the keys it was asked for.
class MapSource final : public PageSource {
 public:
  explicit MapSource(std::map<std::string, std::string> files) : files_(std::move(files)) {}

  std::optional<Bytes> get(std::string_view key) const override {
    // Misses are recorded too, so tests can check the order in which fallback candidates were
    // tried.
    lookups.emplace_back(key);
    const auto it = files_.find(std::string(key));
    if (it == files_.end()) return std::nullopt;
    return toBytes(it->second);
  }

  // Mutable because get() is const.
  mutable std::vector<std::string> lookups;

 private:
  std::map<std::string, std::string> files_;
};

struct Diagnostic {
  DiagnosticLevel level;
  std::string message;
  bool operator==(const Diagnostic&) const = default;
};

struct DiagnosticLog {
  std::vector<Diagnostic> entries;
  DiagnosticSink sink() {
    // The sink captures this, so the log must outlive every use of the returned sink.
    return [this](DiagnosticLevel level, std::string_view message) {
      entries.push_back({level, std::string(message)});
    };
  }
};

}  // namespace quor::pagestore::testing
