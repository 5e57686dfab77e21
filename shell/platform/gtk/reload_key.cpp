// F5 reloads the page, as in a browser. WebKitGTK has no reload key of its own:
// a key the page leaves uncancelled comes back to the window after the page has
// seen it, so a shortcut in the window's bubble phase gets F5 only when the page
// did not cancel it.

#include "platform/gtk/gtk_parts.hpp"

namespace quor::shell::gtk {
namespace {

gboolean reloadView(GtkWidget*, GVariant*, gpointer view) {
  webkit_web_view_reload(WEBKIT_WEB_VIEW(view));
  return TRUE;
}

}  // namespace

void bindReloadKey(GtkWidget* window, WebKitWebView* view) {
  GtkEventController* controller = gtk_shortcut_controller_new();
  gtk_event_controller_set_propagation_phase(controller, GTK_PHASE_BUBBLE);
  // The shortcut and the controller are owned by the window from here on; the
  // view lives in the window, so it outlives the shortcut that names it.
  gtk_shortcut_controller_add_shortcut(
      GTK_SHORTCUT_CONTROLLER(controller),
      gtk_shortcut_new(gtk_keyval_trigger_new(GDK_KEY_F5, static_cast<GdkModifierType>(0)),
                       gtk_callback_action_new(reloadView, view, nullptr)));
  gtk_widget_add_controller(window, controller);
}

}  // namespace quor::shell::gtk
