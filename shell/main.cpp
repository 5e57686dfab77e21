// quor: one full-screen window whose web view shows the page compiled into
// the program.

#include <chrono>
#include <iostream>
#include <string_view>
#include <vector>

#include "core/app_config.hpp"
#include "core/args.hpp"
#include "pagestore/page_store.hpp"
#include "platform/window_shell.hpp"

int main(int argc, char** argv) {
  // The start time is taken before anything else and handed to the window shell.
  const auto started = std::chrono::steady_clock::now();
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const auto read = quor::shell::readArguments(args);
  // An early exit starts no window. Status 0 prints its message on standard output, any other
  // status on standard error.
  if (const auto* exit = std::get_if<quor::shell::EarlyExit>(&read)) {
    (exit->status == 0 ? std::cout : std::cerr) << exit->message;
    return exit->status;
  }
  try {
    const quor::pagestore::PageStore store;
    const auto shell = quor::shell::makeWindowShell(store, started);
    // When there is no early exit, read holds Options, so std::get cannot throw here.
    return shell->run(quor::shell::kMainWindow, std::get<quor::shell::Options>(read));
  } catch (const std::exception& error) {
    std::cerr << "quor: running the application failed: " << error.what() << '\n';
    return 1;
  }
}
