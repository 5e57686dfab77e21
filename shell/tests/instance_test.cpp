/*
 * Checks instanceModeFor on parsed arguments: a plain launch is unique in the session, while an
 * --automation run, even with the flag given twice, starts separately.
 */
#include "core/instance.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace quor::shell {
namespace {

TEST(InstanceMode, AutomationLaunchesStandAlone) {
  const struct {
    std::vector<std::string_view> args;
    InstanceMode mode;
  } cases[] = {
      {{}, InstanceMode::unique},
      {{"--automation"}, InstanceMode::separate},
      {{"--automation", "--automation"}, InstanceMode::separate},
  };
  for (const auto& c : cases) {
    const auto read = readArguments(c.args);
    ASSERT_TRUE(std::holds_alternative<Options>(read));
    // The argument count is printed to name the failing case.
    EXPECT_EQ(instanceModeFor(std::get<Options>(read)), c.mode) << c.args.size() << " arguments";
  }
}

}  // namespace
}  // namespace quor::shell
