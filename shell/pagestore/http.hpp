#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "pagestore/page_source.hpp"
#include "pagestore/resolve.hpp"

namespace quor::pagestore::http {

struct RequestLine {
  std::string method;
  std::string path;  // still percent-encoded; query and fragment removed
};

struct Status {
  int code;
  std::string_view reason;
};

// Reads the request line of a request head (everything before the blank
// line). Only GET and HEAD over HTTP/1.0 or 1.1 pass; anything else gives
// the status to answer with.
std::variant<RequestLine, Status> parseRequestLine(std::string_view head);

// The whole response to one request head: the page through the request
// resolution for GET and HEAD (headers only), an error status otherwise.
std::string respond(std::string_view head, const PageSource& source,
                    const DiagnosticSink& diagnostics);

}  // namespace quor::pagestore::http
