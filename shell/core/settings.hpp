#pragma once

// The settings the user keeps from one start to the next: the language, day or
// night, and the text size the page starts with. Pure rules: reading a key
// file's text (GLib key file syntax) with the defaults standing for whatever is
// bad, checking a change the page asks for, and writing the text back. The
// platform glue only moves bytes between these rules and the file.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/json.hpp"

namespace quor::shell {

enum class DayNight { Night, Day };

inline constexpr int kLanguageCount =
    6;  // 0 English, 1 Spanish, 2 French, 3 German, 4 Italian, 5 Czech
inline constexpr int kMinTextSize = 8;  // pixels
inline constexpr int kMaxTextSize = 40;
// A settings file is a few lines; anything larger is not read.
inline constexpr std::size_t kMaxSettingsFileSize = 64 * 1024;

struct Settings {
  int language = 0;
  DayNight dayNight = DayNight::Night;
  int textSize = 16;
  friend bool operator==(const Settings&, const Settings&) = default;
};

// The language codes the file and the bridge use, by language index.
inline constexpr std::string_view kLanguageCodes[kLanguageCount] = {"en", "es", "fr",
                                                                    "de", "it", "cs"};

struct SettingsReading {
  Settings settings;                  // the defaults stand for whatever is missing or bad
  std::vector<std::string> problems;  // one sentence each, in the order of the file
};

// Reads the text of a settings file. Never fails: unknown groups and keys,
// lines that are not key file lines and bad values each add a problem and are
// left out; a missing key is no problem. Text from the file appears in the
// problems only as printable ASCII, shortened.
SettingsReading readSettings(std::string_view text);

// The file's text for `settings`, which readSettings reads back unchanged (a
// value out of range is written as its default).
std::string writeSettings(const Settings& settings);

// A settings change the page asks for over the command bridge: the argument
// object {"language": code, "dayNight": "night" | "day", "textSize": integer}.
struct SettingsArgumentError {
  std::string key;
  std::string reason;
};
std::variant<Settings, SettingsArgumentError> settingsFromArguments(const json::Value& args,
                                                                    bool bytes);

// The script that hands the start settings to the page before its own script
// runs: a frozen window.quorStartSettings. `kept` tells the page whether a
// change can be kept (false: it applies for this run only).
std::string startSettingsScript(const Settings& settings, bool kept);

}  // namespace quor::shell
