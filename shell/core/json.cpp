/*
 * Parses JSON text into Value trees and words unexpected values for error messages. parse first
 * rejects text that is not UTF-8; then a Reader walks the text once, keeping a position and
 * calling readValue recursively while tracking nesting depth against kMaxDepth. The first failure
 * reason is kept and reported with the offset where parsing stopped. Integers that fit become
 * Unsigned or Signed numbers and the rest become Float. describeUnexpected and floatText render a
 * value for messages such as "invalid type: integer `5`, expected a string".
 */
#include "core/json.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

#include "pagestore/utf8.hpp"

namespace quor::shell::json {
namespace {

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // Only whitespace may follow the value, so "1 2" fails with "trailing characters". The offset in
  // the error is wherever pos_ stood when parsing gave up.
  std::optional<Value> document(std::string* error) {
    skipSpace();
    auto value = readValue(0);
    if (value) {
      skipSpace();
      if (pos_ != text_.size()) value = fail("trailing characters");
    }
    if (!value && error) *error = error_ + " at offset " + std::to_string(pos_);
    return value;
  }

 private:
  // Only the first reason is kept. An inner failure reaches the outer readers as nullopt, and
  // their own fail calls then leave error_ alone.
  std::optional<Value> fail(std::string reason) {
    if (error_.empty()) error_ = std::move(reason);
    return std::nullopt;
  }

  bool atEnd() const { return pos_ >= text_.size(); }
  char peek() const { return text_[pos_]; }

  void skipSpace() {
    while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) {
      ++pos_;
    }
  }

  // Compares, and advances only on a full match, so "tru" at the end leaves pos_ in place and
  // readValue reports an unexpected character.
  bool literal(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  // Depth counts open arrays and objects. A top-level array is depth 1 and its members are read at
  // that same depth, so only a further bracket adds one.
  std::optional<Value> readValue(int depth) {
    if (atEnd()) return fail("unexpected end of input");
    switch (peek()) {
      case '{':
        return readObject(depth + 1);
      case '[':
        return readArray(depth + 1);
      case '"': {
        auto text = readString();
        if (!text) return std::nullopt;
        return Value{std::move(*text)};
      }
      case 't':
        if (literal("true")) return Value{true};
        break;
      case 'f':
        if (literal("false")) return Value{false};
        break;
      case 'n':
        if (literal("null")) return Value{nullptr};
        break;
      default:
        if (peek() == '-' || (peek() >= '0' && peek() <= '9')) return readNumber();
    }
    return fail("unexpected character");
  }

  // An empty array is handled up front so that "[]" is not read as a missing first item. A
  // trailing comma, as in "[1,]", reaches readValue at ']' and fails there.
  std::optional<Value> readArray(int depth) {
    if (depth > kMaxDepth) return fail("recursion limit exceeded");
    ++pos_;
    Value::Array items;
    skipSpace();
    if (!atEnd() && peek() == ']') {
      ++pos_;
      return Value{std::move(items)};
    }
    for (;;) {
      skipSpace();
      auto item = readValue(depth);
      if (!item) return std::nullopt;
      items.push_back(std::move(*item));
      skipSpace();
      if (atEnd()) return fail("unexpected end of input");
      if (peek() == ',') {
        ++pos_;
        continue;
      }
      if (peek() == ']') {
        ++pos_;
        return Value{std::move(items)};
      }
      return fail("expected , or ]");
    }
  }

  // Members are kept in order in a vector, duplicates included; find later prefers the last one.
  std::optional<Value> readObject(int depth) {
    if (depth > kMaxDepth) return fail("recursion limit exceeded");
    ++pos_;
    Value::Object members;
    skipSpace();
    if (!atEnd() && peek() == '}') {
      ++pos_;
      return Value{std::move(members)};
    }
    for (;;) {
      skipSpace();
      if (atEnd() || peek() != '"') return fail("expected a member name");
      auto key = readString();
      if (!key) return std::nullopt;
      skipSpace();
      if (atEnd() || peek() != ':') return fail("expected :");
      ++pos_;
      skipSpace();
      auto value = readValue(depth);
      if (!value) return std::nullopt;
      members.push_back(Member{std::move(*key), std::move(*value)});
      skipSpace();
      if (atEnd()) return fail("unexpected end of input");
      if (peek() == ',') {
        ++pos_;
        continue;
      }
      if (peek() == '}') {
        ++pos_;
        return Value{std::move(members)};
      }
      return fail("expected , or }");
    }
  }

  // Reads exactly four hex digits and moves pos_ only when all four are valid, so a failed low
  // surrogate can be retried as its own escape.
  std::optional<unsigned> readHex4() {
    if (pos_ + 4 > text_.size()) return std::nullopt;
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[pos_ + i];
      value <<= 4;
      if (c >= '0' && c <= '9') {
        value |= static_cast<unsigned>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        value |= static_cast<unsigned>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        value |= static_cast<unsigned>(c - 'A' + 10);
      } else {
        return std::nullopt;
      }
    }
    pos_ += 4;
    return value;
  }

  // Expects pos_ on the opening quote. Bytes of 0x80 and above are copied as they are, since parse
  // has already checked that the text is UTF-8; only the escapes are decoded.
  std::optional<std::string> readString() {
    ++pos_;  // opening quote
    std::string out;
    for (;;) {
      if (atEnd()) {
        fail("unterminated string");
        return std::nullopt;
      }
      const char c = text_[pos_++];
      if (c == '"') return out;
      if (static_cast<unsigned char>(c) < 0x20) {
        fail("control character in string");
        return std::nullopt;
      }
      if (c != '\\') {
        out.push_back(c);
        continue;
      }
      if (atEnd()) {
        fail("unterminated string");
        return std::nullopt;
      }
      const char escape = text_[pos_++];
      switch (escape) {
        case '"':
        case '\\':
        case '/':
          out.push_back(escape);
          break;
        case 'b':
          out.push_back('\b');
          break;
        case 'f':
          out.push_back('\f');
          break;
        case 'n':
          out.push_back('\n');
          break;
        case 'r':
          out.push_back('\r');
          break;
        case 't':
          out.push_back('\t');
          break;
        case 'u': {
          auto unit = readHex4();
          if (!unit) {
            fail("invalid \\u escape");
            return std::nullopt;
          }
          char32_t code = *unit;
          if (code >= 0xD800 && code <= 0xDBFF && text_.substr(pos_, 2) == "\\u") {
            const std::size_t save = pos_;
            pos_ += 2;
            auto low = readHex4();
            if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
              code = 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
            } else {
              pos_ = save;  // the next escape stands on its own
            }
          }
          pagestore::appendUtf8(out, code);  // a lone surrogate becomes U+FFFD
          break;
        }
        default:
          fail("invalid escape");
          return std::nullopt;
      }
    }
  }

  static bool isDigit(char c) { return c >= '0' && c <= '9'; }

  std::optional<Value> readNumber() {
    const std::size_t start = pos_;
    const bool negative = peek() == '-';
    if (negative) ++pos_;
    if (atEnd() || !isDigit(peek())) return fail("invalid number");
    const std::size_t intStart = pos_;
    // A leading 0 ends the integer part, so in "0123" only "0" is read and the "123" left over
    // fails at the caller.
    if (peek() == '0') {
      ++pos_;
    } else {
      while (!atEnd() && isDigit(peek())) ++pos_;
    }
    const std::size_t intEnd = pos_;
    bool integral = true;
    if (!atEnd() && peek() == '.') {
      integral = false;
      ++pos_;
      if (atEnd() || !isDigit(peek())) return fail("invalid number");
      while (!atEnd() && isDigit(peek())) ++pos_;
    }
    if (!atEnd() && (peek() == 'e' || peek() == 'E')) {
      integral = false;
      ++pos_;
      if (!atEnd() && (peek() == '+' || peek() == '-')) ++pos_;
      if (atEnd() || !isDigit(peek())) return fail("invalid number");
      while (!atEnd() && isDigit(peek())) ++pos_;
    }
    // Only the integer digits are converted, as a magnitude. A value beyond 64 bits makes
    // from_chars report out of range, and the text is then read as a double instead.
    if (integral) {
      std::uint64_t magnitude = 0;
      const auto [end, status] =
          std::from_chars(text_.data() + intStart, text_.data() + intEnd, magnitude);
      if (status == std::errc() && end == text_.data() + intEnd) {
        Number number;
        constexpr std::uint64_t kMinMagnitude = std::uint64_t{1} << 63;
        if (!negative) {
          number.kind = Number::Kind::Unsigned;
          number.unsignedValue = magnitude;
          return Value{number};
        }
        // Like serde_json: "-0" and negatives below i64 are doubles.
        if (magnitude != 0 && magnitude <= kMinMagnitude) {
          number.kind = Number::Kind::Signed;
          // A magnitude of exactly 2^63 does not fit in int64, so its negation is set directly:
          // "-9223372036854775808" is Signed, and one more is Float.
          number.signedValue = magnitude == kMinMagnitude ? std::numeric_limits<std::int64_t>::min()
                                                          : -static_cast<std::int64_t>(magnitude);
          return Value{number};
        }
      }
    }
    return readDouble(start, negative);
  }

  // Reads the whole text from start, sign included. Overflow is an error, but underflow becomes a
  // signed zero: "1e-400" reads as 0.0 and "-1e-400" as -0.0, while "1e400" fails as out of range.
  std::optional<Value> readDouble(std::size_t start, bool negative) {
    Number number;
    number.kind = Number::Kind::Float;
    const char* first = text_.data() + start;
    const char* last = text_.data() + pos_;
    const auto [end, status] = std::from_chars(first, last, number.floatValue);
    if (status == std::errc::result_out_of_range) {
      if (!underflows(std::string_view(first, static_cast<std::size_t>(last - first)))) {
        return fail("number out of range");
      }
      number.floatValue = negative ? -0.0 : 0.0;
    } else if (status != std::errc() || end != last) {
      return fail("invalid number");
    }
    return Value{number};
  }

  // Whether an out-of-range number is too small (rather than too large): the
  // decimal exponent of its first significant digit is negative.
  static bool underflows(std::string_view number) {
    const std::size_t e = number.find_first_of("eE");
    long long exponent = 0;
    if (e != std::string_view::npos) {
      std::string_view digits = number.substr(e + 1);
      const bool minus = digits.starts_with('-');
      if (minus || digits.starts_with('+')) digits.remove_prefix(1);
      // The exponent is clamped at one billion so a long digit run cannot overflow the long long.
      for (const char c : digits) exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
      if (minus) exponent = -exponent;
    }
    std::string_view mantissa = number.substr(0, e);
    if (mantissa.starts_with('-')) mantissa.remove_prefix(1);
    // With no point, the whole mantissa is integral. For "0.001e-320" the point is at 1 and the
    // first significant digit is at index 4, giving position -3; since -320 - 3 < 0, the number
    // underflows.
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    for (std::size_t i = 0; i < mantissa.size(); ++i) {
      if (mantissa[i] == '.' || mantissa[i] == '0') continue;
      const long long position =
          i < point ? static_cast<long long>(point - 1 - i) : -static_cast<long long>(i - point);
      return exponent + position < 0;
    }
    // No significant digit at all means the value is zero, which counts as too small.
    return true;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::string error_;
};

// Rust's Display for f64: the shortest digits that round-trip, written out
// without an exponent; serde adds ".0" when there is no decimal point.
std::string floatText(double value) {
  char buffer[64];
  const auto [end, status] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  if (status != std::errc()) return "NaN";
  const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  // Scientific form gives the shortest round-trip digits and an exponent, which are then spread
  // out: "1.2345e+02" yields digits 12345 with exponent 2, so "123.45".
  const std::size_t e = text.find('e');
  std::string_view mantissa = text.substr(0, e);
  int exponent = 0;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                  exponent);
  std::string out;
  if (mantissa.starts_with('-')) {
    out.push_back('-');
    mantissa.remove_prefix(1);
  }
  std::string digits;
  for (const char c : mantissa) {
    if (c != '.') digits.push_back(c);
  }
  const int count = static_cast<int>(digits.size());
  // A negative exponent puts -exponent - 1 zeros after "0.", so 1.5e-07 becomes "0.00000015". An
  // exponent at or past the last digit pads with zeros, so 1e+21 becomes 1, then 21 zeros, then
  // ".0".
  if (exponent < 0) {
    out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else if (exponent >= count - 1) {
    out += digits + std::string(static_cast<std::size_t>(exponent - (count - 1)), '0') + ".0";
  } else {
    out += digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
           digits.substr(static_cast<std::size_t>(exponent + 1));
  }
  return out;
}

}  // namespace

// Searches from the end so that with a duplicate key the last member wins; any value that is not
// an object finds nothing.
const Value* Value::find(std::string_view key) const {
  const auto* members = std::get_if<Object>(&data);
  if (!members) return nullptr;
  for (auto it = members->rbegin(); it != members->rend(); ++it) {
    if (it->key == key) return &it->value;
  }
  return nullptr;
}

std::optional<Value> parse(std::string_view text, std::string* error) {
  // Invalid UTF-8 is rejected before reading, so that error carries no offset.
  if (!pagestore::isValidUtf8(text)) {
    if (error) *error = "the text is not UTF-8";
    return std::nullopt;
  }
  return Reader(text).document(error);
}

std::string describeUnexpected(const Value& value) {
  struct Describe {
    std::string operator()(std::nullptr_t) const { return "null"; }
    std::string operator()(bool b) const { return b ? "boolean `true`" : "boolean `false`"; }
    std::string operator()(const Number& n) const {
      switch (n.kind) {
        case Number::Kind::Unsigned:
          return "integer `" + std::to_string(n.unsignedValue) + "`";
        case Number::Kind::Signed:
          return "integer `" + std::to_string(n.signedValue) + "`";
        case Number::Kind::Float:
          break;
      }
      return "floating point `" + floatText(n.floatValue) + "`";
    }
    // The string is quoted as it stands, without escaping.
    std::string operator()(const std::string& s) const { return "string \"" + s + "\""; }
    std::string operator()(const Value::Array&) const { return "sequence"; }
    std::string operator()(const Value::Object&) const { return "map"; }
  };
  return std::visit(Describe{}, value.data);
}

}  // namespace quor::shell::json
