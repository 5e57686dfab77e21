// The open-with-default-application service: URLs (already checked by the
// bridge or the navigation policy) through GTK's URI launcher, which also works from inside
// portals; files revealed by the desktop's file manager over D-Bus.

#include <memory>
#include <string>

#include "platform/gtk/gtk_parts.hpp"

namespace quor::shell::gtk {
namespace {

// One open request in flight. It is handed to GTK as raw callback data and owned again by a
// unique_ptr in whichever callback receives it, so it is freed once the answer is in.
struct PendingOpen {
  GObjectPtr<GtkWindow> parent;    // kept alive until GTK answers
  GObjectPtr<JSCContext> context;  // of the calling page, for the reply value
  // The page's pending reply: every path through this file answers it once, with null on success
  // or with an error message.
  ReplyPtr reply;
  std::string what;  // the command, for the failure message
};

// A null parent stays an empty pointer instead of being retained, so callers may open without a
// window.
GObjectPtr<GtkWindow> keep(GtkWindow* window) {
  return window ? retain(window) : GObjectPtr<GtkWindow>();
}

// The null is made in the calling page's JavaScript context, which is why the request keeps that
// context alive until GTK answers.
void answerNull(const PendingOpen& pending) {
  const GObjectPtr<JSCValue> value(jsc_value_new_null(pending.context.get()));
  webkit_script_message_reply_return_value(pending.reply.get(), value.get());
}

// Ownership is taken back first, so the request is freed on both the success and the failure path.
void onShown(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<PendingOpen> pending(static_cast<PendingOpen*>(data));
  GError* raw = nullptr;
  if (gtk_show_uri_full_finish(GTK_WINDOW(source), result, &raw)) {
    answerNull(*pending);
    return;
  }
  const GErrorPtr error(raw);
  // For example, the command "open_url" and a GError message "X" give "Command open_url failed:
  // X".
  const std::string message = "Command " + pending->what + " failed: " + error->message;
  webkit_script_message_reply_return_error_message(pending->reply.get(), message.c_str());
}

// release() passes the request to GTK, and onShown is where it is owned again. No cancellable is
// given, and the current time stands for the event time.
void showUri(GtkWindow* parent, const std::string& uri, std::unique_ptr<PendingOpen> pending) {
  gtk_show_uri_full(parent, uri.c_str(), GDK_CURRENT_TIME, nullptr, onShown, pending.release());
}

// A link's opening: the window was kept alive until GTK answered; a failure is only logged.
void onLinkShown(GObject* source, GAsyncResult* result, gpointer data) {
  // openLink has no reply to send, so only a heap-held window reference travels as the data;
  // deleting it here drops that reference.
  const std::unique_ptr<GObjectPtr<GtkWindow>> window(static_cast<GObjectPtr<GtkWindow>*>(data));
  GError* raw = nullptr;
  if (gtk_show_uri_full_finish(GTK_WINDOW(source), result, &raw)) return;
  const GErrorPtr error(raw);
  g_warning("opening a link failed: %s", error->message);
}

// A reveal request: the ordinary open request, plus the folder URI to open instead if the file
// manager call fails.
struct PendingReveal {
  std::unique_ptr<PendingOpen> open;
  std::string folderUri;
};

void onShowItems(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<PendingReveal> pending(static_cast<PendingReveal*>(data));
  GError* raw = nullptr;
  // A null answer means the D-Bus call failed, whether by an error reply, a missing service or the
  // timeout; raw then holds the error.
  const GVariantPtr answer(g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &raw));
  if (answer) {
    answerNull(*pending->open);
    return;
  }
  const GErrorPtr error(raw);
  g_debug("the file manager could not show the item (%s); opening its folder", error->message);
  // The parent is read before the request is moved into showUri, because pending->open is empty
  // after the move.
  GtkWindow* parent = pending->open->parent.get();
  showUri(parent, pending->folderUri, std::move(pending->open));
}

}  // namespace

void openUrl(GtkWindow* parent, JSCContext* context, const std::string& url, ReplyPtr reply) {
  showUri(parent, url,
          std::make_unique<PendingOpen>(
              PendingOpen{keep(parent), retain(context), std::move(reply), "open_url"}));
}

void openLink(GtkWindow* parent, const std::string& url) {
  auto window = std::make_unique<GObjectPtr<GtkWindow>>(keep(parent));
  gtk_show_uri_full(parent, url.c_str(), GDK_CURRENT_TIME, nullptr, onLinkShown, window.release());
}

void revealItem(GtkWindow* parent, JSCContext* context, const std::string& path, ReplyPtr reply) {
  auto open = std::make_unique<PendingOpen>(
      PendingOpen{keep(parent), retain(context), std::move(reply), "reveal_item_in_dir"});
  const GCharPtr folder(g_path_get_dirname(path.c_str()));
  const GCharPtr folderUri(g_filename_to_uri(folder.get(), nullptr, nullptr));
  const GCharPtr itemUri(g_filename_to_uri(path.c_str(), nullptr, nullptr));
  if (!folderUri || !itemUri) {
    webkit_script_message_reply_return_error_message(
        open->reply.get(), "Command reveal_item_in_dir refused: the path is invalid");
    return;
  }
  GError* raw = nullptr;
  // The session bus is fetched synchronously. Without it, the item's folder is opened instead of
  // the item being selected.
  const GObjectPtr<GDBusConnection> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &raw));
  if (!bus) {
    const GErrorPtr error(raw);
    g_debug("no session bus (%s); opening the item's folder", error->message);
    showUri(parent, folderUri.get(), std::move(open));
    return;
  }
  // ShowItems takes an array of URIs and a startup id. The array is null-terminated for the ^as
  // format, the startup id is left empty, and the call gives up after 5000 ms.
  const char* uris[] = {itemUri.get(), nullptr};
  // folderUri is copied into a std::string because the GCharPtr is freed when this function
  // returns, which is before onShowItems runs.
  auto pending = std::make_unique<PendingReveal>(PendingReveal{std::move(open), folderUri.get()});
  g_dbus_connection_call(bus.get(), "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                         "org.freedesktop.FileManager1", "ShowItems",
                         g_variant_new("(^ass)", uris, ""), nullptr, G_DBUS_CALL_FLAGS_NONE, 5000,
                         nullptr, onShowItems, pending.release());
}

}  // namespace quor::shell::gtk
