/*
 * Automation runs get a separate instance; every other launch is unique.
 */
#include "core/instance.hpp"

namespace quor::shell {

InstanceMode instanceModeFor(const Options& options) {
  return options.automation ? InstanceMode::separate : InstanceMode::unique;
}

}  // namespace quor::shell
