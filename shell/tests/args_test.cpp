#include "core/args.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace quor::shell {
namespace {

std::variant<Options, EarlyExit> read(std::vector<std::string_view> args) {
  return readArguments(args);
}

TEST(Arguments, AutomationFlag) {
  EXPECT_FALSE(std::get<Options>(read({})).automation);
  EXPECT_TRUE(std::get<Options>(read({"--automation"})).automation);
}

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
      {{"index.html"}, 2, "quor: unknown argument `index.html`"},
      {{"--Automation"}, 2, "quor: unknown argument `--Automation`"},
      {{""}, 2, "quor: unknown argument ``"},
  };
  for (const auto& c : cases) {
    const auto result = read(c.args);
    ASSERT_TRUE(std::holds_alternative<EarlyExit>(result));
    const auto& exit = std::get<EarlyExit>(result);
    EXPECT_EQ(exit.status, c.status);
    EXPECT_TRUE(exit.message.starts_with(c.startsWith)) << exit.message;
  }
}

}  // namespace
}  // namespace quor::shell
