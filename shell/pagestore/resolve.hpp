#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "pagestore/page_source.hpp"

namespace quor::pagestore {

enum class DiagnosticLevel { Debug, Error };

// Receives the resolver's diagnostics; the caller decides where they go.
using DiagnosticSink = std::function<void(DiagnosticLevel, std::string_view)>;

struct PageResponse {
  std::string key;  // the store key that was served
  Bytes body;
  std::string mime;
};

// The path as looked up: one trailing "/" dropped, percent-decoded (lossy
// UTF-8), then "index.html" when empty, else without one leading "/".
std::string normalizeRequestPath(std::string_view requestPath);

// Serves one request path: the path itself, then path.html, path/index.html
// and index.html, announcing each fallback. Nothing when no key matches.
std::optional<PageResponse> resolveRequest(std::string_view requestPath, const PageSource& source,
                                           const DiagnosticSink& diagnostics);

}  // namespace quor::pagestore
