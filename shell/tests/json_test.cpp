/*
 * Tests the JSON parser: the text it accepts and refuses, how string escapes decode to UTF-8,
 * which of two duplicate keys wins, and the nesting limit. It also tests describeUnexpected, which
 * names a value's kind for the type errors the bridge returns.
 */
#include "core/json.hpp"

#include <gtest/gtest.h>

namespace quor::shell::json {
namespace {

// A parse failure comes back with an "error: " prefix, so it shows in place of a description.
std::string describe(std::string_view text) {
  std::string error;
  const auto value = parse(text, &error);
  return value ? describeUnexpected(*value) : "error: " + error;
}

// The kinds a type error names, in serde's wording, for what JSON.stringify sends.
TEST(Json, DescribesValuesLikeSerde) {
  // Integers from the signed 64-bit minimum up to the unsigned 64-bit maximum stay integers. One
  // past either end becomes floating point, and so does "-0". A value that underflows to zero
  // keeps its sign, and every float is written with at least one decimal.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"5", "integer `5`"},
      {"-5", "integer `-5`"},
      {"0", "integer `0`"},
      {"18446744073709551615", "integer `18446744073709551615`"},
      {"-9223372036854775808", "integer `-9223372036854775808`"},
      {"18446744073709551616", "floating point `18446744073709552000.0`"},
      {"-9223372036854775809", "floating point `-9223372036854776000.0`"},
      {"-0", "floating point `-0.0`"},
      {"1.5", "floating point `1.5`"},
      {"1e2", "floating point `100.0`"},
      {"2.5E-3", "floating point `0.0025`"},
      {"0.1", "floating point `0.1`"},
      {"1e-400", "floating point `0.0`"},
      {"-1e-400", "floating point `-0.0`"},
      {"true", "boolean `true`"},
      {"false", "boolean `false`"},
      {"null", "null"},
      {"[1,2]", "sequence"},
      {"{}", "map"},
      {"\"x\"", "string \"x\""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(describe(text), expected) << text;
}

// The refused texts include numbers that overflow a double, a raw NUL or control character inside
// a string, invalid UTF-8, comments and trailing commas.
TEST(Json, RejectsWhatRfc8259Rejects) {
  using namespace std::string_view_literals;
  for (const std::string_view text : std::initializer_list<std::string_view>{
           ""sv,        " "sv,      "{"sv,       "[1,]",     "{\"a\":1,}",   "[1 2]",
           "01",        "-",        "1.",        ".5",       "1e",           "+1",
           "0x10",      "NaN",      "Infinity",  "tru",      "nul",          "'a'",
           "\"a",       "\"\\x\"",  "\"\\u12\"", "\"a\tb\"", "\"\x01\"",     "{a:1}",
           "{\"a\" 1}", "[]]",      "1 2",       "// c\n1",  "\"\xC3\x28\"", "1e400",
           "-1e400"sv,  "\"a\0\""sv}) {
    EXPECT_FALSE(parse(text)) << ::testing::PrintToString(std::string(text));
  }
}

TEST(Json, StringsAndEscapes) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"("a\"b\\c\/d\b\f\n\r\t")", "a\"b\\c/d\b\f\n\r\t"},
      {R"("\u00e9\u4e2d")", "\xC3\xA9\xE4\xB8\xAD"},
      {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
      {R"("\ud83d")", "\xEF\xBF\xBD"},    // lone high surrogate
      {R"("\ude00x")", "\xEF\xBF\xBDx"},  // lone low surrogate
      {R"("\ud83d\u0041")",
       "\xEF\xBF\xBD"
       "A"},  // high surrogate then a letter
      {R"("\u0000")", std::string_view("\0", 1)},
      {"\"caf\xC3\xA9\"", "caf\xC3\xA9"},
  };
  for (const auto& [text, expected] : cases) {
    const auto value = parse(text);
    ASSERT_TRUE(value) << text;
    EXPECT_EQ(std::get<std::string>(value->data), expected) << text;
  }
}

// When a key appears twice, the later value wins. find returns nullptr for an absent key, and also
// on a value that is not an object.
TEST(Json, ObjectsKeepTheLastDuplicate) {
  const auto value = parse(R"( { "name" : "a", "other": [1, {"x": null}], "name": "b" } )");
  ASSERT_TRUE(value);
  EXPECT_EQ(std::get<std::string>(value->find("name")->data), "b");
  EXPECT_EQ(value->find("missing"), nullptr);
  EXPECT_EQ(parse("[1]")->find("name"), nullptr);  // not an object
}

// Exactly kMaxDepth nested arrays parse, and one level more fails.
TEST(Json, NestingIsLimited) {
  const auto nested = [](int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
  };
  EXPECT_TRUE(parse(nested(kMaxDepth)));
  EXPECT_FALSE(parse(nested(kMaxDepth + 1)));
  EXPECT_FALSE(parse(nested(100000)));  // no stack exhaustion
}

}  // namespace
}  // namespace quor::shell::json
