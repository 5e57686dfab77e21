/*
 * Turns a raw request path into store keys and serves the first of four candidates that the source
 * holds. HTML bodies are re-encoded as UTF-8, and the type comes from the body or the requested
 * path. Each fallback is reported at debug level, and a total miss is reported as an error.
 */
#include "pagestore/resolve.hpp"

#include <array>

#include "pagestore/mime.hpp"
#include "pagestore/utf8.hpp"

namespace quor::pagestore {

std::string normalizeRequestPath(std::string_view requestPath) {
  // For example, "/docs/" becomes "docs", giving the candidates docs, docs.html, docs/index.html
  // and index.html.
  if (requestPath.ends_with('/')) requestPath.remove_suffix(1);
  std::string path = lossyUtf8(percentDecode(requestPath));
  // Both "" and "/" end up here as index.html.
  if (path.empty()) return "index.html";
  if (path.front() == '/') path.erase(0, 1);
  return path;
}

std::optional<PageResponse> resolveRequest(std::string_view requestPath, const PageSource& source,
                                           const DiagnosticSink& diagnostics) {
  const std::string path = normalizeRequestPath(requestPath);
  const std::array<std::string, 4> candidates = {path, path + ".html", path + "/index.html",
                                                 "index.html"};
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (i > 0 && diagnostics) {
      diagnostics(DiagnosticLevel::Debug,
                  "Asset `" + path + "` not found; fallback to " + candidates[i]);
    }
    const std::string key = "/" + candidates[i];
    auto body = source.get(key);
    if (!body) continue;
    if (key.ends_with(".html")) {
      // Served as UTF-8 text; no content-security policy is configured, so
      // the document is not rewritten.
      std::string text = lossyUtf8(asText(*body));
      body = toBytes(text);
    }
    // The type is judged from the requested path rather than the served key, so "/missing.css"
    // falling back to index.html is typed from the HTML body.
    std::string mime(responseMime(path, *body));
    return PageResponse{key, std::move(*body), std::move(mime)};
  }
  if (diagnostics) diagnostics(DiagnosticLevel::Error, "Asset `" + path + "` not found");
  return std::nullopt;
}

}  // namespace quor::pagestore
