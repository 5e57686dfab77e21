#pragma once

// Whether a launch joins the application already running in the session or
// stands alone.

#include "core/args.hpp"

namespace quor::shell {

enum class InstanceMode {
  // The application id is claimed on the session bus: a later launch hands over
  // to the running program, which presents its window again.
  unique,
  // An instance of its own, for automation: a WebDriver session always gets a
  // fresh program and never a window someone else is using.
  separate,
};

InstanceMode instanceModeFor(const Options& options);

}  // namespace quor::shell
