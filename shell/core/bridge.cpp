/*
 * Checks messages posted by the page and turns a command and its JSON arguments into an Outcome.
 * handleBridgeMessage parses the message, checks the token and the page's address, fills an
 * Invocation and passes it to dispatch. dispatch matches the command name and reads its arguments
 * through stringArgument and flagArgument, and each failure becomes a Rejection whose text names
 * the command and key. Opening a URL, revealing a file or keeping settings are returned as values
 * for the platform glue to carry out.
 */
#include "core/bridge.hpp"

#include <filesystem>

#include "core/lines_file.hpp"
#include "core/url_policy.hpp"

namespace quor::shell {
namespace {

std::string invalidArgs(std::string_view command, std::string_view key, std::string_view reason) {
  return "invalid args `" + std::string(key) + "` for command `" + std::string(command) +
         "`: " + std::string(reason);
}

// The string argument `key` of a call, or why it cannot be read.
std::variant<std::string, Rejection> stringArgument(const Invocation& call, std::string_view key) {
  const std::string k(key);
  // A bytes payload carries no named keys, so a string argument cannot be read from it.
  if (call.bytes) {
    return Rejection{invalidArgs(call.command, key,
                                 "command " + call.command + " expected a value for key " + k +
                                     " but the IPC call used a bytes payload")};
  }
  const json::Value* value = call.args.find(key);
  if (!value) {
    return Rejection{
        invalidArgs(call.command, key, "command " + call.command + " missing required key " + k)};
  }
  if (const auto* text = std::get_if<std::string>(&value->data)) return *text;
  return Rejection{
      invalidArgs(call.command, key,
                  "invalid type: " + json::describeUnexpected(*value) + ", expected a string")};
}

// The boolean argument `key`, false when it is absent.
std::variant<bool, Rejection> flagArgument(const Invocation& call, std::string_view key) {
  // Unlike a string, a missing flag is not an error and reads as false, so "lines_save" without
  // "as" is a plain save.
  if (call.bytes)
    return Rejection{invalidArgs(call.command, key, "the IPC call used a bytes payload")};
  const json::Value* value = call.args.find(key);
  if (!value) return false;
  if (const auto* flag = std::get_if<bool>(&value->data)) return *flag;
  return Rejection{
      invalidArgs(call.command, key,
                  "invalid type: " + json::describeUnexpected(*value) + ", expected a boolean")};
}

Outcome refuse(std::string_view command, std::string_view reason) {
  return Rejection{"Command " + std::string(command) + " refused: " + std::string(reason)};
}

// Refuses a path with a NUL byte, a relative one such as "docs/a.txt", or one that cannot be
// found. A filesystem error while checking counts as not existing, since exists then reports
// false.
Outcome revealItem(const std::string& path) {
  if (path.find('\0') != std::string::npos)
    return refuse("reveal_item_in_dir", "the path is invalid");
  const std::filesystem::path item(path);
  if (!item.is_absolute()) return refuse("reveal_item_in_dir", "the path is not absolute");
  std::error_code error;
  if (!std::filesystem::exists(item, error)) {
    return refuse("reveal_item_in_dir", "the path does not exist");
  }
  return RevealItem{path};
}

// An empty expected token matches nothing, so every call is refused when no token is given.
bool sameToken(std::string_view given, std::string_view expected) {
  // Compare in constant time for tokens of the expected length.
  if (given.size() != expected.size() || expected.empty()) return false;
  // ORing the byte differences means every byte is visited, wherever the first mismatch is.
  unsigned char difference = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
  }
  return difference == 0;
}

}  // namespace

std::string greeting(std::string_view name) {
  return "Hello, " + std::string(name) + "! You've been greeted from the native backend.";
}

Outcome dispatch(const Invocation& call) {
  if (call.command == "greet") {
    auto name = stringArgument(call, "name");
    if (auto* rejection = std::get_if<Rejection>(&name)) return *rejection;
    return Reply{greeting(std::get<std::string>(name))};
  }
  if (call.command == "open_url") {
    auto url = stringArgument(call, "url");
    if (auto* rejection = std::get_if<Rejection>(&url)) return *rejection;
    const std::string& text = std::get<std::string>(url);
    if (auto refusal = openUrlRefusal(text)) return refuse(call.command, *refusal);
    return OpenUrl{text};
  }
  if (call.command == "reveal_item_in_dir") {
    auto path = stringArgument(call, "path");
    if (auto* rejection = std::get_if<Rejection>(&path)) return *rejection;
    return revealItem(std::get<std::string>(path));
  }
  if (call.command == "settings_write") {
    auto settings = settingsFromArguments(call.args, call.bytes);
    if (const auto* error = std::get_if<SettingsArgumentError>(&settings)) {
      return Rejection{invalidArgs(call.command, error->key, error->reason)};
    }
    return KeepSettings{std::get<Settings>(settings)};
  }
  if (call.command == "lines_open") return LinesOpen{};
  if (call.command == "lines_save") {
    auto text = stringArgument(call, "text");
    if (auto* rejection = std::get_if<Rejection>(&text)) return *rejection;
    auto asNew = flagArgument(call, "as");
    if (auto* rejection = std::get_if<Rejection>(&asNew)) return *rejection;
    // The size check comes only after both arguments are read, so a wrong type is reported before
    // an oversize text.
    if (std::get<std::string>(text).size() > kMaxLinesFileBytes) {
      return Rejection{"quor could not save the lines: they are larger than 1 MiB."};
    }
    return LinesSave{std::move(std::get<std::string>(text)), std::get<bool>(asNew)};
  }
  if (call.command == "lines_state") {
    auto modified = flagArgument(call, "modified");
    if (auto* rejection = std::get_if<Rejection>(&modified)) return *rejection;
    LinesState state{std::get<bool>(modified)};
    // "shown" is optional: when absent it stays unchanged, and when present it must be the string
    // "opened" or "other".
    if (call.args.find("shown")) {
      auto shown = stringArgument(call, "shown");
      if (auto* rejection = std::get_if<Rejection>(&shown)) return *rejection;
      const std::string& kind = std::get<std::string>(shown);
      if (kind == "opened") {
        state.shown = LinesState::Shown::opened;
      } else if (kind == "other") {
        state.shown = LinesState::Shown::other;
      } else {
        return Rejection{invalidArgs(call.command, "shown", "expected \"opened\" or \"other\"")};
      }
    }
    return state;
  }
  if (call.command == "lines_ask_unsaved") return LinesAskUnsaved{};
  if (call.command == "lines_export_pdf") return LinesExportPdf{};
  // Any other name, including an empty one, is rejected as not found.
  return Rejection{"Command " + call.command + " not found"};
}

Outcome handleBridgeMessage(std::string_view message, std::string_view token,
                            std::string_view pageUri) {
  const Rejection malformed{"the bridge message is malformed"};
  auto parsed = json::parse(message);
  if (!parsed || !std::holds_alternative<json::Value::Object>(parsed->data)) return malformed;
  const json::Value* command = parsed->find("cmd");
  if (!command || !std::holds_alternative<std::string>(command->data)) return malformed;
  Invocation call;
  call.command = std::get<std::string>(command->data);

  const json::Value* given = parsed->find("token");
  const auto* givenText = given ? std::get_if<std::string>(&given->data) : nullptr;
  // The token and page address are checked before "bytes" and "args" are looked at. A caller that
  // fails them is told only that it is refused, with the command name echoed.
  if (!givenText || !sameToken(*givenText, token) || !isAppUri(pageUri)) {
    return refuse(call.command, "the caller is not the application page");
  }

  // "bytes" is optional but must be a boolean when present; any other type makes the whole message
  // malformed.
  if (const json::Value* bytes = parsed->find("bytes")) {
    const auto* flag = std::get_if<bool>(&bytes->data);
    if (!flag) return malformed;
    call.bytes = *flag;
  }
  // args is taken as given, object or not; a non-object makes every argument lookup miss, since
  // find only searches objects.
  if (const json::Value* args = parsed->find("args")) call.args = *args;
  return dispatch(call);
}

}  // namespace quor::shell
