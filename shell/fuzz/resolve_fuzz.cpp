// Request resolution against the real compiled-in store: arbitrary path bytes.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "pagestore/page_store.hpp"
#include "pagestore/resolve.hpp"
#include "pagestore/utf8.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const quor::pagestore::PageStore store;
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
  if (!store.find(response->key)) std::abort();
  if (response->key.ends_with(".html") &&
      !quor::pagestore::isValidUtf8(quor::pagestore::asText(response->body))) {
    std::abort();
  }
  return 0;
}
