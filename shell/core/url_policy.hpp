#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quor::shell {

// Why `url` may not be handed to the system's default application, or nothing
// when it may: only mailto, tel, http and https addresses (scheme compared
// case-insensitively), with no whitespace or control characters anywhere.
std::optional<std::string> openUrlRefusal(std::string_view url);

// Whether `uri` is a document of the app-private origin quor://app.
bool isAppUri(std::string_view uri);

// What the window does with a navigation of its web view.
enum class NavigationVerdict {
  kFollow,                      // the view loads it
  kRefuse,                      // nothing happens; the page stays
  kOpenWithDefaultApplication,  // the view stays; the system opens the URL
};

struct NavigationRequest {
  std::string_view uri;
  bool linkActivatedByUser = false;  // a link the user clicked (not a script, drop or redirect)
  bool newWindow = false;            // the navigation asks for a window of its own
};

// The window never leaves its page: only documents of the app's own origin load,
// and only in the one window. A link the user activates whose URL the open
// service allows (http, https, mailto, tel) goes to the default application;
// scripts, dropped links and files, redirects and everything else are refused.
NavigationVerdict decideNavigation(const NavigationRequest& request);

}  // namespace quor::shell
