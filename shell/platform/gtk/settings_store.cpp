// The settings file: read once at start, written only when the user changes a
// setting in the page. The rules (what a file means, what is written) are the
// core's; this carries them out with GLib.

#include <glib.h>
#include <glib/gstdio.h>

#include <cerrno>
#include <vector>

#include "core/app_config.hpp"
#include "platform/gtk/gtk_parts.hpp"

namespace quor::shell::gtk {
namespace {

// The file's text, nothing when there is no file, or why it cannot be read.
struct FileText {
  std::optional<std::string> text;
  std::optional<std::string> error;
};

FileText readFile(const std::string& path) {
  const GObjectPtr<GFile> file(g_file_new_for_path(path.c_str()));
  GError* raw = nullptr;
  const GObjectPtr<GFileInputStream> stream(g_file_read(file.get(), nullptr, &raw));
  GErrorPtr error(raw);
  if (!stream) {
    if (g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_NOT_FOUND)) return {};
    return {std::nullopt, error->message};
  }
  // One byte more than a settings file may hold tells the core it is too large.
  std::vector<char> buffer(kMaxSettingsFileSize + 1);
  gsize got = 0;
  if (!g_input_stream_read_all(G_INPUT_STREAM(stream.get()), buffer.data(), buffer.size(), &got,
                               nullptr, &raw)) {
    error.reset(raw);
    return {std::nullopt, error->message};
  }
  return {std::string(buffer.data(), got), std::nullopt};
}

}  // namespace

std::unique_ptr<SettingsStore> loadSettings(const std::optional<std::string>& configHome) {
  auto store = std::make_unique<SettingsStore>();
  if (!configHome) return store;
  const GCharPtr path(g_build_filename(
      configHome->c_str(), std::string(kIdentity.productName).c_str(), "settings.ini", nullptr));
  store->path = path.get();
  const FileText file = readFile(*store->path);
  if (file.error) {
    g_printerr("quor: settings file %s cannot be read (%s); the defaults stand\n", path.get(),
               file.error->c_str());
  } else if (file.text) {
    const SettingsReading reading = readSettings(*file.text);
    store->settings = reading.settings;
    for (const std::string& problem : reading.problems) {
      g_printerr("quor: settings file %s: %s\n", path.get(), problem.c_str());
    }
  }
  return store;
}

void installStartSettings(SettingsStore& store, WebKitUserContentManager* manager) {
  store.manager = manager;
  if (store.script) webkit_user_content_manager_remove_script(manager, store.script.get());
  const std::string script = startSettingsScript(store.settings, store.path.has_value());
  const std::string allowed = std::string(kAppOrigin) + "/*";
  const char* allowList[] = {allowed.c_str(), nullptr};
  store.script.reset(webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                            WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allowList,
                                            nullptr));
  webkit_user_content_manager_add_script(manager, store.script.get());
}

std::optional<std::string> keepSettings(SettingsStore& store, const Settings& settings) {
  if (!store.path) return "this run keeps no settings";
  const GCharPtr folder(g_path_get_dirname(store.path->c_str()));
  std::optional<std::string> failure;
  if (g_mkdir_with_parents(folder.get(), 0700) != 0) {
    failure = std::string("cannot create ") + folder.get() + ": " + g_strerror(errno);
  } else {
    const std::string text = writeSettings(settings);
    GError* raw = nullptr;
    // Written whole into a new file that then replaces the old one: a failure
    // leaves the previous settings as they were.
    if (!g_file_set_contents_full(store.path->c_str(), text.data(),
                                  static_cast<gssize>(text.size()), G_FILE_SET_CONTENTS_CONSISTENT,
                                  0666, &raw)) {
      const GErrorPtr error(raw);
      failure = error->message;
    }
  }
  if (failure) {
    g_printerr("quor: the settings could not be kept: %s\n", failure->c_str());
    return failure;
  }
  store.settings = settings;
  if (store.manager) installStartSettings(store, store.manager);
  return std::nullopt;
}

}  // namespace quor::shell::gtk
