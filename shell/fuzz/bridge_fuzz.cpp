// The command bridge: arbitrary message text through the JSON reader, the
// caller checks and command dispatch.

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "core/bridge.hpp"
#include "core/json.hpp"

namespace {
constexpr std::string_view kToken = "0123456789abcdef0123456789abcdef";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // A message from the app page with the right token...
  const auto outcome = quor::shell::handleBridgeMessage(text, kToken, "quor://app/index.html");
  // ...and the same message while another origin is shown: never answered.
  const auto foreign = quor::shell::handleBridgeMessage(text, kToken, "https://example.com/");
  if (!std::holds_alternative<quor::shell::Rejection>(foreign)) std::abort();

  // The text as the argument object of each command.
  if (auto args = quor::shell::json::parse(text)) {
    for (const char* command :
         {"greet", "open_url", "reveal_item_in_dir", "lines_save", "lines_state"}) {
      const quor::shell::Invocation call{command, *args, false};
      const auto result = quor::shell::dispatch(call);
      if (const auto* open = std::get_if<quor::shell::OpenUrl>(&result)) {
        // Only addresses that passed the scheme check get out.
        if (open->url.find_first_of(std::string_view(" \t\r\n\0", 5)) != std::string::npos) {
          std::abort();
        }
      }
    }
    (void)quor::shell::json::describeUnexpected(*args);
  }
  (void)outcome;
  return 0;
}
