#pragma once

// The command bridge between the page and the native side: reading the
// messages the injected script posts, and dispatching commands. Pure: the
// platform glue performs the outcome (reply, reject, or open something).

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/json.hpp"
#include "core/settings.hpp"

namespace quor::shell {

struct Invocation {
  std::string command;
  json::Value args;    // the argument object (JSON from the page)
  bool bytes = false;  // the page passed raw bytes instead of an argument object
};

struct Reply {
  std::optional<std::string> value;  // nothing: the call resolves to null
};
struct Rejection {
  std::string message;
};
struct OpenUrl {
  std::string url;
};
struct RevealItem {
  std::string path;
};
// Keep these settings for the next start (the user changed one in the page).
struct KeepSettings {
  Settings settings;
};
using Outcome = std::variant<Reply, Rejection, OpenUrl, RevealItem, KeepSettings>;

std::string greeting(std::string_view name);

// Runs one command: "greet" answers with the greeting; "open_url" and
// "reveal_item_in_dir" yield what to open once their argument passes the checks;
// "settings_write" yields the settings to keep once every one of them is valid.
Outcome dispatch(const Invocation& invocation);

// Checks and dispatches one message posted by the injected script, a JSON
// object {"token", "cmd", "args", "bytes"}. The message must carry this run's
// token and the view must show a document of the app-private origin
// (`pageUri`); otherwise the call is refused and nothing runs.
Outcome handleBridgeMessage(std::string_view message, std::string_view token,
                            std::string_view pageUri);

}  // namespace quor::shell
