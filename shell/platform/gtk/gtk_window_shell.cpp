// The GTK 4 + WebKitGTK 6.0 window shell.

#include <filesystem>
#include <optional>
#include <string>

#include "core/app_config.hpp"
#include "core/url_policy.hpp"
#include "platform/gtk/gtk_parts.hpp"
#include "platform/window_shell.hpp"

namespace quor::shell {
namespace gtk {
namespace {

class GtkWindowShell final : public WindowShell {
 public:
  GtkWindowShell(const pagestore::PageSource& pages, std::chrono::steady_clock::time_point started)
      : pages_(pages), started_(started) {}

  int run(const WindowRecord& window, const Options& options) override {
    window_ = window;
    options_ = options;
    // The window's class is the program's name however the file is called, so the
    // desktop entry's StartupWMClass finds it.
    g_set_prgname(std::string(kIdentity.productName).c_str());
    if (!gtk_init_check()) throw ShellError("cannot open display");
    g_set_application_name(std::string(kIdentity.productName).c_str());

    const std::string id(kIdentity.identifier);
    const GObjectPtr<GtkApplication> app(
        gtk_application_new(id.c_str(), applicationFlags(instanceModeFor(options))));
    g_signal_connect(app.get(), "activate", G_CALLBACK(onActivate), this);
    g_signal_connect(app.get(), "open", G_CALLBACK(onOpen), this);
    char programName[] = "quor";
    // The file goes to GApplication, which hands it to the running program when there is one.
    std::string file = options.file.value_or("");
    char* argv[] = {programName, file.data(), nullptr};
    const int argc = options.file ? 2 : 1;
    const int status = g_application_run(G_APPLICATION(app.get()), argc, argv);
    if (failure_) throw ShellError(*failure_);
    return status;
  }

 private:
  // `quor FILE`, at start or while quor runs: the window opens the file once its page is there.
  static void onOpen(GApplication* app, GFile** files, int count, const char*, gpointer self) {
    auto& shell = *static_cast<GtkWindowShell*>(self);
    std::optional<std::filesystem::path> path;
    if (count > 0) {
      const GCharPtr local(g_file_get_path(files[0]));
      if (local) path = std::filesystem::path(local.get());
    }
    const bool open = presentOpenWindow(GTK_APPLICATION(app));
    if (!open) {
      try {
        shell.openWindow(GTK_APPLICATION(app));
      } catch (const std::exception& error) {
        shell.failure_ = error.what();
        g_application_quit(app);
        return;
      }
    }
    if (!path) return;
    if (shell.pageStarted_) {
      openFileInPage(shell.lines_, *path);
    } else {
      shell.pendingFile_ = path;
    }
  }

  static void onActivate(GApplication* app, gpointer self) {
    if (presentOpenWindow(GTK_APPLICATION(app))) return;
    auto& shell = *static_cast<GtkWindowShell*>(self);
    try {
      shell.openWindow(GTK_APPLICATION(app));
    } catch (const std::exception& error) {
      shell.failure_ = error.what();
      g_application_quit(app);
    }
  }

  void openWindow(GtkApplication* app) {
    const std::string title(window_.title);
    const std::string iconName(kIdentity.identifier);

    GtkWidget* window = gtk_application_window_new(app);
    gtk_window_set_default_icon_name(iconName.c_str());
    gtk_window_set_icon_name(GTK_WINDOW(window), iconName.c_str());
    gtk_window_set_title(GTK_WINDOW(window), title.c_str());
    gtk_window_set_default_size(GTK_WINDOW(window), window_.width, window_.height);
    // X11 window managers refuse full screen to a window whose size is fixed, so
    // a window that must not be resized is fixed only while it is not full screen.
    gtk_window_set_resizable(GTK_WINDOW(window), window_.resizable || window_.fullscreen);
    g_signal_connect(window, "notify::fullscreened", G_CALLBACK(onFullscreenChanged), this);
    gtk_window_set_decorated(GTK_WINDOW(window), window_.decorations);
    gtk_window_set_deletable(GTK_WINDOW(window), window_.closable);
    gtk_widget_set_name(window, std::string(window_.label).c_str());

    context_.reset(webkit_web_context_new());
    // Cookies, caches and storage stay in memory in every mode: the program
    // writes no web data into the user's home.
    network_.reset(webkit_network_session_new_ephemeral());
    registerAppScheme(context_.get(), pages_);
    if (options_.automation) {
      webkit_web_context_set_automation_allowed(context_.get(), TRUE);
      g_signal_connect(context_.get(), "automation-started", G_CALLBACK(onAutomationStarted), this);
    }

    const GObjectPtr<WebKitUserContentManager> content(webkit_user_content_manager_new());
    settings_ = loadSettings(settingsHomeFor(options_));
    installStartSettings(*settings_, content.get());
    const std::string token = randomToken();
    const std::string script = bridgeScript(token);
    const std::string allowed = std::string(kAppOrigin) + "/*";
    const char* allowList[] = {allowed.c_str(), nullptr};
    const UserScriptPtr userScript(
        webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allowList, nullptr));
    webkit_user_content_manager_add_script(content.get(), userScript.get());

    auto* view = WEBKIT_WEB_VIEW(g_object_new(
        WEBKIT_TYPE_WEB_VIEW, "web-context", context_.get(), "network-session", network_.get(),
        "user-content-manager", content.get(), "is-controlled-by-automation",
        static_cast<gboolean>(options_.automation), nullptr));
    if (!view) throw ShellError("cannot create the web view");
    view_ = view;
    lines_.window = GTK_WINDOW(window);
    lines_.view = view;
    connectBridge(content.get(), view, token, settings_.get(), &lines_);
    g_signal_connect(window, "close-request", G_CALLBACK(onCloseRequest), &lines_);
    addLinesFileDrop(window, &lines_);

    WebKitSettings* settings = webkit_web_view_get_settings(view);
    webkit_settings_set_enable_javascript(settings, TRUE);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    webkit_settings_set_enable_developer_extras(settings, FALSE);

    g_signal_connect(view, "load-changed", G_CALLBACK(onLoadChanged), this);
    g_signal_connect(view, "load-failed", G_CALLBACK(onLoadFailed), this);
    g_signal_connect(view, "decide-policy", G_CALLBACK(onDecidePolicy), this);
    g_signal_connect(view, "web-process-terminated", G_CALLBACK(onWebProcessTerminated), this);
    // WebDriver's "close window" (and the end of its session) closes the view.
    g_signal_connect_swapped(view, "close", G_CALLBACK(gtk_window_destroy), window);

    gtk_window_set_child(GTK_WINDOW(window), GTK_WIDGET(view));
    bindReloadKey(window, view);
    const std::string url = std::string(kAppOrigin) + "/" + std::string(window_.url);
    webkit_web_view_load_uri(view, url.c_str());

    if (window_.fullscreen) gtk_window_fullscreen(GTK_WINDOW(window));
    if (window_.visible) gtk_window_present(GTK_WINDOW(window));
    if (window_.focus) gtk_widget_grab_focus(GTK_WIDGET(view));
  }

  // Where the settings are kept: the user's configuration folder, except in
  // automation runs, which start with the defaults and keep nothing unless a
  // test names a folder of its own.
  static std::optional<std::string> settingsHomeFor(const Options& options) {
    if (options.automation) return options.testConfigHome;
    return std::string(g_get_user_config_dir());
  }

  static void onFullscreenChanged(GtkWindow* window, GParamSpec*, gpointer self) {
    const auto& shell = *static_cast<GtkWindowShell*>(self);
    gtk_window_set_resizable(window, shell.window_.resizable || gtk_window_is_fullscreen(window));
  }

  static void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer self) {
    if (event == WEBKIT_LOAD_COMMITTED) {
      // A page loaded afresh shows no file of this window's.
      auto& self_ = *static_cast<GtkWindowShell*>(self);
      self_.pageStarted_ = false;
      self_.lines_.file.reset();
      self_.lines_.lastRead.reset();
      self_.lines_.setModified(false);
      // The policy cannot tell a frame's navigation from the top's and lets frames
      // load their inline documents (about:srcdoc); should one reach the top, the
      // window shows its page again rather than an empty one with no way back.
      const char* uri = webkit_web_view_get_uri(view);
      if (uri && !isAppUri(uri)) {
        const auto& shell = *static_cast<GtkWindowShell*>(self);
        g_debug("%s replaced the page; loading the page again", uri);
        const std::string url = std::string(kAppOrigin) + "/" + std::string(shell.window_.url);
        webkit_web_view_load_uri(view, url.c_str());
      }
      return;
    }
    if (event != WEBKIT_LOAD_FINISHED) return;
    const auto& shell = *static_cast<GtkWindowShell*>(self);
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - shell.started_);
    g_debug("page loaded %lld ms after start", static_cast<long long>(elapsed.count()));
    // The load ends before the engine has drawn anything (a first run compiles the
    // renderer's shaders for seconds): the page says when its first frame is shown.
    webkit_web_view_call_async_javascript_function(view, kFirstFrameShown, -1, nullptr, nullptr,
                                                   nullptr, nullptr, onFirstFrameShown, self);
  }

  // The load can be reported before the page script has run: it waits for the
  // script's announcement, for a minute at most.
  static constexpr const char* kFirstFrameShown = R"js(
    for (let waited = 0; !(window.quorPage && window.quorPage.FirstFrameShown); waited += 20) {
      if (waited > 60000) throw new Error('the page script did not start');
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
    return await window.quorPage.FirstFrameShown;)js";

  static void onFirstFrameShown(GObject* view, GAsyncResult* result, gpointer self) {
    GError* raw = nullptr;
    const GObjectPtr<JSCValue> value(
        webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &raw));
    const GErrorPtr error(raw);
    auto& shell = *static_cast<GtkWindowShell*>(self);
    if (value) {
      const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
          std::chrono::steady_clock::now() - shell.started_);
      g_debug("page drawn %lld ms after start", static_cast<long long>(elapsed.count()));
    } else {
      g_debug("the page announced no first frame: %s", error ? error->message : "no answer");
    }
    // Only a started page script can take a file: the load report may come first.
    shell.pageStarted_ = true;
    if (shell.pendingFile_) {
      openFileInPage(shell.lines_, *shell.pendingFile_);
      shell.pendingFile_.reset();
    }
  }

  static gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, const char* uri, GError* error,
                               gpointer) {
    g_warning("loading %s failed: %s", uri, error->message);
    return FALSE;
  }

  // The window never leaves its page and gets no second window (decideNavigation);
  // links the user clicks to the web, mail or phone go to the default application.
  static gboolean onDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                 WebKitPolicyDecisionType type, gpointer) {
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
        type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
      return FALSE;
    }
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const std::string target = uri ? uri : "";
    const NavigationRequest request{
        .uri = target,
        .linkActivatedByUser = webkit_navigation_action_get_navigation_type(action) ==
                                   WEBKIT_NAVIGATION_TYPE_LINK_CLICKED &&
                               webkit_navigation_action_is_user_gesture(action),
        .newWindow = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION,
    };
    switch (decideNavigation(request)) {
      case NavigationVerdict::kFollow:
        return FALSE;
      case NavigationVerdict::kOpenWithDefaultApplication:
        webkit_policy_decision_ignore(decision);
        openLink(GTK_WINDOW(gtk_widget_get_root(GTK_WIDGET(view))), target);
        return TRUE;
      case NavigationVerdict::kRefuse:
        break;
    }
    g_debug("navigation to %s refused", target.c_str());
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }

  static void onWebProcessTerminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason,
                                     gpointer self) {
    if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
    auto& shell = *static_cast<GtkWindowShell*>(self);
    shell.failure_ = reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT
                         ? "the web process exceeded its memory limit"
                         : "the web process crashed";
    GtkWindow* window = GTK_WINDOW(gtk_widget_get_root(GTK_WIDGET(view)));
    g_application_quit(G_APPLICATION(gtk_window_get_application(window)));
  }

  static void onAutomationStarted(WebKitWebContext*, WebKitAutomationSession* session,
                                  gpointer self) {
    const ApplicationInfoPtr info(webkit_application_info_new());
    webkit_application_info_set_name(info.get(), std::string(kIdentity.productName).c_str());
    webkit_application_info_set_version(info.get(), kIdentity.versionMajor, kIdentity.versionMinor,
                                        kIdentity.versionMicro);
    webkit_automation_session_set_application_info(session, info.get());
    g_signal_connect(session, "create-web-view", G_CALLBACK(onCreateWebView), self);
  }

  // The session drives the one view; there is no second window to give it.
  static WebKitWebView* onCreateWebView(WebKitAutomationSession*, gpointer self) {
    auto& shell = *static_cast<GtkWindowShell*>(self);
    if (shell.viewGivenToAutomation_) return nullptr;
    shell.viewGivenToAutomation_ = true;
    return shell.view_;
  }

  const pagestore::PageSource& pages_;
  std::chrono::steady_clock::time_point started_;
  WindowRecord window_{};
  Options options_{};
  GObjectPtr<WebKitWebContext> context_;
  GObjectPtr<WebKitNetworkSession> network_;
  WebKitWebView* view_ = nullptr;  // owned by its window
  LinesWindow lines_;
  bool pageStarted_ = false;
  std::optional<std::filesystem::path> pendingFile_;
  bool viewGivenToAutomation_ = false;
  std::unique_ptr<SettingsStore> settings_;
  std::optional<std::string> failure_;
};

}  // namespace
}  // namespace gtk

std::unique_ptr<WindowShell> makeWindowShell(const pagestore::PageSource& pages,
                                             std::chrono::steady_clock::time_point started) {
  return std::make_unique<gtk::GtkWindowShell>(pages, started);
}

}  // namespace quor::shell
