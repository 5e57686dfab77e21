#pragma once

// The window shell: one native window whose whole client area is a web view
// showing the page from the app-private origin, plus the command bridge and
// the open-with-default-application service. Backends implement this per
// platform (GTK 4 + WebKitGTK here; WebView2 would be another).

#include <chrono>
#include <memory>
#include <stdexcept>

#include "core/app_config.hpp"
#include "core/args.hpp"
#include "pagestore/page_source.hpp"

namespace quor::shell {

// Building or running the window failed; the program cannot go on.
class ShellError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class WindowShell {
 public:
  virtual ~WindowShell() = default;
  // Opens the window, loads the page and runs the event loop until the window
  // is closed. Returns the exit status; throws ShellError on failure.
  virtual int run(const WindowRecord& window, const Options& options) = 0;
};

std::unique_ptr<WindowShell> makeWindowShell(const pagestore::PageSource& pages,
                                             std::chrono::steady_clock::time_point started);

}  // namespace quor::shell
