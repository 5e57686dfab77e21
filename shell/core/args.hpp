#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace quor::shell {

struct Options {
  bool automation = false;  // let WebKit's WebDriver drive the web view
  // Tests only, with --automation: keep settings under this folder as a normal
  // start keeps them under $XDG_CONFIG_HOME. Plain automation runs use the
  // defaults and keep nothing.
  std::optional<std::string> testConfigHome;
  std::optional<std::string> file;  // a lines file to open at start (or in the running window)
};

// What to print before leaving without running the window.
struct EarlyExit {
  int status;
  std::string message;  // to stdout when status is 0, else to stderr
};

std::variant<Options, EarlyExit> readArguments(std::span<const std::string_view> args);

}  // namespace quor::shell
