#pragma once

#include <filesystem>

#include "pagestore/page_source.hpp"

namespace quor::pagestore {

// Page files read from a folder on every request (development mode of
// quor-pageserve). Keys map to files below the folder and never outside it.
class FolderSource final : public PageSource {
 public:
  explicit FolderSource(std::filesystem::path root);
  std::optional<Bytes> get(std::string_view key) const override;

 private:
  std::filesystem::path root_;  // canonical
};

}  // namespace quor::pagestore
