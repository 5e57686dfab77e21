#pragma once

// The compiled-in configuration: the application's identity and its one window.

#include <string_view>

namespace quor::shell {

struct AppIdentity {
  std::string_view productName;
  std::string_view version;
  int versionMajor, versionMinor, versionMicro;
  std::string_view identifier;
};

inline constexpr AppIdentity kIdentity{"quor", "0.1.0", 0, 1, 0, "com.quor.app"};

struct WindowRecord {
  std::string_view label;
  std::string_view title;
  int width, height;  // logical pixels: the size when leaving full screen
  bool fullscreen;
  bool resizable;
  bool maximizable, minimizable, closable;
  bool decorations, visible, focus;
  std::string_view url;  // app path of the page
};

inline constexpr WindowRecord kMainWindow{
    .label = "main",
    .title = "quor",
    .width = 800,
    .height = 600,
    .fullscreen = true,
    .resizable = false,
    .maximizable = true,
    .minimizable = true,
    .closable = true,
    .decorations = true,
    .visible = true,
    .focus = true,
    .url = "index.html",
};

// The app-private origin: a plain (non-TLS) custom scheme.
inline constexpr std::string_view kAppScheme = "quor";
inline constexpr std::string_view kAppHost = "app";
inline constexpr std::string_view kAppOrigin = "quor://app";

}  // namespace quor::shell
