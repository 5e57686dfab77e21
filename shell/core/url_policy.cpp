/*
 * Decides what the window may do with a URL: openUrlRefusal checks an address before it goes to
 * the system's default application, isAppUri recognises the app's own origin, and decideNavigation
 * combines both into one verdict per navigation of the web view. The checks run in a fixed order.
 * UTF-8 validity comes first, because forEachCodePoint decodes without bounds checks; then
 * invisible characters, then the scheme, then the rules of that scheme. Each call depends only on
 * its argument.
 */
#include "core/url_policy.hpp"

#include <array>

#include "core/app_config.hpp"
#include "pagestore/utf8.hpp"

namespace quor::shell {
namespace {

bool isAsciiAlpha(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}
char asciiLower(char c) {
  // Changes ASCII letters only: 'A' (65) + 32 gives 'a' (97); bytes of multibyte UTF-8 pass
  // through unchanged.
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// Code points that hide or reorder what a reader sees: C1 controls, zero-width
// characters, line/paragraph separators, bidirectional controls, the BOM.
bool isInvisible(char32_t code) {
  return (code >= 0x80 && code <= 0x9F) || code == 0xA0 || code == 0xAD ||
         (code >= 0x2000 && code <= 0x200F) || (code >= 0x2028 && code <= 0x202F) ||
         (code >= 0x2060 && code <= 0x206F) || code == 0x3000 || code == 0xFEFF;
}

// The code points of valid UTF-8 text, one by one.
template <typename F>
void forEachCodePoint(std::string_view text, F&& visit) {
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length: below 0x80 one byte, below 0xE0 two, below 0xF0 three,
    // otherwise four. Continuation bytes are read with no bounds check, so the text must already
    // be valid UTF-8.
    const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    // The lead byte keeps only its payload bits. For "é" (C3 A9): length 2, code 0x03, then (0x03
    // << 6) | 0x29 = 0xE9.
    char32_t code = length == 1   ? b
                    : length == 2 ? (b & 0x1F)
                    : length == 3 ? (b & 0x0F)
                                  : (b & 0x07);
    for (int k = 1; k < length; ++k) {
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    visit(code);
    i += static_cast<std::size_t>(length);
  }
}

}  // namespace

std::optional<std::string> openUrlRefusal(std::string_view url) {
  if (url.empty()) return "the URL is empty";
  // This check must come before forEachCodePoint, which trusts the encoding.
  if (!pagestore::isValidUtf8(url)) return "the URL is not valid UTF-8";
  bool hidden = false;
  forEachCodePoint(url, [&](char32_t code) {
    // code <= 0x20 covers the space and the C0 controls, and 0x7F is DEL; every code point is
    // visited, with no early exit.
    hidden = hidden || code <= 0x20 || code == 0x7F || isInvisible(code);
  });
  if (hidden) return "the URL contains whitespace or control characters";

  const std::size_t colon = url.find(':');
  // The scheme must be at least one character and begin with a letter, so "://x" and "1a:b" are
  // refused here.
  if (colon == std::string_view::npos || colon == 0 || !isAsciiAlpha(url[0])) {
    return "the URL has no scheme";
  }
  std::string scheme;
  for (const char c : url.substr(0, colon)) {
    if (!isAsciiAlpha(c) && !isAsciiDigit(c) && c != '+' && c != '-' && c != '.') {
      return "the URL has no scheme";
    }
    // The scheme is copied in lower case, so "HTTPS:" is compared as "https".
    scheme.push_back(asciiLower(c));
  }
  const std::string_view rest = url.substr(colon + 1);
  if (scheme == "http" || scheme == "https") {
    if (url.find('\\') != std::string_view::npos) return "the URL contains a backslash";
    if (!rest.starts_with("//")) return "the URL has no host";
    std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    authority = authority.substr(
        authority.rfind('@') == std::string_view::npos ? 0 : authority.rfind('@') + 1);
    const std::string_view host =
        authority.starts_with('[') ? authority : authority.substr(0, authority.rfind(':'));
    if (host.empty()) return "the URL has no host";
    return std::nullopt;
  }
  if (scheme == "mailto" || scheme == "tel") {
    // Only emptiness is checked: "mailto:" is refused, and any text after the colon passes.
    if (rest.empty()) return "the " + scheme + " address is empty";
    return std::nullopt;
  }
  // Every other scheme, such as file, data or javascript, is refused. The scheme in the message is
  // lower case and has passed the character check.
  return "the scheme `" + scheme +
         "` is not allowed; only http, https, mailto and tel URLs are opened";
}

bool isAppUri(std::string_view uri) {
  const std::string origin = std::string(kAppScheme) + "://" + std::string(kAppHost);
  if (!uri.starts_with(origin)) return false;
  const std::string_view rest = uri.substr(origin.size());
  return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

NavigationVerdict decideNavigation(const NavigationRequest& request) {
  // An inline frame's own document (<iframe srcdoc>); no browser shows it at the top.
  if (request.uri == "about:srcdoc" && !request.newWindow) return NavigationVerdict::kFollow;
  if (isAppUri(request.uri)) {
    // App documents load only in the existing window; a request for a new window is refused even
    // for the app's own origin.
    return request.newWindow ? NavigationVerdict::kRefuse : NavigationVerdict::kFollow;
  }
  // Only links the user activated may go outside, and only when openUrlRefusal gives no reason.
  // For example, about:srcdoc in a new window falls through to here and is refused, since "about"
  // is not an allowed scheme.
  if (request.linkActivatedByUser && !openUrlRefusal(request.uri)) {
    return NavigationVerdict::kOpenWithDefaultApplication;
  }
  return NavigationVerdict::kRefuse;
}

}  // namespace quor::shell
