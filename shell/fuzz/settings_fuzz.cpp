// The settings file reader: arbitrary file text, and the same text as the
// argument object of settings_write.

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "core/bridge.hpp"
#include "core/json.hpp"
#include "core/settings.hpp"

namespace {

bool valid(const quor::shell::Settings& settings) {
  return settings.language >= 0 && settings.language < quor::shell::kLanguageCount &&
         settings.textSize >= quor::shell::kMinTextSize &&
         settings.textSize <= quor::shell::kMaxTextSize;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // Whatever the file holds, the settings read are valid, what they write reads
  // back the same, and the problems carry only printable ASCII.
  const auto reading = quor::shell::readSettings(text);
  if (!valid(reading.settings)) std::abort();
  const auto again = quor::shell::readSettings(quor::shell::writeSettings(reading.settings));
  if (!(again.settings == reading.settings) || !again.problems.empty()) std::abort();
  for (const auto& problem : reading.problems) {
    for (const char c : problem) {
      if (c < 0x20 || c >= 0x7f) std::abort();
    }
  }

  // The text as the page's change: only valid settings are kept.
  if (auto args = quor::shell::json::parse(text)) {
    const quor::shell::Invocation call{"settings_write", *args, false};
    const auto outcome = quor::shell::dispatch(call);
    if (const auto* keep = std::get_if<quor::shell::KeepSettings>(&outcome)) {
      if (!valid(keep->settings)) std::abort();
    }
  }
  return 0;
}
