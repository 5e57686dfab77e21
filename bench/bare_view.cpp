// quor-bare-view: the floor the program's start-up is measured against. One
// full-screen GTK 4 window whose WebKitGTK 6.0 view shows the built page files
// from a folder (no page store, no bridge), or with --empty an empty page.
// Prints "page loaded N ms after start" when the view has finished loading.
// Usage: quor-bare-view DIR | quor-bare-view --empty

#include <gio/gio.h>
#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include "platform/gtk/gobject_ptr.hpp"

namespace {

using quor::shell::gtk::GBytesPtr;
using quor::shell::gtk::GCharPtr;
using quor::shell::gtk::GErrorPtr;
using quor::shell::gtk::GObjectPtr;

// Empty, in one colour that no window shows otherwise, so that a reading of the
// screen can tell when it is drawn (bench/screen_watch.cpp).
constexpr std::string_view kEmptyPage =
    "<!DOCTYPE html><html style=\"background:#1f5d8a\"><head><title>quor</title></head>"
    "<body></body></html>";

// State the callbacks share through a pointer to main's local: the start time read first thing in
// main, the canonical folder (left empty for --empty), and the web context and network session
// made on activate, held here for the whole run.
struct BareView {
  std::chrono::steady_clock::time_point started;
  std::string folder;  // empty: the empty page
  GObjectPtr<WebKitWebContext> context;
  GObjectPtr<WebKitNetworkSession> network;
};

// Picks the type from the text after the last '.', so "/fonts/a.woff2" gives "font/woff2"; a path
// with no dot, or with an extension not in the table, is served as application/octet-stream.
std::string mimeFor(std::string_view path) {
  static const std::map<std::string_view, std::string_view> types{
      {".html", "text/html"},   {".js", "text/javascript"}, {".css", "text/css"},
      {".woff2", "font/woff2"}, {".png", "image/png"},      {".svg", "image/svg+xml"}};
  const auto dot = path.rfind('.');
  if (dot != std::string_view::npos) {
    if (const auto found = types.find(path.substr(dot)); found != types.end()) {
      return std::string(found->second);
    }
  }
  return "application/octet-stream";
}

void finish(WebKitURISchemeRequest* request, GBytes* bytes, const std::string& mime) {
  const GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes));
  webkit_uri_scheme_request_finish(request, stream.get(),
                                   static_cast<gint64>(g_bytes_get_size(bytes)), mime.c_str());
}

void serve(WebKitURISchemeRequest* request, gpointer data) {
  const auto& view = *static_cast<const BareView*>(data);
  std::string path = webkit_uri_scheme_request_get_path(request);
  // An empty path or "/" maps to the index page, the same file the window loads first.
  if (path.empty() || path == "/") path = "/index.html";
  if (view.folder.empty()) {
    // The static bytes point at kEmptyPage, which lives for the whole program, instead of holding
    // a copy.
    const GBytesPtr bytes(g_bytes_new_static(kEmptyPage.data(), kEmptyPage.size()));
    finish(request, bytes.get(), "text/html");
    return;
  }
  const GObjectPtr<GFile> file(g_file_new_for_path((view.folder + path).c_str()));
  GError* raw = nullptr;
  const GBytesPtr bytes(g_file_load_bytes(file.get(), nullptr, nullptr, &raw));
  const GErrorPtr error(raw);
  if (!bytes) {
    webkit_uri_scheme_request_finish_error(request, error.get());
    return;
  }
  finish(request, bytes.get(), mimeFor(path));
}

// Runs at each load stage, but only the finished stage prints. The flush makes the line reach a
// reading pipe at once rather than when the buffer fills.
void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  const auto& view = *static_cast<const BareView*>(data);
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - view.started);
  std::printf("page loaded %lld ms after start\n", static_cast<long long>(elapsed.count()));
  std::fflush(stdout);
}

void onActivate(GtkApplication* app, gpointer data) {
  auto& view = *static_cast<BareView*>(data);
  GtkWidget* window = gtk_application_window_new(app);
  gtk_window_set_title(GTK_WINDOW(window), "quor");
  gtk_window_set_default_size(GTK_WINDOW(window), 800, 600);

  view.context.reset(webkit_web_context_new());
  view.network.reset(webkit_network_session_new_ephemeral());
  webkit_web_context_register_uri_scheme(view.context.get(), "bare", serve, &view, nullptr);
  auto* web = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", view.context.get(),
                                           "network-session", view.network.get(), nullptr));
  g_signal_connect(web, "load-changed", G_CALLBACK(onLoadChanged), &view);
  gtk_window_set_child(GTK_WINDOW(window), GTK_WIDGET(web));
  webkit_web_view_load_uri(web, "bare://app/index.html");
  gtk_window_fullscreen(GTK_WINDOW(window));
  gtk_window_present(GTK_WINDOW(window));
  gtk_widget_grab_focus(GTK_WIDGET(web));
}

}  // namespace

int main(int argc, char** argv) {
  BareView view{
      .started = std::chrono::steady_clock::now(), .folder = {}, .context = {}, .network = {}};
  const std::string_view usage = "usage: quor-bare-view DIR | quor-bare-view --empty\n";
  // Exactly one argument is required; anything else prints the usage and exits with status 2.
  if (argc != 2) {
    std::fputs(usage.data(), stderr);
    return 2;
  }
  const std::string_view arg = argv[1];
  if (arg != "--empty") {
    // A relative folder is made absolute against the current directory, so request paths are later
    // joined to a full path.
    const GCharPtr absolute(g_canonicalize_filename(argv[1], nullptr));
    view.folder = absolute.get();
  }
  const GObjectPtr<GtkApplication> app(
      gtk_application_new("com.quor.BareView", G_APPLICATION_NON_UNIQUE));
  g_signal_connect(app.get(), "activate", G_CALLBACK(onActivate), &view);
  // GApplication gets only the program name, so the folder or --empty never reaches its own option
  // and file handling.
  char name[] = "quor-bare-view";
  char* appArgs[] = {name, nullptr};
  return g_application_run(G_APPLICATION(app.get()), 1, appArgs);
}
