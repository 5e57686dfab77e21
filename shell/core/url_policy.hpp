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

}  // namespace quor::shell
