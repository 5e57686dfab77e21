/*
 * Implements UTF-8 checking, repair and encoding, plus percent decoding. sequenceLength classifies
 * one sequence at a position. lossyUtf8 and isValidUtf8 both walk their input with it, so the two
 * always agree on what is valid. percentDecode yields raw bytes, which callers repair separately.
 */
#include "pagestore/utf8.hpp"

#include <cstdint>

namespace quor::pagestore {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed sequence starting at `i`, or of its longest valid
// prefix (as a negative number) when it is ill-formed.
int sequenceLength(std::string_view s, std::size_t i) {
  const auto b = static_cast<std::uint8_t>(s[i]);
  if (b < 0x80) return 1;
  int need = 0;
  // lo and hi bound only the first continuation byte; the lead byte may narrow them, and after one
  // byte they reset to 80..BF.
  std::uint8_t lo = 0x80, hi = 0xBF;
  // C0 and C1 are excluded because they could only start overlong forms; F5 and above, and bare
  // continuation bytes, reach the -1 return.
  if (b >= 0xC2 && b <= 0xDF) {
    need = 1;
  } else if (b >= 0xE0 && b <= 0xEF) {
    need = 2;
    // E0 needs at least A0 to rule out overlong three-byte forms, just as F0 needs 90 for
    // four-byte forms.
    if (b == 0xE0) lo = 0xA0;
    if (b == 0xED) hi = 0x9F;  // no surrogates
  } else if (b >= 0xF0 && b <= 0xF4) {
    need = 3;
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    return -1;
  }
  for (int k = 1; k <= need; ++k) {
    // A missing continuation at offset k leaves k bytes as the maximal subpart. For example, E2 82
    // at the end of input returns -2 at k=2, so both bytes become a single replacement.
    if (i + k >= s.size()) return -k;
    const auto c = static_cast<std::uint8_t>(s[i + k]);
    // For ED A0 80, A0 exceeds the 9F bound at k=1, giving -1, and A0 and 80 then fail on their
    // own: three replacements.
    if (c < lo || c > hi) return -k;
    lo = 0x80;
    hi = 0xBF;
  }
  return need + 1;
}

// Either letter case is accepted; -1 marks a non-hex character so that the escape is kept
// literally.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string lossyUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  // Well-formed runs are copied whole (a page's documents are one such run).
  std::size_t runStart = 0;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const int n = sequenceLength(bytes, i);
    if (n > 0) {
      i += static_cast<std::size_t>(n);
      continue;
    }
    // Flushes the valid run before the bad subpart, then skips the subpart; -n is at least 1, so
    // the loop always advances.
    out.append(bytes.substr(runStart, i - runStart));
    out.append(kReplacement);
    i += static_cast<std::size_t>(-n);
    runStart = i;
  }
  // The trailing valid run; for fully valid input this is the only append, so the output equals
  // the input.
  out.append(bytes.substr(runStart));
  return out;
}

bool isValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const int n = sequenceLength(bytes, i);
    if (n < 0) return false;
    i += static_cast<std::size_t>(n);
  }
  return true;
}

void appendUtf8(std::string& out, char32_t code) {
  // Values beyond U+10FFFF can't be encoded either, so they are also replaced with U+FFFD.
  if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) code = 0xFFFD;
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    // Example: U+00E9 gives C3 A9, since 0xE9>>6 is 3 and 0xE9&0x3F is 0x29.
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

std::string percentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // i + 2 < size guarantees both digit positions exist; a '%' in the last two characters is
    // copied literally, as in "%4" or "100%".
    if (text[i] == '%' && i + 2 < text.size()) {
      const int hi = hexValue(text[i + 1]);
      const int lo = hexValue(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        // hi*16+lo covers 0..255, so any byte can come out, including NUL or an invalid UTF-8
        // lead.
        out.push_back(static_cast<char>(hi * 16 + lo));
        // Skips the two digits; the loop's own increment then moves past them.
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace quor::pagestore
