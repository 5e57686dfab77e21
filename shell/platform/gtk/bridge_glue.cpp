/*
 * Connects the page's script messages to the shell's commands. connectBridge registers a
 * reply-capable handler named quor and binds onMessage with a heap BridgeState that is freed on
 * disconnect. onMessage turns each string message, the token and the view's current URI into an
 * Outcome. It then either answers at once or passes its own reply reference to a command that
 * answers later. randomToken makes the secret shared by the injected script and the state.
 */
#include <sys/random.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "core/bridge.hpp"
#include "platform/gtk/gtk_parts.hpp"

namespace quor::shell::gtk {
namespace {

// Data read by onMessage: the token is owned here, while view, settings and lines are borrowed,
// and settings may be null.
struct BridgeState {
  WebKitWebView* view;
  std::string token;
  SettingsStore* settings;
  LinesWindow* lines;
};

// Destroy notify for the signal's data: adopting the pointer deletes the state when the handler is
// disconnected.
void freeBridgeState(gpointer data, GClosure*) {
  std::unique_ptr<BridgeState> owned(static_cast<BridgeState*>(data));
}

// Rejection texts go out as C strings: an embedded NUL must not cut them short.
std::string withoutNul(std::string text) {
  // Searching on from `at` is sound because the inserted replacement character contains no NUL.
  for (std::size_t at = text.find('\0'); at != std::string::npos; at = text.find('\0', at)) {
    text.replace(at, 1, "\xEF\xBF\xBD");
  }
  return text;
}

gboolean onMessage(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                   gpointer data) {
  const auto& state = *static_cast<const BridgeState*>(data);
  // A message that isn't a string keeps this default rejection.
  Outcome outcome = Rejection{"the bridge message is malformed"};
  if (jsc_value_is_string(message)) {
    const GCharPtr text(jsc_value_to_string(message));
    const char* uri = webkit_web_view_get_uri(state.view);
    // A view with no URI passes the empty string to handleBridgeMessage.
    outcome = handleBridgeMessage(text.get(), state.token, uri ? uri : "");
  }
  JSCContext* context = jsc_value_get_context(message);
  // A reference of our own, so the reply stays alive when it is moved into commands that answer
  // after this handler returns.
  ReplyPtr owned(webkit_script_message_reply_ref(reply));
  auto* parent = GTK_WINDOW(gtk_widget_get_root(GTK_WIDGET(state.view)));
  // Each branch either answers the reply here or moves it to a command that answers it; the
  // static_assert in the final branch stops compilation if Outcome gains an alternative left
  // unhandled.
  std::visit(
      [&](auto&& result) {
        using T = std::decay_t<decltype(result)>;
        if constexpr (std::is_same_v<T, Reply>) {
          GObjectPtr<JSCValue> value;
          // A present value goes through GBytes so an embedded NUL survives, and an absent one
          // becomes JavaScript null.
          if (result.value) {
            const GBytesPtr bytes(g_bytes_new(result.value->data(), result.value->size()));
            value.reset(jsc_value_new_string_from_bytes(context, bytes.get()));
          } else {
            value.reset(jsc_value_new_null(context));
          }
          webkit_script_message_reply_return_value(owned.get(), value.get());
        } else if constexpr (std::is_same_v<T, Rejection>) {
          webkit_script_message_reply_return_error_message(owned.get(),
                                                           withoutNul(result.message).c_str());
        } else if constexpr (std::is_same_v<T, OpenUrl>) {
          openUrl(parent, context, result.url, std::move(owned));
        } else if constexpr (std::is_same_v<T, RevealItem>) {
          revealItem(parent, context, result.path, std::move(owned));
        } else if constexpr (std::is_same_v<T, KeepSettings>) {
          // A missing settings store is reported as a failure instead of being dereferenced.
          const auto failure = state.settings ? keepSettings(*state.settings, result.settings)
                                              : std::optional<std::string>("no settings store");
          if (failure) {
            const std::string message = "the settings could not be kept: " + *failure;
            webkit_script_message_reply_return_error_message(owned.get(),
                                                             withoutNul(message).c_str());
          } else {
            const GObjectPtr<JSCValue> value(jsc_value_new_null(context));
            webkit_script_message_reply_return_value(owned.get(), value.get());
          }
        } else if constexpr (std::is_same_v<T, LinesOpen>) {
          linesOpen(*state.lines, context, std::move(owned));
        } else if constexpr (std::is_same_v<T, LinesSave>) {
          linesSave(*state.lines, context, std::move(result.text), result.asNew, std::move(owned));
        } else if constexpr (std::is_same_v<T, LinesState>) {
          linesState(*state.lines, result);
          const GObjectPtr<JSCValue> value(jsc_value_new_null(context));
          webkit_script_message_reply_return_value(owned.get(), value.get());
        } else if constexpr (std::is_same_v<T, LinesAskUnsaved>) {
          linesAskUnsaved(*state.lines, context, std::move(owned));
        } else {
          static_assert(std::is_same_v<T, LinesExportPdf>);
          linesExportPdf(*state.lines, context, std::move(owned));
        }
      },
      outcome);
  // Returning TRUE tells WebKit the reply is handled, possibly after this call returns.
  return TRUE;
}

}  // namespace

// Loops because getrandom may fill only part of the buffer; EINTR retries and any other failure
// throws. The 32 bytes become 64 lowercase hex characters, high nibble first.
std::string randomToken() {
  std::array<unsigned char, 32> secret{};
  std::size_t filled = 0;
  while (filled < secret.size()) {
    const ssize_t got = getrandom(secret.data() + filled, secret.size() - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("no secure random numbers for the command bridge");
    }
    filled += static_cast<std::size_t>(got);
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string token;
  for (const unsigned char byte : secret) {
    token.push_back(kHex[byte >> 4]);
    token.push_back(kHex[byte & 15]);
  }
  return token;
}

void connectBridge(WebKitUserContentManager* manager, WebKitWebView* view, std::string token,
                   SettingsStore* settings, LinesWindow* lines) {
  // A null world name exposes the handler in the page's main world, where the bridge script looks
  // for messageHandlers.quor.
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, "quor", nullptr);
  auto state =
      std::make_unique<BridgeState>(BridgeState{view, std::move(token), settings, lines});
  // release() hands ownership to the signal, and freeBridgeState deletes the state on disconnect.
  g_signal_connect_data(manager, "script-message-with-reply-received::quor", G_CALLBACK(onMessage),
                        state.release(), freeBridgeState, GConnectFlags{});
}

}  // namespace quor::shell::gtk
