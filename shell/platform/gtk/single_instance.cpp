// One instance per session: the application id is claimed on the session bus
// and a later launch hands over to the running program.

#include "platform/gtk/gtk_parts.hpp"

namespace quor::shell::gtk {

GApplicationFlags applicationFlags(InstanceMode mode) {
  // Without a session bus GApplication goes on as a plain, non-unique program.
  const GApplicationFlags unique =
      mode == InstanceMode::unique ? G_APPLICATION_DEFAULT_FLAGS : G_APPLICATION_NON_UNIQUE;
  // `quor FILE` reaches the running program as "open".
  return static_cast<GApplicationFlags>(unique | G_APPLICATION_HANDLES_OPEN);
}

bool presentOpenWindow(GtkApplication* app) {
  GtkWindow* window = gtk_application_get_active_window(app);
  if (!window) return false;
  // GtkApplication has taken the launcher's startup token from the later
  // launch, so the window manager lets the window come to the front.
  gtk_window_present(window);
  return true;
}

}  // namespace quor::shell::gtk
