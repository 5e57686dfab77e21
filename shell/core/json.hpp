#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quor::shell::json {

// A JSON number as the bridge's reader classifies it: integers that fit 64
// bits stay integers, everything else is a double.
struct Number {
  enum class Kind { Unsigned, Signed, Float };
  Kind kind = Kind::Unsigned;
  std::uint64_t unsignedValue = 0;
  std::int64_t signedValue = 0;
  double floatValue = 0;
};

struct Member;

struct Value {
  using Array = std::vector<Value>;
  using Object = std::vector<Member>;
  std::variant<std::nullptr_t, bool, Number, std::string, Array, Object> data;

  // The value of the last member named `key` (later duplicates win); nothing
  // when this is not an object or has no such member.
  const Value* find(std::string_view key) const;
};

struct Member {
  std::string key;
  Value value;
};

inline constexpr int kMaxDepth = 128;

// Strict RFC 8259 reader over UTF-8 text: no comments, no trailing commas,
// nesting at most kMaxDepth. An unpaired surrogate escape becomes U+FFFD.
// On failure returns nothing and, if given, sets `error` to a short reason.
std::optional<Value> parse(std::string_view text, std::string* error = nullptr);

// How the bridge names a value that is not what it expected, in the wording
// of Rust's serde ("integer `5`", "floating point `1.5`", "boolean `true`",
// "null", "string \"x\"", "sequence", "map").
std::string describeUnexpected(const Value& value);

}  // namespace quor::shell::json
