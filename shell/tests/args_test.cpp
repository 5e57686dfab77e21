/*
 * Runs readArguments on short argument lists and checks what comes back. A valid list gives
 * Options, with the automation flag, an optional test config home and at most one FILE. Help,
 * version and refused input give an EarlyExit that carries an exit status and a message.
 */
#include "core/args.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace quor::shell {
namespace {

// Takes a braced list, so that each case can be written inline.
std::variant<Options, EarlyExit> read(std::vector<std::string_view> args) {
  return readArguments(args);
}

TEST(Arguments, AutomationFlag) {
  EXPECT_FALSE(std::get<Options>(read({})).automation);
  EXPECT_TRUE(std::get<Options>(read({"--automation"})).automation);
}

// The option is accepted before or after --automation, but only in its "=value" form. The value is
// kept as given, spaces included.
TEST(Arguments, TestConfigHomeOnlyWithAutomation) {
  const auto both = std::get<Options>(read({"--automation", "--test-config-home=/tmp/a b"}));
  EXPECT_TRUE(both.automation);
  EXPECT_EQ(both.testConfigHome, "/tmp/a b");
  const auto reversed = std::get<Options>(read({"--test-config-home=/x", "--automation"}));
  EXPECT_EQ(reversed.testConfigHome, "/x");
  EXPECT_FALSE(std::get<Options>(read({"--automation"})).testConfigHome);
}

// Help and version exit with 0 and refused input with 2. Only the start of each message is
// compared, so the usage text may follow it.
TEST(Arguments, HelpVersionAndUnknown) {
  const struct {
    std::vector<std::string_view> args;
    int status;
    std::string_view startsWith;
  } cases[] = {
      {{"--help"}, 0, "usage: quor"},
      {{"-h"}, 0, "usage: quor"},
      {{"--version"}, 0, "quor 0.1.0\n"},
      {{"--automation", "--bogus"}, 2, "quor: unknown argument `--bogus`\nusage: quor"},
      {{"a.quor", "b.quor"}, 2, "quor: one FILE at a time"},
      {{"--Automation"}, 2, "quor: unknown argument `--Automation`"},
      {{""}, 2, "quor: the FILE name is empty or invalid"},
      {{"--test-config-home=/tmp/x"},
       2,
       "quor: --test-config-home is only for --automation runs\n"},
      {{"--automation", "--test-config-home="}, 2, "quor: unknown argument `--test-config-home=`"},
      {{"--automation", "--test-config-home", "/tmp/x"},
       2,
       "quor: unknown argument `--test-config-home`"},
  };
  for (const auto& c : cases) {
    const auto result = read(c.args);
    ASSERT_TRUE(std::holds_alternative<EarlyExit>(result));
    const auto& exit = std::get<EarlyExit>(result);
    EXPECT_EQ(exit.status, c.status);
    EXPECT_TRUE(exit.message.starts_with(c.startsWith)) << exit.message;
  }
}

// After "--", every later argument is a FILE, even one shaped like a flag. A lone "-" is a FILE
// too.
TEST(Arguments, File) {
  const struct {
    std::vector<std::string_view> args;
    std::optional<std::string> file;
    bool automation;
  } cases[] = {
      {{}, std::nullopt, false},
      {{"lines.quor"}, "lines.quor", false},
      {{"--automation", "/tmp/a b.quor"}, "/tmp/a b.quor", true},
      {{"-"}, "-", false},
      {{"--", "--automation"}, "--automation", false},
      {{"--", "-h"}, "-h", false},
  };
  for (const auto& c : cases) {
    const auto result = read(c.args);
    ASSERT_TRUE(std::holds_alternative<Options>(result));
    EXPECT_EQ(std::get<Options>(result).file, c.file);
    EXPECT_EQ(std::get<Options>(result).automation, c.automation);
  }
}

}  // namespace
}  // namespace quor::shell
