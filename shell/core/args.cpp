#include "core/args.hpp"

#include "core/app_config.hpp"

namespace quor::shell {

namespace {
constexpr std::string_view kUsage =
    "usage: quor [--automation]\n"
    "  --automation  allow WebKit's WebDriver (WebKitWebDriver) to drive the window\n"
    "  --help        show this help\n"
    "  --version     show the version\n";
}  // namespace

std::variant<Options, EarlyExit> readArguments(std::span<const std::string_view> args) {
  Options options;
  for (const std::string_view arg : args) {
    if (arg == "--automation") {
      options.automation = true;
    } else if (arg == "--help" || arg == "-h") {
      return EarlyExit{0, std::string(kUsage)};
    } else if (arg == "--version") {
      return EarlyExit{
          0, std::string(kIdentity.productName) + " " + std::string(kIdentity.version) + "\n"};
    } else {
      return EarlyExit{2,
                       "quor: unknown argument `" + std::string(arg) + "`\n" + std::string(kUsage)};
    }
  }
  return options;
}

}  // namespace quor::shell
