// Watches the X screen as a user sees it, for bench/startup.mjs: reads a band
// across the middle of the screen over and over and prints the moment (the
// monotonic clock, in ms) of the first reading that shows a drawn page: at least
// N distinct colours (a page of text), or, for a page of one colour, at least
// half of the band in that colour.
// Usage: quor-screen-watch --colours N | --colour RRGGBB   [--timeout SECONDS]
// Prints "watching" once connected, then "shown AT_MS" (or "timeout") and exits.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_set>

namespace {

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};
struct ImageDestroyer {
  void operator()(XImage* image) const { XDestroyImage(image); }
};

double monotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Goal {
  unsigned long colours = 0;  // at least this many distinct colours, or
  long colour = -1;           // half the band in this colour
};

bool shown(XImage& image, const Goal& goal) {
  std::unordered_set<unsigned long> seen;
  unsigned long matching = 0;
  unsigned long total = 0;
  for (int y = 0; y < image.height; y += 2) {
    for (int x = 0; x < image.width; x += 2) {
      const unsigned long pixel = XGetPixel(&image, x, y) & 0xffffffUL;
      ++total;
      if (goal.colour >= 0) {
        if (pixel == static_cast<unsigned long>(goal.colour)) ++matching;
      } else {
        seen.insert(pixel);
        if (seen.size() >= goal.colours) return true;
      }
    }
  }
  return goal.colour >= 0 && matching * 2 >= total;
}

}  // namespace

int main(int argc, char** argv) {
  Goal goal;
  double timeoutMs = 120000;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    const std::string value = argv[i + 1];
    if (flag == "--colours")
      goal.colours = std::stoul(value);
    else if (flag == "--colour")
      goal.colour = std::stol(value, nullptr, 16);
    else if (flag == "--timeout")
      timeoutMs = std::stod(value) * 1000;
  }
  if (goal.colours == 0 && goal.colour < 0) {
    std::fputs("usage: quor-screen-watch --colours N | --colour RRGGBB [--timeout SECONDS]\n",
               stderr);
    return 2;
  }
  const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
  if (!display) {
    std::fputs("cannot open the X display\n", stderr);
    return 1;
  }
  const Window root = DefaultRootWindow(display.get());
  XWindowAttributes attributes{};
  XGetWindowAttributes(display.get(), root, &attributes);
  // A band across the middle: the lines of the page stand there.
  const int top = attributes.height / 4;
  const int height = attributes.height / 3;
  std::puts("watching");
  std::fflush(stdout);
  const double start = monotonicMs();
  while (monotonicMs() - start < timeoutMs) {
    const double taken = monotonicMs();
    const std::unique_ptr<XImage, ImageDestroyer> image(
        XGetImage(display.get(), root, 0, top, static_cast<unsigned>(attributes.width),
                  static_cast<unsigned>(height), AllPlanes, ZPixmap));
    if (image && shown(*image, goal)) {
      std::printf("shown %.1f\n", taken);
      return 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::puts("timeout");
  return 1;
}
