/*
 * A small HTTP/1.x responder for the page store. parseRequestLine checks the first line of a
 * request head and reduces its target to a path. respond resolves that path through resolveRequest
 * against a PageSource and returns the whole response (status line, headers and body) as one
 * string. Every response closes the connection and forbids caching, and each error carries a short
 * plain-text body.
 */
#include "pagestore/http.hpp"

#include <string>

namespace quor::pagestore::http {
namespace {

std::string responseHead(Status status, std::string_view mime, std::size_t length,
                         std::string_view extra = {}) {
  // Content-Length is always the body's full length, so a HEAD answer carries the same headers as
  // GET.
  std::string head = "HTTP/1.1 " + std::to_string(status.code) + " " + std::string(status.reason) +
                     "\r\nContent-Type: " + std::string(mime) +
                     "\r\nContent-Length: " + std::to_string(length) +
                     "\r\nCache-Control: no-store\r\nConnection: close\r\n";
  head += extra;
  // The empty line ends the head.
  return head + "\r\n";
}

std::string errorResponse(Status status, bool withBody) {
  const std::string body = std::to_string(status.code) + " " + std::string(status.reason) + "\n";
  // A 405 answer lists the allowed methods, which are only GET and HEAD.
  const std::string_view extra = status.code == 405 ? "Allow: GET, HEAD\r\n" : "";
  // The body is the status text, for example "404 Not Found\n", 14 bytes.
  return responseHead(status, "text/plain", body.size(), extra) + (withBody ? body : "");
}

bool isTokenChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

}  // namespace

std::variant<RequestLine, Status> parseRequestLine(std::string_view head) {
  constexpr Status kBadRequest{400, "Bad Request"};
  std::string_view line = head.substr(0, head.find('\n'));
  if (line.ends_with('\r')) line.remove_suffix(1);
  const std::size_t space1 = line.find(' ');
  // The line must contain exactly two spaces. "GET / HTTP/1.1" splits at positions 3 and 5; a
  // third space or a missing one gives 400.
  const std::size_t space2 = space1 == std::string_view::npos ? space1 : line.find(' ', space1 + 1);
  if (space2 == std::string_view::npos || line.find(' ', space2 + 1) != std::string_view::npos) {
    return kBadRequest;
  }
  const std::string_view method = line.substr(0, space1);
  std::string_view target = line.substr(space1 + 1, space2 - space1 - 1);
  const std::string_view version = line.substr(space2 + 1);
  if (method.empty() || target.empty()) return kBadRequest;
  for (const char c : method) {
    if (!isTokenChar(c)) return kBadRequest;
  }
  for (const char c : target) {
    // Spaces, controls and DEL are refused in the target; bytes above 0x7F pass.
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return kBadRequest;
  }
  if (version != "HTTP/1.1" && version != "HTTP/1.0") {
    // For example, "HTTP/2" gets 505 and "FOO" gets 400.
    if (version.starts_with("HTTP/")) return Status{505, "HTTP Version Not Supported"};
    return kBadRequest;
  }
  // The version is checked before the method, so POST over "HTTP/2" gets 505, not 405.
  if (method != "GET" && method != "HEAD") return Status{405, "Method Not Allowed"};
  // absolute-form: http://host[:port]/path
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (target.size() >= scheme.size()) {
      bool same = true;
      for (std::size_t i = 0; i < scheme.size() && same; ++i) {
        same = (target[i] | 0x20) == scheme[i] || target[i] == scheme[i];
      }
      if (same) {
        target.remove_prefix(scheme.size());
        const std::size_t slash = target.find_first_of("/?#");
        target =
            slash == std::string_view::npos || target[slash] != '/' ? "/" : target.substr(slash);
        break;
      }
    }
  }
  if (!target.starts_with('/')) return kBadRequest;
  // Query and fragment are cut and percent-encoding is kept: "/a%20b?x" becomes "/a%20b".
  target = target.substr(0, target.find_first_of("?#"));
  return RequestLine{std::string(method), std::string(target)};
}

std::string respond(std::string_view head, const PageSource& source,
                    const DiagnosticSink& diagnostics) {
  const auto parsed = parseRequestLine(head);
  // A request line that fails to parse always gets its error with a body, HEAD included.
  if (const auto* status = std::get_if<Status>(&parsed)) return errorResponse(*status, true);
  const auto& request = std::get<RequestLine>(parsed);
  const bool withBody = request.method == "GET";
  const auto page = resolveRequest(request.path, source, diagnostics);
  // An unresolved path gets 404, without a body for HEAD.
  if (!page) return errorResponse({404, "Not Found"}, withBody);
  std::string response = responseHead({200, "OK"}, page->mime, page->body.size());
  if (withBody) response.append(page->body.begin(), page->body.end());
  return response;
}

}  // namespace quor::pagestore::http
