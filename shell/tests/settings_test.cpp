/*
 * Checks the settings key file and the two other ways settings travel. readSettings turns text
 * into a Settings record plus line-numbered problem strings, keeping good values and putting the
 * default in place of each bad one, and writeSettings produces text that reads back to the same
 * record. dispatch of a settings_write invocation yields either KeepSettings or a Rejection that
 * names the first offending key. startSettingsScript turns a record into a script that defines a
 * frozen object for the page, clamping out-of-range fields to defaults.
 */
#include "core/settings.hpp"

#include <gtest/gtest.h>

#include "core/bridge.hpp"

namespace quor::shell {
namespace {

// A value-initialised Settings gives the defaults the first test pins: language 0, night, and text
// size 16.
constexpr Settings kDefaults{};

// The Settings fields are, in order, language, dayNight and textSize.
Settings make(int language, DayNight dayNight, int textSize) {
  return Settings{language, dayNight, textSize};
}

TEST(SettingsFile, TheDefaultsAreTheStartTheProgramDescribes) {
  EXPECT_EQ(kDefaults.language, 0);
  EXPECT_EQ(kDefaults.dayNight, DayNight::Night);
  EXPECT_EQ(kDefaults.textSize, 16);
}

// The settings and the problem list are both compared whole, so an extra or missing problem line
// fails its case. Language is stored as an index in the order the messages list the codes: en 0,
// es 1, fr 2, de 3, it 4, cs 5, as the fr → 2 and cs → 5 cases show. Keys are case-sensitive
// (`language` is unknown) while values are not. TextSize takes leading zeros (040 → 40) but
// refuses suffixes, signs, overflowing digits and the empty string.
TEST(SettingsFile, ReadsWhatItCanAndReportsTheRest) {
  const struct {
    std::string_view text;
    Settings expected;
    std::vector<std::string> problems;
  } cases[] = {
      {"", kDefaults, {}},
      {"\n\n# nothing here\n", kDefaults, {}},
      {"[Settings]\n", kDefaults, {}},
      {"[Settings]\nLanguage=fr\n", make(2, DayNight::Night, 16), {}},
      {"[Settings]\nDayNight=day\n", make(0, DayNight::Day, 16), {}},
      {"[Settings]\nTextSize=22\n", make(0, DayNight::Night, 22), {}},
      {"[Settings]\nLanguage=cs\nDayNight=night\nTextSize=8", make(5, DayNight::Night, 8), {}},
      // GLib's spacing and case rules: blanks around keys and values, CRLF lines,
      // and values in any case.
      {"  [Settings]  \r\n Language = DE \r\n\tDayNight=Day\r\nTextSize = 040\r\n",
       make(3, DayNight::Day, 40),
       {}},
      // A later duplicate wins, as in GLib.
      {"[Settings]\nLanguage=it\nLanguage=es\n", make(1, DayNight::Night, 16), {}},
      // Bad values: the defaults stand for them, the good ones are kept.
      {"[Settings]\nLanguage=cz\nDayNight=day\n",
       make(0, DayNight::Day, 16),
       {"line 2: Language is `cz`, not en, es, fr, de, it or cs; English stands"}},
      {"[Settings]\nLanguage=fr\nDayNight=dusk\nTextSize=7\n",
       make(2, DayNight::Night, 16),
       {"line 3: DayNight is `dusk`, not night or day; night stands",
        "line 4: TextSize is `7`, not a whole number of pixels from 8 to 40; 16 stands"}},
      {"[Settings]\nTextSize=41\n",
       kDefaults,
       {"line 2: TextSize is `41`, not a whole number of pixels from 8 to 40; 16 stands"}},
      {"[Settings]\nTextSize=16px\n",
       kDefaults,
       {"line 2: TextSize is `16px`, not a whole number of pixels from 8 to 40; 16 stands"}},
      {"[Settings]\nTextSize=-16\n",
       kDefaults,
       {"line 2: TextSize is `-16`, not a whole number of pixels from 8 to 40; 16 stands"}},
      {"[Settings]\nTextSize=99999999999999999999999\n",
       kDefaults,
       {"line 2: TextSize is `99999999999999999999999`, not a whole number of pixels from 8 to "
        "40; 16 stands"}},
      {"[Settings]\nTextSize=\n",
       kDefaults,
       {"line 2: TextSize is ``, not a whole number of pixels from 8 to 40; 16 stands"}},
      // A bad value after a good one: the default stands, not the earlier value.
      {"[Settings]\nDayNight=day\nDayNight=noon\n",
       kDefaults,
       {"line 3: DayNight is `noon`, not night or day; night stands"}},
      // Unknown keys and groups, keys outside a group, lines that are nothing.
      {"[Settings]\nColour=red\nLanguage=es\n",
       make(1, DayNight::Night, 16),
       {"line 2: the key `Colour` is unknown; it is ignored"}},
      {"[Settings]\nlanguage=es\n",
       kDefaults,
       {"line 2: the key `language` is unknown; it is ignored"}},
      {"Language=es\n[Settings]\nDayNight=day\n",
       make(0, DayNight::Day, 16),
       {"line 1: the key `Language` stands before any group; it is ignored"}},
      {"[Other]\nLanguage=es\n[Settings]\nTextSize=20\n",
       make(0, DayNight::Night, 20),
       {"line 1: the group `Other` is unknown; its keys are ignored"}},
      {"[Settings]\nthis is not a key file\n[Settings\n[]\n=day\n",
       kDefaults,
       {"line 2: `this is not a key file` is not a group, key or comment; it is ignored",
        "line 3: `[Settings` is not a group, key or comment; it is ignored",
        "line 4: `[]` is not a group, key or comment; it is ignored",
        "line 5: `=day` is not a group, key or comment; it is ignored"}},
      // Bytes from the file reach the report only as printable ASCII, shortened.
      {std::string_view("[Settings]\nLanguage=\x1b[31m\xc3\xa9\0x\n", 30),
       kDefaults,
       {"line 2: Language is `?[31m???x`, not en, es, fr, de, it or cs; English stands"}},
  };
  for (const auto& c : cases) {
    const SettingsReading reading = readSettings(c.text);
    EXPECT_EQ(reading.settings, c.expected) << c.text;
    EXPECT_EQ(reading.problems, c.problems) << c.text;
  }
}

// A 200-character value shows as its first 40 characters followed by "...", inside the backticks,
// so the report line stays short.
TEST(SettingsFile, ShortensLongTextInTheReport) {
  const std::string value(200, 'x');
  const SettingsReading reading = readSettings("[Settings]\nDayNight=" + value + "\n");
  ASSERT_EQ(reading.problems.size(), 1u);
  EXPECT_EQ(reading.problems[0], "line 2: DayNight is `" + std::string(40, 'x') +
                                     "...`, not night or day; night stands");
}

TEST(SettingsFile, ALargeFileIsNotRead) {
  std::string text = "[Settings]\nDayNight=day\n";
  text += std::string(kMaxSettingsFileSize, '#');
  const SettingsReading reading = readSettings(text);
  EXPECT_EQ(reading.settings, kDefaults);
  EXPECT_EQ(reading.problems,
            std::vector<std::string>{
                "the file is larger than 64 KiB and is not read; the defaults stand"});
}

// The round trip covers every language index, both day and night, and the two text-size ends plus
// two middle sizes. Any problem on the read-back fails the test.
TEST(SettingsFile, WhatIsWrittenReadsBackUnchanged) {
  for (int language = 0; language < kLanguageCount; ++language) {
    for (const DayNight dayNight : {DayNight::Night, DayNight::Day}) {
      for (const int size : {kMinTextSize, 16, 23, kMaxTextSize}) {
        const Settings settings = make(language, dayNight, size);
        const SettingsReading reading = readSettings(writeSettings(settings));
        EXPECT_EQ(reading.settings, settings) << writeSettings(settings);
        EXPECT_TRUE(reading.problems.empty()) << writeSettings(settings);
      }
    }
  }
  // A record out of range never reaches the file or the page as such.
  EXPECT_EQ(readSettings(writeSettings(make(6, DayNight::Day, 41))).settings,
            make(0, DayNight::Day, 16));
  // With language 6 and size 41, both fall back to 0 and 16 while the valid day is kept. With -1
  // and 7, only defaults remain. startSettingsScript likewise writes 0 and 16 for language 99 and
  // size 1000.
  EXPECT_EQ(readSettings(writeSettings(make(-1, DayNight::Night, 7))).settings, kDefaults);
  EXPECT_NE(startSettingsScript(make(99, DayNight::Night, 1000), true)
                .find("Language: 0, DaytimeMode: '--n', MasterFontSize: 16"),
            std::string::npos);
  // The written form is a comment line, the group, then the three keys in a fixed order. The
  // language is written as its code (3 → de) and the size as a plain number.
  EXPECT_EQ(writeSettings(make(3, DayNight::Day, 18)),
            "# quor's settings, written by quor when they are changed in its settings panel.\n"
            "[Settings]\nLanguage=de\nDayNight=day\nTextSize=18\n");
}

// Builds a settings_write Invocation from JSON text. Unparsable JSON fails the test but still
// yields an empty json::Value, so dispatch still runs. The bytes flag marks the call as carrying a
// bytes payload instead of JSON arguments.
Invocation call(std::string_view argsJson, bool bytes = false) {
  auto args = json::parse(argsJson);
  EXPECT_TRUE(args) << argsJson;
  return Invocation{"settings_write", args ? std::move(*args) : json::Value{}, bytes};
}

// Key order does not matter, and an unknown key such as extra is ignored.
TEST(SettingsWrite, KeepsValidSettings) {
  const std::pair<std::string_view, Settings> cases[] = {
      {R"({"language":"en","dayNight":"night","textSize":16})", kDefaults},
      {R"({"language":"cs","dayNight":"day","textSize":40})", make(5, DayNight::Day, 40)},
      {R"({"textSize":8,"dayNight":"night","language":"it","extra":[1]})",
       make(4, DayNight::Night, 8)},
  };
  for (const auto& [args, expected] : cases) {
    const Outcome outcome = dispatch(call(args));
    ASSERT_TRUE(std::holds_alternative<KeepSettings>(outcome)) << args;
    EXPECT_EQ(std::get<KeepSettings>(outcome).settings, expected) << args;
  }
}

// Each rejection names one key. With everything missing, the key named is language, as the {} and
// null cases show, and a missing textSize is named once the other two pass. Unlike the settings
// file, values must match in case, and textSize must be a JSON integer from 8 to 40, not a float,
// a numeric string or a huge unsigned number.
TEST(SettingsWrite, RejectsAnythingElse) {
  const std::pair<std::string_view, std::string> cases[] = {
      {R"({})",
       "invalid args `language` for command `settings_write`: command settings_write "
       "missing required key language"},
      {R"(null)",
       "invalid args `language` for command `settings_write`: command settings_write "
       "missing required key language"},
      {R"({"language":"en","dayNight":"night"})",
       "invalid args `textSize` for command `settings_write`: command settings_write missing "
       "required key textSize"},
      {R"({"language":"EN","dayNight":"night","textSize":16})",
       "invalid args `language` for command `settings_write`: invalid value: string \"EN\", "
       "expected one of en, es, fr, de, it or cs"},
      {R"({"language":0,"dayNight":"night","textSize":16})",
       "invalid args `language` for command `settings_write`: invalid value: integer `0`, "
       "expected one of en, es, fr, de, it or cs"},
      {R"({"language":["en"],"dayNight":"night","textSize":16})",
       "invalid args `language` for command `settings_write`: invalid type: sequence, expected "
       "one of en, es, fr, de, it or cs"},
      {R"({"language":"en","dayNight":"Day","textSize":16})",
       "invalid args `dayNight` for command `settings_write`: invalid value: string \"Day\", "
       "expected night or day"},
      {R"({"language":"en","dayNight":true,"textSize":16})",
       "invalid args `dayNight` for command `settings_write`: invalid type: boolean `true`, "
       "expected night or day"},
      {R"({"language":"en","dayNight":"day","textSize":7})",
       "invalid args `textSize` for command `settings_write`: invalid value: integer `7`, "
       "expected a whole number of pixels from 8 to 40"},
      {R"({"language":"en","dayNight":"day","textSize":-16})",
       "invalid args `textSize` for command `settings_write`: invalid value: integer `-16`, "
       "expected a whole number of pixels from 8 to 40"},
      {R"({"language":"en","dayNight":"day","textSize":16.5})",
       "invalid args `textSize` for command `settings_write`: invalid value: floating point "
       "`16.5`, expected a whole number of pixels from 8 to 40"},
      {R"({"language":"en","dayNight":"day","textSize":18446744073709551615})",
       "invalid args `textSize` for command `settings_write`: invalid value: integer "
       "`18446744073709551615`, expected a whole number of pixels from 8 to 40"},
      {R"({"language":"en","dayNight":"day","textSize":"16"})",
       "invalid args `textSize` for command `settings_write`: invalid value: string \"16\", "
       "expected a whole number of pixels from 8 to 40"},
  };
  for (const auto& [args, message] : cases) {
    const Outcome outcome = dispatch(call(args));
    ASSERT_TRUE(std::holds_alternative<Rejection>(outcome)) << args;
    EXPECT_EQ(std::get<Rejection>(outcome).message, message) << args;
  }
  // With the bytes flag set, even null arguments get the bytes-payload wording rather than the
  // missing-key one.
  const Outcome bytes = dispatch(call("null", true));
  ASSERT_TRUE(std::holds_alternative<Rejection>(bytes));
  EXPECT_EQ(std::get<Rejection>(bytes).message,
            "invalid args `language` for command `settings_write`: command settings_write "
            "expected a value for key language but the IPC call used a bytes payload");
}

// The property is defined non-writable, non-enumerable and non-configurable on window, and its
// value is frozen, so page scripts can neither replace the object nor change its fields.
// DaytimeMode is '--n' for night and '--d' for day, and the second argument becomes Kept.
TEST(StartSettingsScript, DefinesOneFrozenRecordFromCheckedValues) {
  EXPECT_EQ(startSettingsScript(kDefaults, false),
            "Object.defineProperty(window, 'quorStartSettings', { value: Object.freeze({ "
            "Language: 0, DaytimeMode: '--n', MasterFontSize: 16, Kept: false }), writable: "
            "false, enumerable: false, configurable: false });\n");
  EXPECT_NE(startSettingsScript(make(5, DayNight::Day, 40), true)
                .find("Language: 5, DaytimeMode: '--d', MasterFontSize: 40, Kept: true"),
            std::string::npos);
}

}  // namespace
}  // namespace quor::shell
