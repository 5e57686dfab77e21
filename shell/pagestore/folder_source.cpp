#include "pagestore/folder_source.hpp"

#include <fstream>
#include <iterator>

namespace quor::pagestore {
namespace {

// A key names a file below the root only if every segment is a plain name.
bool safeKey(std::string_view key) {
  if (!key.starts_with('/') || key.size() < 2) return false;
  std::size_t start = 1;
  while (start <= key.size()) {
    const std::size_t end = std::min(key.find('/', start), key.size());
    const std::string_view segment = key.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == ".." ||
        segment.find_first_of(std::string_view("\0\\", 2)) != std::string_view::npos) {
      return false;
    }
    start = end + 1;
  }
  return true;
}

}  // namespace

FolderSource::FolderSource(std::filesystem::path root) : root_(std::filesystem::canonical(root)) {}

std::optional<Bytes> FolderSource::get(std::string_view key) const {
  if (!safeKey(key)) return std::nullopt;
  std::error_code error;
  const auto file = std::filesystem::canonical(root_ / std::filesystem::path(key.substr(1)), error);
  if (error) return std::nullopt;
  // A symbolic link may not lead out of the folder.
  const auto relative = file.lexically_relative(root_);
  if (relative.empty() || *relative.begin() == "..") return std::nullopt;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace quor::pagestore
