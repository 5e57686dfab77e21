/*
 * Checks lossyUtf8 and isValidUtf8 against one shared table, and percentDecode against
 * well-formed, malformed and truncated escapes.
 */
#include "pagestore/utf8.hpp"

#include <gtest/gtest.h>

namespace quor::pagestore {
namespace {

constexpr std::string_view kFffd = "\xEF\xBF\xBD";

// A truncated but well-begun sequence yields one replacement, while bytes that can never start or
// continue a sequence each yield their own.
TEST(LossyUtf8, ReplacesEachMaximalInvalidSubpart) {
  const std::string r(kFffd);
  const std::pair<std::string, std::string> cases[] = {
      {"plain", "plain"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // astral
      {"\xE9", r},                               // lone Latin-1 byte
      {"a\xE9z", "a" + r + "z"},
      {"\xC0\xAF", r + r},          // overlong: both bytes invalid
      {"\xED\xA0\x80", r + r + r},  // encoded surrogate
      {"\xE2\x82", r},              // truncated 3-byte sequence: one replacement
      {"\xE2\x82z", r + "z"},
      {"\xF4\x90\x80\x80", r + r + r + r},  // above U+10FFFF
      {"\xF0\x9F\x98", r},
      {"\x80\x80", r + r},
      {"\xFF", r},
  };
  for (const auto& [input, expected] : cases) {
    EXPECT_EQ(lossyUtf8(input), expected) << ::testing::PrintToString(input);
    // Input counts as valid exactly when lossy decoding leaves it unchanged.
    EXPECT_EQ(isValidUtf8(input), input == expected);
  }
}

// %%41 shows that a failed escape advances by one character only, so the second % still decodes
// with the pair after it.
TEST(PercentDecode, DecodesPairsAndKeepsMalformedEscapes) {
  const std::pair<std::string, std::string> cases[] = {
      {"/%69ndex.html", "/index.html"},
      {"%2F%2f", "//"},
      {"%zz", "%zz"},
      {"%", "%"},
      {"%4", "%4"},
      {"%%41", "%A"},
      {"a%00b", std::string("a\0b", 3)},
      {"%E9", "\xE9"},  // bytes only; UTF-8 repair is the caller's
      {"100%", "100%"},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(percentDecode(input), expected) << input;
}

}  // namespace
}  // namespace quor::pagestore
