/*
 * Reads and writes the settings file, checks settings sent from the page as JSON arguments, and
 * builds the script that gives the page its starting settings. Reader walks the text line by line
 * and remembers the current group across lines. It collects each problem with its line number, and
 * a bad value falls back to its default. Argument checking is stricter than file reading: codes
 * must match exactly, the text size must be a JSON integer, and the first bad key ends the check.
 * Everything written out passes through withinRange first, so it always holds in-range values.
 */
#include "core/settings.hpp"

#include <charconv>
#include <cstdint>
#include <optional>

namespace quor::shell {
namespace {

constexpr std::string_view kGroup = "Settings";
constexpr std::string_view kLanguageKey = "Language";
constexpr std::string_view kDayNightKey = "DayNight";
constexpr std::string_view kTextSizeKey = "TextSize";
// Characters of outside text shown before it is cut with "...".
constexpr std::size_t kQuotedLength = 40;

constexpr std::string_view kBlanks = " \t\r\v\f";

// Only ASCII blanks are removed, which includes the \r of CRLF lines. A line of only blanks
// becomes empty.
std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// Outside text as it may be shown on a terminal: printable ASCII, shortened.
std::string quoted(std::string_view text) {
  std::string shown = "`";
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == kQuotedLength) {
      shown += "...";
      break;
    }
    const char c = text[i];
    shown += c >= 0x20 && c < 0x7f ? c : '?';
  }
  return shown + "`";
}

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The result is an index into kLanguageCodes. Letter case is ignored for ASCII only.
std::optional<int> languageFromCode(std::string_view code) {
  for (int i = 0; i < kLanguageCount; ++i) {
    if (sameIgnoringCase(code, kLanguageCodes[i])) return i;
  }
  return std::nullopt;
}

std::optional<DayNight> dayNightFromWord(std::string_view word) {
  if (sameIgnoringCase(word, "night")) return DayNight::Night;
  if (sameIgnoringCase(word, "day")) return DayNight::Day;
  return std::nullopt;
}

// Takes long long so a parsed value is compared before it is narrowed to int.
bool textSizeInRange(long long size) {
  return size >= kMinTextSize && size <= kMaxTextSize;
}

// A whole number of pixels written in decimal digits only.
std::optional<int> textSizeFromDigits(std::string_view digits) {
  // Digits only, so signs, spaces and decimal points are refused. A value too large for long long
  // makes from_chars report an error. Leading zeros are accepted, so "016" reads as 16.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  long long size = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
  if (error != std::errc{} || end != digits.data() + digits.size() || !textSizeInRange(size)) {
    return std::nullopt;
  }
  return static_cast<int>(size);
}

std::string languageChoices() {
  std::string choices;
  for (int i = 0; i < kLanguageCount; ++i) {
    // With codes a, b and c this gives "a, b or c"; with two codes it gives "a or b".
    choices += (i == 0 ? "" : i == kLanguageCount - 1 ? " or " : ", ");
    choices += kLanguageCodes[i];
  }
  return choices;
}

std::string textSizeRange() {
  return "a whole number of pixels from " + std::to_string(kMinTextSize) + " to " +
         std::to_string(kMaxTextSize);
}

// Holds one reading. group_ and inGroup_ carry the most recent group header into the lines below
// it.
class Reader {
 public:
  SettingsReading read(std::string_view text) {
    // An oversized file is not read at all, so every setting keeps its default.
    if (text.size() > kMaxSettingsFileSize) {
      reading_.problems.push_back("the file is larger than " +
                                  std::to_string(kMaxSettingsFileSize / 1024) +
                                  " KiB and is not read; the defaults stand");
      return reading_;
    }
    std::size_t start = 0;
    for (int line = 1; start <= text.size(); ++line) {
      auto end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      readLine(line, text.substr(start, end - start));
      start = end + 1;
    }
    return reading_;
  }

 private:
  void problem(int line, std::string text) {
    reading_.problems.push_back("line " + std::to_string(line) + ": " + std::move(text));
  }

  void readLine(int line, std::string_view raw) {
    const std::string_view text = trim(raw);
    if (text.empty() || text.front() == '#') return;
    if (text.front() == '[') {
      // A group header needs at least one character between its brackets, so "[]" is refused. The
      // name is not trimmed, so "[ Settings ]" counts as an unknown group.
      if (text.back() != ']' || text.size() < 3) {
        problem(line, quoted(text) + " is not a group, key or comment; it is ignored");
        return;
      }
      group_ = std::string(text.substr(1, text.size() - 2));
      // An unknown group still counts as a group. Its keys are then dropped silently below rather
      // than reported as standing before any group.
      inGroup_ = true;
      if (group_ != kGroup) {
        problem(line, "the group " + quoted(group_) + " is unknown; its keys are ignored");
      }
      return;
    }
    const auto equals = text.find('=');
    if (equals == std::string_view::npos || trim(text.substr(0, equals)).empty()) {
      problem(line, quoted(text) + " is not a group, key or comment; it is ignored");
      return;
    }
    const std::string_view key = trim(text.substr(0, equals));
    const std::string_view value = trim(text.substr(equals + 1));
    if (!inGroup_) {
      problem(line, "the key " + quoted(key) + " stands before any group; it is ignored");
      return;
    }
    if (group_ != kGroup) return;  // already reported with its group
    readKey(line, key, value);
  }

  // Keys match case-sensitively, while values ignore case. A later line for the same key overrides
  // an earlier one. A bad value resets the setting to its default even after a good line:
  // TextSize=20 followed by TextSize=abc leaves the default.
  void readKey(int line, std::string_view key, std::string_view value) {
    Settings& settings = reading_.settings;
    const Settings defaults;
    if (key == kLanguageKey) {
      if (const auto language = languageFromCode(value)) {
        settings.language = *language;
      } else {
        settings.language = defaults.language;
        problem(line,
                "Language is " + quoted(value) + ", not " + languageChoices() + "; English stands");
      }
    } else if (key == kDayNightKey) {
      if (const auto dayNight = dayNightFromWord(value)) {
        settings.dayNight = *dayNight;
      } else {
        settings.dayNight = defaults.dayNight;
        problem(line, "DayNight is " + quoted(value) + ", not night or day; night stands");
      }
    } else if (key == kTextSizeKey) {
      if (const auto size = textSizeFromDigits(value)) {
        settings.textSize = *size;
      } else {
        settings.textSize = defaults.textSize;
        problem(line, "TextSize is " + quoted(value) + ", not " + textSizeRange() + "; " +
                          std::to_string(defaults.textSize) + " stands");
      }
    } else {
      problem(line, "the key " + quoted(key) + " is unknown; it is ignored");
    }
  }

  SettingsReading reading_;
  std::string group_;
  bool inGroup_ = false;
};

// A text size given as a JSON integer within range.
std::optional<int> textSizeFromNumber(const json::Value& value) {
  // Only unsigned integers are taken; 16.0 is refused as a float. The upper bound is checked
  // before the cast so a huge value cannot overflow int. The lower bound is left to the caller.
  const auto* number = std::get_if<json::Number>(&value.data);
  if (!number) return std::nullopt;
  switch (number->kind) {
    case json::Number::Kind::Unsigned:
      if (number->unsignedValue > static_cast<std::uint64_t>(kMaxTextSize)) return std::nullopt;
      return static_cast<int>(number->unsignedValue);
    case json::Number::Kind::Signed:
      return std::nullopt;  // negative
    case json::Number::Kind::Float:
      break;
  }
  return std::nullopt;
}

// A record built by hand may hold anything: what is out of range is written as its default.
Settings withinRange(Settings settings) {
  const Settings defaults;
  if (settings.language < 0 || settings.language >= kLanguageCount) {
    settings.language = defaults.language;
  }
  if (!textSizeInRange(settings.textSize)) settings.textSize = defaults.textSize;
  return settings;
}

}  // namespace

SettingsReading readSettings(std::string_view text) {
  return Reader{}.read(text);
}

std::string writeSettings(const Settings& given) {
  // Each value written is an exact code, "day" or "night", or an in-range number, and the header
  // line starts with '#'. So readSettings reads this text back with no problems.
  const Settings settings = withinRange(given);
  std::string text =
      "# quor's settings, written by quor when they are changed in its settings panel.\n";
  text += "[" + std::string(kGroup) + "]\n";
  text += std::string(kLanguageKey) + "=" + std::string(kLanguageCodes[settings.language]) + "\n";
  text += std::string(kDayNightKey) + "=" + (settings.dayNight == DayNight::Day ? "day" : "night") +
          "\n";
  text += std::string(kTextSizeKey) + "=" + std::to_string(settings.textSize) + "\n";
  return text;
}

std::variant<Settings, SettingsArgumentError> settingsFromArguments(const json::Value& args,
                                                                    bool bytes) {
  const std::string command = "settings_write";
  Settings settings;
  const auto read =
      [&](std::string_view key) -> std::variant<const json::Value*, SettingsArgumentError> {
    const std::string k(key);
    if (bytes) {
      return SettingsArgumentError{k, "command " + command + " expected a value for key " + k +
                                          " but the IPC call used a bytes payload"};
    }
    const json::Value* value = args.find(key);
    if (!value) {
      return SettingsArgumentError{k, "command " + command + " missing required key " + k};
    }
    return value;
  };
  // Strings and numbers are reported as an invalid value; other kinds, such as null, booleans,
  // arrays and objects, as an invalid type.
  const auto invalid = [](std::string_view key, const json::Value& value, std::string expected) {
    return SettingsArgumentError{std::string(key),
                                 (std::holds_alternative<std::string>(value.data) ||
                                          std::holds_alternative<json::Number>(value.data)
                                      ? "invalid value: "
                                      : "invalid type: ") +
                                     json::describeUnexpected(value) + ", expected " +
                                     std::move(expected)};
  };

  auto language = read("language");
  if (auto* error = std::get_if<SettingsArgumentError>(&language)) return *error;
  const json::Value& languageValue = *std::get<const json::Value*>(language);
  const auto* code = std::get_if<std::string>(&languageValue.data);
  const auto index = code ? languageFromCode(*code) : std::nullopt;
  // languageFromCode ignores case, so the extra comparison with the listed code refuses any other
  // casing. *code is only read once index is set, and index is only set when code is non-null.
  if (!index || *code != kLanguageCodes[*index]) {
    return invalid("language", languageValue, "one of " + languageChoices());
  }
  settings.language = *index;

  auto dayNight = read("dayNight");
  if (auto* error = std::get_if<SettingsArgumentError>(&dayNight)) return *error;
  const json::Value& dayNightValue = *std::get<const json::Value*>(dayNight);
  const auto* word = std::get_if<std::string>(&dayNightValue.data);
  // Only lowercase "night" or "day" are accepted here, unlike in the file.
  if (!word || (*word != "night" && *word != "day")) {
    return invalid("dayNight", dayNightValue, "night or day");
  }
  settings.dayNight = *word == "day" ? DayNight::Day : DayNight::Night;

  auto textSize = read("textSize");
  if (auto* error = std::get_if<SettingsArgumentError>(&textSize)) return *error;
  const json::Value& textSizeValue = *std::get<const json::Value*>(textSize);
  const auto size = textSizeFromNumber(textSizeValue);
  // The lower bound of the range is first checked here.
  if (!size || !textSizeInRange(*size)) return invalid("textSize", textSizeValue, textSizeRange());
  settings.textSize = *size;
  return settings;
}

// The property is frozen, read-only, hidden from enumeration and not configurable, so page scripts
// cannot replace it. Language is passed as an index, not a code. Every value inserted is a number
// or a fixed word, so nothing needs escaping.
std::string startSettingsScript(const Settings& given, bool kept) {
  const Settings settings = withinRange(given);
  return "Object.defineProperty(window, 'quorStartSettings', { value: Object.freeze({ Language: " +
         std::to_string(settings.language) + ", DaytimeMode: '" +
         (settings.dayNight == DayNight::Day ? "--d" : "--n") +
         "', MasterFontSize: " + std::to_string(settings.textSize) +
         ", Kept: " + (kept ? "true" : "false") +
         " }), writable: false, enumerable: false, configurable: false });\n";
}

}  // namespace quor::shell
