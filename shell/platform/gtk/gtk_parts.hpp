#pragma once

// The pieces of the GTK/WebKit window shell.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/bridge.hpp"
#include "core/instance.hpp"
#include "core/settings.hpp"
#include "core/lines_file.hpp"
#include "pagestore/page_source.hpp"
#include "platform/gtk/gobject_ptr.hpp"

namespace quor::shell::gtk {

// Serves the app-private origin quor://app from `pages` through the request
// resolution; requests for any other host fail. `pages` must outlive `context`.
void registerAppScheme(WebKitWebContext* context, const pagestore::PageSource& pages);

// A fresh per-run secret for the command bridge (CSPRNG; never logged).
std::string randomToken();

// The script injected at document start into the top frame of quor://app
// documents: defines window.quorShell and the external-link click handler.
std::string bridgeScript(std::string_view token);

// The settings kept between starts, in `path` (nothing: this run keeps none and
// starts with the defaults), and the script that hands them to the page.
struct SettingsStore {
  std::optional<std::string> path;
  Settings settings;
  WebKitUserContentManager* manager = nullptr;  // owned by the view
  UserScriptPtr script;
};

// The settings file under `configHome` (nothing: keep no settings). Reads it
// once and reports its problems once on standard error; never writes it.
std::unique_ptr<SettingsStore> loadSettings(const std::optional<std::string>& configHome);

// Gives documents of the app-private origin shown through `manager` the current
// settings as their start settings, before the page's own script runs.
void installStartSettings(SettingsStore& store, WebKitUserContentManager* manager);

// Writes `settings` to the file (creating its folder) and makes them the start
// settings of the next page load. Returns why that failed, also reported on
// standard error; nothing on success.
std::optional<std::string> keepSettings(SettingsStore& store, const Settings& settings);

// The window's lines file: the file this window opened or saved (Save writes
// there), the one just read for the page, and whether the shown lines have
// unsaved edits (the title marks them). Lives as long as the window.
struct LinesWindow {
  GtkWindow* window = nullptr;
  WebKitWebView* view = nullptr;
  std::optional<std::filesystem::path> file;
  std::optional<std::filesystem::path> lastRead;
  bool modified = false;
  bool closing = false;  // the user settled unsaved edits: the next close goes through

  void setModified(bool value);
  void updateTitle() const;
};

// Answers the messages the bridge script posts to the "quor" handler of
// `manager`, for documents shown in `view`; `view`, `settings` and `lines` must
// outlive `manager`'s use.
void connectBridge(WebKitUserContentManager* manager, WebKitWebView* view, std::string token,
                   SettingsStore* settings, LinesWindow* lines);

// The lines-file commands; each answers `reply` when done.
void linesOpen(LinesWindow& lines, JSCContext* context, ReplyPtr reply);
void linesSave(LinesWindow& lines, JSCContext* context, std::string text, bool asNew,
               ReplyPtr reply);
void linesState(LinesWindow& lines, const LinesState& state);
void linesAskUnsaved(LinesWindow& lines, JSCContext* context, ReplyPtr reply);
void linesExportPdf(LinesWindow& lines, JSCContext* context, ReplyPtr reply);
// Prints the page as drawn into `target` (a PDF), through a file beside it.
void printToPdf(LinesWindow& lines, const std::filesystem::path& target,
                std::function<void(const std::optional<FileFailure>&, const std::string&)> done);
// Says what went wrong in a dialog over the window.
void showFailure(LinesWindow& lines, const std::string& message);
// The window's close-request: unsaved edits are saved, discarded, or the close is cancelled.
gboolean onCloseRequest(GtkWindow* window, gpointer lines);
// A .quor file dropped on the window opens; every other drop stays refused.
void addLinesFileDrop(GtkWidget* window, LinesWindow* lines);
// Reads `path` (the command line, a later launch, a drop) and hands it to the page.
void openFileInPage(LinesWindow& lines, const std::filesystem::path& path);

// The open-with-default-application service; each answers `reply` when done.
// `context` is the calling page's, for the reply value.
void openUrl(GtkWindow* parent, JSCContext* context, const std::string& url, ReplyPtr reply);
void revealItem(GtkWindow* parent, JSCContext* context, const std::string& path, ReplyPtr reply);
// The same service for a link the user clicked in the page: nobody waits for an answer.
void openLink(GtkWindow* parent, const std::string& url);

// The GApplication flags for `mode`: unique on the session bus, or not.
GApplicationFlags applicationFlags(InstanceMode mode);

// A later launch activated the running program: shows and raises its window.
// Returns false when no window is open yet.
bool presentOpenWindow(GtkApplication* app);

// F5 reloads `view` when the page has not cancelled the key; `view` lives in `window`.
void bindReloadKey(GtkWidget* window, WebKitWebView* view);

}  // namespace quor::shell::gtk
