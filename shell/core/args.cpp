/*
 * Turns the command line into Options, or into an EarlyExit carrying the status and text to print.
 * Arguments are read in order, so the first error, --help or --version met ends the scan.
 */
#include "core/args.hpp"

#include "core/app_config.hpp"

namespace quor::shell {

namespace {
constexpr std::string_view kUsage =
    "usage: quor [--automation] [FILE]\n"
    "  FILE          a lines file (.quor) to open; when quor is running already, its\n"
    "                window opens it\n"
    "  --automation  allow WebKit's WebDriver (WebKitWebDriver) to drive the window;\n"
    "                the page starts with the default settings and keeps none\n"
    "  --help        show this help\n"
    "  --version     show the version\n"
    "  --test-config-home=DIR\n"
    "                for tests, only with --automation: read and keep the settings in\n"
    "                DIR/quor/settings.ini instead of using the defaults\n";
constexpr std::string_view kTestConfigHome = "--test-config-home=";
}  // namespace

std::variant<Options, EarlyExit> readArguments(std::span<const std::string_view> args) {
  Options options;
  bool onlyFiles = false;
  // Takes at most one file; a second one, an empty name or a name with a NUL byte is a usage error
  // with status 2.
  const auto takeFile = [&options](std::string_view arg) -> std::optional<EarlyExit> {
    if (options.file) {
      return EarlyExit{2, "quor: one FILE at a time\n" + std::string(kUsage)};
    }
    if (arg.find('\0') != std::string_view::npos || arg.empty()) {
      return EarlyExit{2, "quor: the FILE name is empty or invalid\n"};
    }
    options.file = std::string(arg);
    return std::nullopt;
  };
  for (const std::string_view arg : args) {
    // A lone "-" and anything not starting with '-' is a file name, and after "--" every argument
    // is one, even "--help".
    if (onlyFiles || (!arg.starts_with("-") || arg == "-")) {
      if (auto exit = takeFile(arg)) return *exit;
    } else if (arg == "--") {
      onlyFiles = true;
    } else if (arg == "--automation") {
      options.automation = true;
    } else if (arg.starts_with(kTestConfigHome) && arg.size() > kTestConfigHome.size()) {
      options.testConfigHome = std::string(arg.substr(kTestConfigHome.size()));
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
  // This is checked after the loop so the two flags may come in either order.
  if (options.testConfigHome && !options.automation) {
    return EarlyExit{
        2, "quor: --test-config-home is only for --automation runs\n" + std::string(kUsage)};
  }
  return options;
}

}  // namespace quor::shell
