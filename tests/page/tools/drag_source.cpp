// quor-drag-source URI...: a small window whose whole area can be dragged, carrying
// the URIs as text/uri-list, as a file manager or a browser's address bar offers
// them. The page suite drags from it onto the program with real pointer input.
// Prints "ready" once the window is shown; ends when the drag is over.

#include <gtk/gtk.h>

#include <cstdio>
#include <string>

namespace {

std::string uriList;

GdkContentProvider* onPrepare(GtkDragSource*, double, double, gpointer) {
  GBytes* bytes = g_bytes_new(uriList.data(), uriList.size());
  GdkContentProvider* provider = gdk_content_provider_new_for_bytes("text/uri-list", bytes);
  g_bytes_unref(bytes);
  return provider;
}

void onDragEnd(GtkDragSource*, GdkDrag*, gboolean, gpointer window) {
  gtk_window_destroy(GTK_WINDOW(window));
}

void onMapped(GtkWidget*, gpointer) {
  std::puts("ready");
  std::fflush(stdout);
}

void onActivate(GtkApplication* app, gpointer) {
  GtkWidget* window = gtk_application_window_new(app);
  gtk_window_set_title(GTK_WINDOW(window), "quor-drag-source");
  gtk_window_set_default_size(GTK_WINDOW(window), 200, 200);
  GtkWidget* label = gtk_label_new("drag me");
  gtk_window_set_child(GTK_WINDOW(window), label);
  GtkDragSource* source = gtk_drag_source_new();
  gtk_drag_source_set_actions(source, GDK_ACTION_COPY);
  g_signal_connect(source, "prepare", G_CALLBACK(onPrepare), nullptr);
  g_signal_connect(source, "drag-end", G_CALLBACK(onDragEnd), window);
  gtk_widget_add_controller(label, GTK_EVENT_CONTROLLER(source));
  g_signal_connect(window, "map", G_CALLBACK(onMapped), nullptr);
  gtk_window_present(GTK_WINDOW(window));
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) uriList += std::string(argv[i]) + "\r\n";
  GtkApplication* app = gtk_application_new("com.quor.DragSource", G_APPLICATION_NON_UNIQUE);
  g_signal_connect(app, "activate", G_CALLBACK(onActivate), nullptr);
  char* args[] = {argv[0], nullptr};
  const int status = g_application_run(G_APPLICATION(app), 1, args);
  g_object_unref(app);
  return status;
}
