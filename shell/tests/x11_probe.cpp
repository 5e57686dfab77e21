// quor-x11-probe PID [--leave-fullscreen | --close]: finds the top-level X window
// of process PID (by _NET_WM_PID) and prints what a window manager reads from it
// as JSON; then --leave-fullscreen asks the window manager to take it out of full
// screen (as a pager or a key binding would), and --close asks it to close as a
// window manager does (WM_DELETE_WINDOW).

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};
struct XFreer {
  void operator()(void* data) const { XFree(data); }
};

// The items of a 32-bit property (longs, as Xlib returns them).
std::vector<long> property(Display* display, Window window, const char* name, Atom type) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* raw = nullptr;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1 << 20, False,
                         type, &actualType, &format, &count, &after, &raw) != Success ||
      !raw) {
    return {};
  }
  const std::unique_ptr<unsigned char, XFreer> data(raw);
  if (format != 32) return {};
  const auto* items = reinterpret_cast<const long*>(raw);
  return std::vector<long>(items, items + count);
}

// The mapped window of `pid` with the largest area, searched depth-first.
Window find(Display* display, Window window, long pid, Window best, long& bestArea) {
  const auto pids = property(display, window, "_NET_WM_PID", XA_CARDINAL);
  XWindowAttributes attributes{};
  if (!pids.empty() && pids[0] == pid && XGetWindowAttributes(display, window, &attributes) &&
      attributes.map_state == IsViewable) {
    const long area = static_cast<long>(attributes.width) * attributes.height;
    if (area > bestArea) {
      bestArea = area;
      best = window;
    }
  }
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, window, &root, &parent, &children, &count) && children) {
    const std::unique_ptr<Window, XFreer> owned(children);
    for (unsigned int i = 0; i < count; ++i) best = find(display, children[i], pid, best, bestArea);
  }
  return best;
}

// A window may go away while the tree is walked (another program closing one):
// the calls on it fail and it is skipped. Any other error ends the probe, as
// Xlib's own handler would.
int skipVanishedWindows(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow) return 0;
  char text[256] = {};
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "quor-x11-probe: X error: %s (request %d)\n", text, error->request_code);
  std::exit(1);
}

// Sends a client message about `window` to `target`, as a window manager or a
// pager does.
void sendClientMessage(Display* display, Window window, Window target, const char* type,
                       std::initializer_list<long> data, long mask) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, type, False);
  event.xclient.format = 32;
  int i = 0;
  for (const long item : data) event.xclient.data.l[i++] = item;
  XSendEvent(display, target, False, mask, &event);
  XFlush(display);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: quor-x11-probe PID [--leave-fullscreen | --close]\n");
    return 2;
  }
  const long pid = std::atol(argv[1]);
  const bool close = argc > 2 && std::string_view(argv[2]) == "--close";
  const bool leaveFullscreen = argc > 2 && std::string_view(argv[2]) == "--leave-fullscreen";
  const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
  if (!display) {
    std::fprintf(stderr, "quor-x11-probe: cannot open display\n");
    return 1;
  }
  Display* d = display.get();
  XSetErrorHandler(skipVanishedWindows);
  long area = 0;
  const Window window = find(d, DefaultRootWindow(d), pid, None, area);
  if (window == None) {
    std::printf("null\n");
    return 3;
  }
  XWindowAttributes attributes{};
  XGetWindowAttributes(d, window, &attributes);
  XSizeHints hints{};
  long supplied = 0;
  XGetWMNormalHints(d, window, &hints, &supplied);
  bool fullscreen = false;
  const Atom fullscreenAtom = XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False);
  for (const long state : property(d, window, "_NET_WM_STATE", XA_ATOM)) {
    fullscreen = fullscreen || static_cast<Atom>(state) == fullscreenAtom;
  }
  const auto icon = property(d, window, "_NET_WM_ICON", XA_CARDINAL);
  std::string title;
  char* name = nullptr;
  if (XFetchName(d, window, &name) && name) {
    title = name;
    XFree(name);
  }
  std::printf(
      "{\"title\":\"%s\",\"width\":%d,\"height\":%d,\"fullscreen\":%s,"
      "\"minWidth\":%d,\"minHeight\":%d,\"maxWidth\":%d,\"maxHeight\":%d,"
      "\"iconWidth\":%ld,\"iconHeight\":%ld}\n",
      title.c_str(), attributes.width, attributes.height, fullscreen ? "true" : "false",
      (hints.flags & PMinSize) ? hints.min_width : 0,
      (hints.flags & PMinSize) ? hints.min_height : 0,
      (hints.flags & PMaxSize) ? hints.max_width : 0,
      (hints.flags & PMaxSize) ? hints.max_height : 0, icon.size() >= 2 ? icon[0] : 0L,
      icon.size() >= 2 ? icon[1] : 0L);
  std::fflush(stdout);

  if (leaveFullscreen) {
    // _NET_WM_STATE_REMOVE of the full-screen state, from a normal application.
    sendClientMessage(d, window, DefaultRootWindow(d), "_NET_WM_STATE",
                      {0, static_cast<long>(fullscreenAtom), 0, 1},
                      SubstructureRedirectMask | SubstructureNotifyMask);
  }
  if (close) {
    sendClientMessage(d, window, window, "WM_PROTOCOLS",
                      {static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False)), CurrentTime},
                      NoEventMask);
  }
  return 0;
}
