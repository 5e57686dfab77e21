#pragma once

#include <string>
#include <string_view>

namespace quor::pagestore {

// Decodes bytes as UTF-8, replacing each maximal invalid subpart with U+FFFD.
std::string lossyUtf8(std::string_view bytes);

bool isValidUtf8(std::string_view bytes);

// Appends the UTF-8 form of a scalar value (surrogates become U+FFFD).
void appendUtf8(std::string& out, char32_t code);

// Decodes %XX escapes; a '%' not followed by two hex digits stays as it is.
std::string percentDecode(std::string_view text);

}  // namespace quor::pagestore
