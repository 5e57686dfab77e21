// Request resolution against the real compiled-in store: arbitrary path bytes.

#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "pagestore/page_store.hpp"
#include "pagestore/resolve.hpp"
#include "pagestore/utf8.hpp"

namespace {

// The store's files are fixed, so each is unpacked once: the run's time goes to
// resolving paths, not to decompressing the same page again and again.
class UnpackedOnce final : public quor::pagestore::PageSource {
 public:
  explicit UnpackedOnce(const quor::pagestore::PageSource& source) : source_(source) {}
  std::optional<quor::pagestore::Bytes> get(std::string_view key) const override {
    // Only the files found are kept (a bounded set); a key not in the store is cheap to miss.
    if (const auto kept = unpacked_.find(key); kept != unpacked_.end()) return kept->second;
    auto body = source_.get(key);
    if (body) unpacked_.emplace(std::string(key), *body);
    return body;
  }

 private:
  const quor::pagestore::PageSource& source_;
  mutable std::map<std::string, quor::pagestore::Bytes, std::less<>> unpacked_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const quor::pagestore::PageStore packed;
  static const UnpackedOnce store(packed);
  const std::string_view path(reinterpret_cast<const char*>(data), size);

  const std::string normalized = quor::pagestore::normalizeRequestPath(path);
  if (!quor::pagestore::isValidUtf8(normalized)) std::abort();

  int fallbacks = 0;
  const auto response = quor::pagestore::resolveRequest(
      path, store, [&](quor::pagestore::DiagnosticLevel level, std::string_view) {
        if (level == quor::pagestore::DiagnosticLevel::Debug) ++fallbacks;
      });
  // The store holds /index.html, so every request is answered.
  if (!response || fallbacks > 3 || response->mime.empty()) std::abort();
  if (!packed.find(response->key)) std::abort();
  if (response->key.ends_with(".html") &&
      !quor::pagestore::isValidUtf8(quor::pagestore::asText(response->body))) {
    std::abort();
  }
  return 0;
}
